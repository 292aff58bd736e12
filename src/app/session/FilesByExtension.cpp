/*
 * Chooses the reader or writer for a document by the upper-cased extension of its path: .ZQA and
 * .ZQS go through the transfer files, .ZQT is a template and anything else a calculation. A
 * current-format file is read from its bytes into the cleared calculation; any other goes through
 * the file layer's opening and is closed again. Loading first closes the current calculation file
 * and turns other laytime errors into EFileError. Saving checks the kind and the port count before
 * writing anything, and writes template and calculation files through an atomic replace.
 */
#include "app/session/FilesByExtension.h"

#include "core/TextUtil.h"
#include "files/AtomicReplace.h"
#include "files/FileImage.h"
#include "files/HostFiles.h"
#include "files/LayItemIO.h"
#include "files/TCalcFiles.h"
#include "files/TTransferFiles.h"
#include "model/TCalculation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace laytime {

namespace {

// Makes the comparison case-insensitive: "a.zqs" gives ".ZQS"; a path without extension gives an
// empty string, which falls to the calculation case.
std::string UpperExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

// A current-format file starts with a length byte equal to the size of CurrentVersionId, followed
// by exactly those bytes; a shorter file fails the size test before any byte is compared.
bool IsCurrentFormat(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 1 + CurrentVersionId.size() && bytes[0] == CurrentVersionId.size() &&
         std::equal(CurrentVersionId.begin(), CurrentVersionId.end(), bytes.begin() + 1);
}

std::string NotImportedText(const std::string& path) {
  return "The transfer file " + path + " was not imported";
}

TLoadedDocument LoadTransfer(TDocumentFiles document, const std::string& path,
                             const std::string& extension) {
  document.Calculation.Clear();
  if (extension == ".ZQA") {
    if (!document.Transfer.ImportCalculationTransfer(path))
      throw ETransferNotImported(NotImportedText(path));
    // An empty result means a calculation without settings warnings.
    return {};
  }
  // A statement-of-facts file fills a single port item, which is then copied into port index 0 of
  // the cleared calculation.
  TPortItem port(document.Calculation);
  TDataIdentificationRecord identification;
  if (!document.Transfer.ReadSoFTransfer(path, identification, port))
    throw ETransferNotImported(NotImportedText(path));
  document.Calculation.Ports.GetItem(0).Assign(port);
  return {};
}

TLoadedDocument LoadCalculationOrTemplate(TDocumentFiles document, const std::string& path,
                                          TFileKind kind) {
  THostFile file = THostFile::Open(path, TFileAccess::ReadShared);
  // The whole file is read, up to MaxCalculationFileSize, and closed before either branch handles
  // it.
  const std::vector<std::uint8_t> bytes = file.ReadAll(MaxCalculationFileSize);
  file.Close();
  if (!IsCurrentFormat(bytes)) {
    // Version-6 files and foreign files take the way of opening, with its import and messages.
    document.Files.OpenFile(path, kind);
    document.Files.CloseCalculationFile();
    return {kind, {}};
  }
  document.Calculation.Clear();
  document.Files.LoadFile(bytes, path, kind, TFileScope::Everything);
  TLoadedDocument loaded{kind, {}};
  // Only calculations are checked for settings hints; a template returns with empty warnings.
  if (kind == TFileKind::Calculation)
    document.Files.CheckSettingsHints(loaded.SettingsWarnings);
  return loaded;
}

} // namespace

TLoadedDocument LoadFileByExtension(TDocumentFiles document, const std::string& path) {
  const std::string extension = UpperExtension(path);
  // What is read is a copy for reading, never the file the window edits and saves.
  document.Files.CloseCalculationFile();
  try {
    if (extension == ".ZQA" || extension == ".ZQS")
      return LoadTransfer(document, path, extension);
    const TFileKind kind = extension == ".ZQT" ? TFileKind::Template : TFileKind::Calculation;
    return LoadCalculationOrTemplate(document, path, kind);
  } catch (const EFileError&) {
    // Rethrown unchanged so that an ETransferNotImported keeps its type; any other laytime error
    // is rewrapped as EFileError with its text.
    throw;
  } catch (const ELaytimeError& error) {
    throw EFileError(error.what());
  }
}

void SaveFileByExtension(TDocumentFiles document, TFileKind kind, const std::string& path) {
  const std::string extension = UpperExtension(path);
  if (extension == ".ZQA" || extension == ".ZQS") {
    // Transfer files hold only calculations; these checks come before any export, so a refusal
    // writes nothing.
    if (kind != TFileKind::Calculation)
      throw EDocumentKindError("a template cannot be written as " + extension);
    const int ports = document.Calculation.Ports.Count();
    if (extension == ".ZQS" && ports != 1)
      throw EDocumentKindError("a .ZQS file takes the only port of a document, and this one has " +
                               std::to_string(ports) + " ports");
    if (extension == ".ZQA")
      document.Transfer.ExportCalculationTransfer(path);
    else
      document.Transfer.ExportSoFTransfer(path, 0);
    return;
  }
  const TFileKind targetKind = extension == ".ZQT" ? TFileKind::Template : TFileKind::Calculation;
  // A calculation saved under ".ZQT" or a template under any other extension is refused before
  // anything is written.
  if (kind != targetKind)
    throw EDocumentKindError(std::string("a document of kind \"") +
                             (kind == TFileKind::Template ? "template" : "calculation") +
                             "\" cannot be written as " + (extension.empty() ? path : extension));
  const TRecordFormat format{kind, SubVersion::Current};
  // The image is built completely in memory first and only then replaces the file.
  ReplaceFileAtomically(path, WriteFileImage(document.Calculation, format, "."));
}

} // namespace laytime
