#!/bin/sh
# Makes the seed corpus of the fuzz targets from the examples: the JSON documents themselves,
# their calculation files, a template, and their transfer files scrambled and as plain text.
#   fuzz/make-corpus.sh build/src/cli/laytime-cli
set -eu
cli=${1:?usage: fuzz/make-corpus.sh path/to/laytime-cli}
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$root/fuzz/corpus
mkdir -p "$corpus/CalculationReader" "$corpus/TransferReader" "$corpus/JsonReader"

make_file() { "$cli" make "$1" -o "$2" --defaults --quiet; }

for example in "$root"/examples/*.json; do
  name=$(basename "$example" .json)
  cp "$example" "$corpus/JsonReader/$name.json"
  make_file "$example" "$corpus/CalculationReader/$name.ZQL"
  make_file "$example" "$corpus/TransferReader/$name.ZQA"
done
# Hand-written documents kept in the corpus: a template and a one-port statement of facts.
make_file "$corpus/JsonReader/office-template.json" "$corpus/CalculationReader/office-template.ZQT"
make_file "$corpus/JsonReader/one-port.json" "$corpus/TransferReader/one-port.ZQS"

# Plain text reads as a transfer file too, and mutates without garbling what follows a change.
multiplier=$(sed -n 's/.*TransferScrambleMultiplier = \([0-9]*\);/\1/p' "$root/src/files/TransferScrambler.h")
addend=$(sed -n 's/.*TransferScrambleAddend = \([0-9]*\);/\1/p' "$root/src/files/TransferScrambler.h")
for scrambled in "$corpus"/TransferReader/*.ZQA "$corpus"/TransferReader/*.ZQS; do
  python3 - "$scrambled" "$scrambled.txt" "$multiplier" "$addend" <<'PYTHON'
import sys
image = open(sys.argv[1], "rb").read()
multiplier, addend = int(sys.argv[3]), int(sys.argv[4])
key = image[6] | image[7] << 8
text = bytearray()
for stored in image[8:]:
    text.append(stored ^ (key >> 8))
    key = ((key + stored) * multiplier + addend) & 0xFFFF
open(sys.argv[2], "wb").write(bytes(text))
PYTHON
done
