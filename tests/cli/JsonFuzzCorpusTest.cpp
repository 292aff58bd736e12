// Runs the JSON reader's fuzz target over damaged copies of the example documents and of the
// fuzz corpus: cut short at many lengths and with bytes changed. Nothing may crash or escape.
#include "fuzz/FuzzCliTargets.h"

#include "fuzz/DamagedCopies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace laytime {
namespace {

using fuzz::TBytes;

TBytes ReadDocument(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), {});
}

TEST(JsonFuzzCorpusTest, JsonReaderSurvivesDamagedDocuments) {
  std::vector<std::filesystem::path> documents;
  for (const char* folder : {LAYTIME_EXAMPLES_DIR, LAYTIME_JSON_CORPUS_DIR})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".json")
        documents.push_back(entry.path());
  ASSERT_GE(documents.size(), 5U);
  for (const std::filesystem::path& document : documents) {
    SCOPED_TRACE(document.string());
    const TBytes valid = ReadDocument(document);
    ASSERT_FALSE(valid.empty());
    EXPECT_EQ(fuzz::FuzzJsonReader(valid.data(), valid.size()), 0);
    for (const TBytes& input : fuzz::DamagedCopies(valid, 200, 200))
      EXPECT_EQ(fuzz::FuzzJsonReader(input.data(), input.size()), 0);
  }
}

} // namespace
} // namespace laytime
