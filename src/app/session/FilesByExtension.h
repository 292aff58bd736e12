// Reading and writing a document by the extension of its name, without the editing stamps,
// the lock and the backup of opening and saving in the window: what the file holds is what
// is read, and what is written is the calculation as it stands. The window's regression runs
// and the command-line tool read this way; the tool also writes this way.
#pragma once

#include "files/FileErrors.h"
#include "files/FileFormat.h"

#include <string>

namespace laytime {

class TCalculation;
class TCalcFiles;
class TTransferFiles;

/// The open calculation with its file layer and transfer files.
struct TDocumentFiles {
  TCalculation& Calculation;
  TCalcFiles& Files;
  TTransferFiles& Transfer;
};

/// A transfer file the transfer layer did not import; it reported why through its messages
/// already, and this text only says that nothing was imported.
class ETransferNotImported : public EFileError {
public:
  using EFileError::EFileError;
};

/// A document that cannot be written under the extension asked for (a template as a transfer
/// file, a calculation of two ports as one port's statement of facts). Nothing was written.
class EDocumentKindError : public ELaytimeError {
public:
  using ELaytimeError::ELaytimeError;
};

/// What was read.
struct TLoadedDocument {
  TFileKind Kind = TFileKind::Calculation;
  /// The warnings of a calculation made under another pro-rata method, rounding or rate unit,
  /// one a line, which the user should know because it is calculated under the current
  /// settings; empty when there are none.
  std::string SettingsWarnings;
};

/// Reads `path` into the calculation by its extension: ".ZQT" as a template, ".ZQA" as a
/// calculation transfer file and ".ZQS" as the statement of facts of a one-port calculation
/// (both into the cleared calculation), any other as a calculation file; a version-6 or foreign
/// file takes the file layer's way of opening, with its import and messages, and is closed
/// again. No file stays current. Throws EFileError (ETransferNotImported for a transfer file
/// the transfer layer declined) when the file cannot be read; whatever else stops the reading
/// (a damaged version-6 file, say) is an EFileError too.
TLoadedDocument LoadFileByExtension(TDocumentFiles document, const std::string& path);

/// Writes the calculation (or, for TFileKind::Template, the template it holds) to `path` by its
/// extension: ".ZQA" and ".ZQS" as transfer files (a .ZQS takes the only port), ".ZQT" as a
/// template and any other as a calculation file, replaced only when written completely.
/// Throws EDocumentKindError when the document cannot be written as that kind, EFileError when
/// the file cannot be written; the previous file then stays as it was.
void SaveFileByExtension(TDocumentFiles document, TFileKind kind, const std::string& path);

} // namespace laytime
