// The regression lists of net results: "Create Result List" writes the net result of every
// calculation file of a data folder, "Compare Result List" recalculates the files of such a
// list and compares their net results with the listed ones. The window's test menu and the
// command-line tool both run them; the caller shows the texts.
#pragma once

#include "core/Errors.h"

#include <functional>
#include <optional>
#include <string>

namespace laytime {

class TCalculation;

/// A file given as a result list that has no line of the list format.
class ENotAResultList : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// The net result of one file, or the reason why there is none.
struct TNetResult {
  bool Ok = false;
  double Value = 0.0;
  std::string Reason;
};

/// Gives the net result of one file; never throws for a file that cannot be used.
using TNetResultSource = std::function<TNetResult(const std::string& path)>;

/// Reads a file into the calculation; throws an ELaytimeError carrying the text the user sees
/// when it cannot.
using TCalculationLoader = std::function<void(const std::string& path)>;

/// The net result of a loaded calculation: the quiet validation without pro rata must pass
/// ("{reason}: {file}") and the calculation must succeed ("Unable to calculate: {file}").
/// The value is the net balance the result prints: despatch less demurrage net of commission,
/// each amount as paid in cents (GetNetAmounts), from the all-ports results, or the loading
/// and discharging groups added in the partly reversible modes.
TNetResult NetResultOfCalculation(TCalculation& calculation, const std::string& path);

/// The net result of the file `path`: "File not found: {file}" when there is no such file,
/// the loader's text when it cannot be read, else NetResultOfCalculation after `load`.
TNetResult NetResultOfFile(TCalculation& calculation, const std::string& path,
                           const TCalculationLoader& load);

/// What MakeResultList wrote.
struct TResultListRun {
  std::string ListFile;
  /// "{data folder}/*.ZQL".
  std::string Mask;
  /// 0 when the mask matched a file, else 2 (no such file) or 3 (no such folder).
  int DosError = 0;
  /// Whether every file had a value.
  bool AllComputed = true;
};

/// "No file found {mask} DosErr= {code}" when no file matched the mask, else empty.
std::string NoFileFoundText(const TResultListRun& run);
/// "Finish proceding {mask}".
std::string FinishedListText(const TResultListRun& run);

/// Writes "ResultList Lay {version}.TXT" in `dataFolder` (or `listPath`): the line "; {list}",
/// then "{path};{value}" (20 characters, 3 decimals) or "{path};{reason}" for every .ZQL file
/// of the folder in name order. Paths are absolute, so the list can be compared from any
/// folder. A list that cannot be written throws EFileError "Could not create file {list}:
/// {reason}" and leaves the previous list as it was.
TResultListRun MakeResultList(const std::string& dataFolder,
                              const std::optional<std::string>& listPath,
                              const TNetResultSource& source);

/// What CompareResultLists found.
struct TResultListComparison {
  std::string OkFile;
  std::string ErrorFile;
  int Equal = 0;
  int Different = 0;
  /// Files missing or no longer calculable.
  int Failed = 0;

  int Compared() const { return Equal + Different + Failed; }
  /// Nothing differed, nothing failed, and the list named at least one file: a missing file
  /// or a list without files proves nothing.
  bool Passed() const { return Different == 0 && Failed == 0 && Compared() > 0; }
};

/// "Compare this version {program version} with a previous one".
std::string CompareCaption();
/// "Files compared: {n}, equal: {n}, different: {n}, failed: {n}".
std::string ComparisonCountsText(const TResultListComparison& comparison);
/// The closing message: the differences found, a list without files, the files that failed,
/// or "Version compare finished. No differnces Found. ...".
std::string ComparisonMessage(const TResultListComparison& comparison);

/// How a difference is written into the error file: "!!! *** Different results *** !!! - old:
/// {old} new: {new} - {file}" with 3 decimals, or for the version-6 test list "! Different
/// results - old: {old} new: {new} - {file}" with 2 decimals.
enum class TResultListStyle { Version7, Version6 };

/// Compares the files of `listPath` with their listed values and writes "LAY7OK.TXT" and
/// "LAY7ERROR.TXT" in `folder` (the list's folder by default). Each line is trimmed; a line
/// without ";" or starting with it is passed over; two values are equal when they agree in
/// whole cents. A missing list throws EFileError "No file list found. ...", a file without
/// a single line in the list format ENotAResultList, and nothing is written then.
TResultListComparison CompareResultLists(const std::string& listPath,
                                         const std::optional<std::string>& folder,
                                         const TNetResultSource& source,
                                         TResultListStyle style = TResultListStyle::Version7);

} // namespace laytime
