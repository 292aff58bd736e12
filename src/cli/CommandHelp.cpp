/*
 * Builds the help text of each command. A constant table pairs each command word with its own
 * usage text. CommandHelpText finds the word in the table and then appends the paragraph on FILE
 * arguments, for commands that read a FILE, and the paragraph of options common to every command.
 * A word that is not in the table gives an empty string, which lets a caller tell a known command
 * from an unknown one; "sync" is not in the table.
 */
#include "cli/CommandHelp.h"

#include <array>
#include <string_view>

namespace laytime::cli {

namespace {

// Both views refer to string literals of static storage, so they stay valid for the whole program.
struct TCommandHelp {
  std::string_view Command;
  std::string_view Text;
};

// Appended to the help of commands whose argument is a calculation or template FILE.
constexpr std::string_view FileArgument =
    "FILE is a .ZQL, .ZQT, .ZQA or .ZQS file or a version-6 file; the extension decides how it\n"
    "is read (.ZQT as a template, .ZQA and .ZQS as transfer files, any other as a calculation).\n";

// Appended to the help of every command in the table.
constexpr std::string_view CommonOptions =
    "Options of every command (laytime-cli --help): --set NAME=VALUE, --defaults,\n"
    "--template-dir DIR, --default-template NAME, --ini FILE, --yes, --no, --quiet.\n";

// The 8 in the type must equal the number of entries. Too many entries fail to compile. Too few
// leave value-initialised entries with an empty Command, which CommandHelpText would then match
// for an empty word. Adding a command therefore means raising the count as well.
constexpr std::array<TCommandHelp, 8> Helps{{
    {"dump", "Usage: laytime-cli dump FILE [OPTIONS]\n"
             "\n"
             "Prints the calculation or template FILE as one JSON document on standard output,\n"
             "in the form docs/json-format.md describes. Results stored in the file are\n"
             "left out; calc --json prints them after a fresh calculation.\n"},
    {"make", "Usage: laytime-cli make JSON -o FILE [OPTIONS]\n"
             "\n"
             "Writes the JSON document JSON as a file: a calculation (.ZQL), a template (.ZQT,\n"
             "for a document of kind \"template\"), a calculation transfer file (.ZQA) or the\n"
             "statement-of-facts transfer file of a document's only port (.ZQS). A document\n"
             "that is not valid is a usage error naming the key, and nothing is written.\n"
             "\n"
             "  -o FILE                     the file to write; its extension decides the kind\n"},
    {"calc", "Usage: laytime-cli calc FILE [--json] [OPTIONS]\n"
             "\n"
             "Validates and calculates FILE and prints its account: per port and per set of\n"
             "ports the time allowed, used and waited, the time saved or lost the money is\n"
             "paid on (and the time remaining where that differs), the amounts in cents, and\n"
             "the net balance. A finding of the validation is printed with its port and line,\n"
             "for instance \"Port 2 (Qingdao), line 3: Invalid SoF entry: ...\", and exits 1.\n"
             "\n"
             "  --json                      print the calculated document as JSON instead;\n"
             "                              a finding is {\"valid\": false, \"error\", \"port\",\n"
             "                              \"line\", \"field\"} with ports and lines counted\n"
             "                              from 0 and the field the finding concerns\n"},
    {"report", "Usage: laytime-cli report FILE (--pdf|--rtf|--text) OUT [--partner N | --all]\n"
               "                          [OPTIONS]\n"
               "\n"
               "Validates and calculates FILE and writes its result report to OUT (- for the\n"
               "standard output).\n"
               "\n"
               "  --pdf OUT                   as PDF\n"
               "  --rtf OUT                   as RTF\n"
               "  --text OUT                  as plain text\n"
               "  --partner N                 the shares of pro-rata partner N (0, 1, ...)\n"
               "  --all                       one pass over the ports for every partner\n"},
    {"mail", "Usage: laytime-cli mail FILE (--result [--partner N] | --calculation | --sof N)\n"
             "                        -o DRAFT.eml [OPTIONS]\n"
             "\n"
             "Writes the email draft the program hands to the mail client, without opening it:\n"
             "the result as PDF (validated and calculated first; with the calculation as .ZQA\n"
             "when EmailAttachCalculationFile is set), the calculation as .ZQA, or the statement\n"
             "of facts of one port as .ZQS, with the template's message text.\n"
             "\n"
             "  --result                    the result report as PDF\n"
             "  --partner N                 with --result: the shares of pro-rata partner N\n"
             "  --calculation               the calculation as a transfer file\n"
             "  --sof N                     the statement of facts of port N (0, 1, ...)\n"
             "  -o DRAFT.eml                the draft to write\n"},
    {"timeline", "Usage: laytime-cli timeline FILE [--port N] -o OUT.svg|OUT.png [OPTIONS]\n"
                 "\n"
                 "Validates and calculates FILE and draws the time line of one port: the\n"
                 "counted periods coloured by how they counted, laytime start, expiry and\n"
                 "completion, and the informative entries, with a legend.\n"
                 "\n"
                 "  --port N                    the port (0, 1, ...; 0 by default)\n"
                 "  -o OUT                      the picture to write; .svg or .png\n"},
    {"result-list",
     "Usage: laytime-cli result-list FOLDER [-o LIST] [OPTIONS]\n"
     "\n"
     "Calculates every .ZQL file of FOLDER and writes its net result (despatch less demurrage\n"
     "net of commission, as paid in cents) to the list \"ResultList Lay {version}.TXT\" in\n"
     "FOLDER. The list's first line is \"; \" and the list's path; then one line per file,\n"
     "\"{path};{value}\" with the value right-aligned in 20 characters with 3 decimals, or\n"
     "\"{path};{reason}\" for a file that cannot be calculated (which makes the exit status 1).\n"
     "Paths are absolute, so that compare finds the files from any folder.\n"
     "\n"
     "  -o LIST                     the list file to write instead\n"},
    {"compare",
     "Usage: laytime-cli compare LIST [--folder DIR] [OPTIONS]\n"
     "\n"
     "Recalculates the files of a result list and compares their net results with the listed\n"
     "ones (equal when they agree in cents). Writes \"OK - {file}\" for each equal file to\n"
     "LAY7OK.TXT, and each difference and each file that is missing or cannot be calculated\n"
     "to LAY7ERROR.TXT, then says how many files were compared, equal, different and failed.\n"
     "Exits 1 when a file differs or failed or no file was compared; a LIST without a line in\n"
     "the list format is a usage error.\n"
     "\n"
     "  --folder DIR                where LAY7OK.TXT and LAY7ERROR.TXT go (the list's folder\n"
     "                              by default)\n"},
}};

} // namespace

std::string CommandHelpText(const std::string& command) {
  // A linear search where the first match wins; a later entry with the same word would never be
  // shown.
  for (const TCommandHelp& help : Helps) {
    if (help.Command != command)
      continue;
    std::string text(help.Text);
    // make, result-list and compare take a JSON, FOLDER or LIST argument, not a FILE, so they skip
    // that paragraph. "calc" gives its own text, "\n", the FILE paragraph, "\n" and the common
    // options.
    if (command != "make" && command != "result-list" && command != "compare")
      text += "\n" + std::string(FileArgument);
    text += "\n" + std::string(CommonOptions);
    return text;
  }
  // Any word not found, including the empty word, yields an empty string.
  return {};
}

} // namespace laytime::cli
