/*
 * Writes and compares result lists that check calculation files across program versions.
 * MakeResultList lists the *.ZQL files of a folder in name order, asks the given source for each
 * net result and writes "file;value" lines. CompareResultLists reads such a list, gets each file's
 * result again from the source and writes OK lines and difference or failure lines to two files,
 * counting each outcome. NetResultOfFile and NetResultOfCalculation load a file through a caller's
 * loader and calculate it quietly. The remaining functions build the texts shown after a run.
 */
#include "app/session/ResultList.h"

#include "app/session/CalculateQuietly.h"
#include "core/Environment.h"
#include "core/Rounding.h"
#include "core/TextUtil.h"
#include "files/AtomicReplace.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "model/TCalculation.h"
#include "report/PaidAmounts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace laytime {

namespace {

std::string ProgramVersionText() {
  const TProgramVersion version = ProgramVersion();
  return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
         std::to_string(version.Release) + "." + std::to_string(version.Build);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

/// The path from the root, so that a list names its files wherever it is read; a path that
/// cannot be made absolute stays as given.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // The normalised form drops "." and ".." parts, so the same file is written the same way in
  // every list.
  return error ? path : absolute.lexically_normal().string();
}

std::string FolderOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  // A bare file name puts the output files in the current folder.
  return parent.empty() ? "." : parent;
}

std::string Fixed(double value, int decimals, int width = 0) {
  char buffer[64];
  // The width pads on the left; Fixed(12.5, 3, 20) gives "12.500" right-aligned in 20 characters.
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

void WriteListFile(const std::string& path, const std::string& text) {
  try {
    ReplaceFileAtomically(path, text);
  } catch (const EFileWriteError& error) {
    // The write error is rethrown as an EFileError that names the path.
    throw EFileError("Could not create file " + path + ": " + error.Reason());
  }
}

bool IsCalculationFileName(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".ZQL";
}

std::optional<double> ParseValue(std::string_view text) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12.5x" or an empty text gives nothing. from_chars ignores
  // the locale and expects '.' as the decimal point.
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

} // namespace

TNetResult NetResultOfCalculation(TCalculation& calculation, const std::string& path) {
  // The pro rata check is skipped, so a batch run does not stop on it.
  const TCalculationOutcome outcome = CalculateQuietly(calculation, TProRataCheck::Skip);
  switch (outcome.Status) {
  case TCalculationStatus::Invalid:
    return {false, 0.0, outcome.Finding.Message + ": " + path};
  case TCalculationStatus::NotCalculated:
    return {false, 0.0, "Unable to calculate: " + path};
  case TCalculationStatus::Calculated:
    break;
  }
  return {true, PaidDifference(outcome.Net.Despatch, outcome.Net.DemurrageNet), {}};
}

TNetResult NetResultOfFile(TCalculation& calculation, const std::string& path,
                           const TCalculationLoader& load) {
  if (!FileExists(path))
    return {false, 0.0, "File not found: " + path};
  try {
    // The calculation run next is the `calculation` passed in, so `load` has to put the file into
    // that same object. Load errors become a failed result carrying the error text.
    load(path);
  } catch (const ELaytimeError& error) {
    return {false, 0.0, error.what()};
  }
  return NetResultOfCalculation(calculation, path);
}

std::string NoFileFoundText(const TResultListRun& run) {
  // No message is given while files were found.
  if (run.DosError == 0)
    return {};
  return "No file found " + run.Mask + " DosErr= " + std::to_string(run.DosError);
}

std::string FinishedListText(const TResultListRun& run) {
  return "Finish proceding " + run.Mask;
}

TResultListRun MakeResultList(const std::string& dataFolder,
                              const std::optional<std::string>& listPath,
                              const TNetResultSource& source) {
  const std::string folder = AbsolutePath(dataFolder);
  TResultListRun run;
  run.ListFile = AbsolutePath(
      listPath.value_or(JoinPath(folder, "ResultList Lay " + ProgramVersionText() + ".TXT")));
  run.Mask = JoinPath(folder, "*.ZQL");

  // The folder is listed in name order, so that lists of the same folder compare line by line.
  std::vector<std::string> files;
  std::error_code error;
  // Listing errors are ignored, leaving fewer files or none.
  const bool folderExists = std::filesystem::is_directory(folder, error);
  if (folderExists) {
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.is_regular_file(error) && IsCalculationFileName(entry.path()))
        files.push_back(entry.path().string());
  }
  // Full paths are sorted in byte order.
  std::sort(files.begin(), files.end());
  if (files.empty())
    run.DosError = folderExists ? 2 : 3;

  std::string text = "; " + run.ListFile + "\r\n";
  for (const std::string& file : files) {
    const TNetResult result = source(file);
    // One failed file clears AllComputed for the rest of the run.
    run.AllComputed = run.AllComputed && result.Ok;
    // A value is written with 3 decimals, padded to 20 characters; a failed file carries its
    // reason in the value's place.
    text += file + ";" + (result.Ok ? Fixed(result.Value, 3, 20) : result.Reason) + "\r\n";
  }
  // The list is written once all files are done, replacing any earlier list of the same name.
  WriteListFile(run.ListFile, text);
  return run;
}

std::string CompareCaption() {
  return "Compare this version " + ProgramVersionText() + " with a previous one";
}

std::string ComparisonCountsText(const TResultListComparison& comparison) {
  return "Files compared: " + std::to_string(comparison.Compared()) +
         ", equal: " + std::to_string(comparison.Equal) +
         ", different: " + std::to_string(comparison.Different) +
         ", failed: " + std::to_string(comparison.Failed);
}

std::string ComparisonMessage(const TResultListComparison& comparison) {
  const std::string& errorFile = comparison.ErrorFile;
  const std::string& okFile = comparison.OkFile;
  // Differences are reported ahead of failures and of the empty case.
  if (comparison.Different > 0)
    return "CALCUALTION DIFFERCES FOUND !!!. Check files " + errorFile + " and " + okFile +
           " for the results. Please report all files listed in " + errorFile + " to Quillmark";
  if (comparison.Compared() == 0)
    return "Version compare finished. The list names no file to compare.";
  if (comparison.Failed > 0)
    return "Version compare finished. " + std::to_string(comparison.Failed) + " of " +
           std::to_string(comparison.Compared()) + " files could not be calculated. Check files " +
           errorFile + " and " + okFile + " for the results.";
  return "Version compare finished. No differnces Found. For details review " + errorFile +
         " and " + okFile + " for the results. ";
}

TResultListComparison CompareResultLists(const std::string& listPath,
                                         const std::optional<std::string>& folder,
                                         const TNetResultSource& source, TResultListStyle style) {
  if (!FileExists(listPath))
    throw EFileError("No file list found. The list of files to test must be prepared by a "
                     "specific test program available from Quillmark. Contact Quillmark for "
                     "details.");
  THostFile file = THostFile::Open(listPath, TFileAccess::ReadShared);
  // The list is read whole, up to the calculation file size limit.
  const std::vector<std::uint8_t> bytes = file.ReadAll(MaxCalculationFileSize);
  file.Close();
  const std::string listText(bytes.begin(), bytes.end());

  // The lines of a result list: its own path after "; ", then "{file};{value}" (or a reason
  // instead of the value); trimmed, and other lines are passed over.
  struct TEntry {
    std::string Path;
    std::string OldText;
  };
  std::vector<TEntry> entries;
  bool resultList = false;
  std::size_t start = 0;
  while (start < listText.size()) {
    std::size_t end = listText.find('\n', start);
    if (end == std::string::npos)
      end = listText.size();
    const std::string line(Trim(std::string_view(listText).substr(start, end - start)));
    start = end + 1;
    const std::size_t separator = line.find(';');
    if (separator == std::string::npos)
      continue;
    // Any line with ';' marks the text as a result list. The "; path" header line, with ';' first,
    // does that and is then passed over.
    resultList = true;
    if (separator == 0)
      continue;
    entries.push_back({line.substr(0, separator),
                       std::string(Trim(std::string_view(line).substr(separator + 1)))});
  }
  if (!resultList)
    throw ENotAResultList(listPath + " is not a result list: it has no line \"{file};{value}\"");

  // Without a given folder, the two output files go beside the list.
  const std::string target = folder.value_or(FolderOf(listPath));
  TResultListComparison comparison;
  comparison.OkFile = JoinPath(target, "LAY7OK.TXT");
  comparison.ErrorFile = JoinPath(target, "LAY7ERROR.TXT");
  std::string okText;
  std::string errorText;
  for (const TEntry& entry : entries) {
    const TNetResult result = source(entry.Path);
    if (!result.Ok) {
      errorText += result.Reason + "\r\n";
      ++comparison.Failed;
      continue;
    }
    const std::optional<double> oldValue = ParseValue(entry.OldText);
    // Values are compared in hundredths, rounded half to even: 100.004 and 100.001 both give 10000
    // and are equal, while 100.006 gives 10001 and differs.
    if (oldValue && RoundHalfEven(*oldValue * 100) == RoundHalfEven(result.Value * 100)) {
      okText += "OK - " + entry.Path + "\r\n";
      ++comparison.Equal;
      continue;
    }
    const bool version6 = style == TResultListStyle::Version6;
    // The version-6 style writes a shorter marker and 2 decimals; the other style writes 3.
    const int decimals = version6 ? 2 : 3;
    errorText +=
        (version6 ? "! Different results - old: " : "!!! *** Different results *** !!! - old: ") +
        (oldValue ? Fixed(*oldValue, decimals) : entry.OldText) +
        " new: " + Fixed(result.Value, decimals) + " - " + entry.Path + "\r\n";
    ++comparison.Different;
  }
  // Both files are written even when empty, so no file is left over from an earlier run.
  WriteListFile(comparison.OkFile, okText);
  WriteListFile(comparison.ErrorFile, errorText);
  return comparison;
}

} // namespace laytime
