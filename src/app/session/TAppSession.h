// The open calculation of the app and what works on it, owned in one object that the window
// and the start-up receive explicitly.
#pragma once

#include "app/session/AppTitles.h"
#include "app/session/FileLayerDialogs.h"
#include "app/session/FilesByExtension.h"
#include "app/session/UserDialogs.h"
#include "core/FormatContext.h"
#include "core/Locale.h"
#include "core/Settings.h"
#include "files/LegacyImport.h"
#include "files/TCalcFiles.h"
#include "files/TTransferFiles.h"
#include "files/TemporaryFiles.h"
#include "model/TCalculation.h"

#include <functional>
#include <string>

namespace laytime {

/// The program settings, the one open calculation with its file layer and transfer files, and
/// the list of temporary files removed at the end. The file layer's messages and questions go
/// through the user dialogs given at construction.
class TAppSession {
public:
  TAppSession(IUserDialogs& dialogs, const ILocale& locale);
  TAppSession(const TAppSession&) = delete;
  TAppSession& operator=(const TAppSession&) = delete;
  /// Removes what is left on the list of temporary files.
  ~TAppSession();

  /// The text forms under the current date-format setting.
  TFormatContext Format() const { return {FLocale, Settings.DateFormat}; }
  const ILocale& Locale() const { return FLocale; }
  IUserDialogs& Dialogs() const { return FDialogs; }

  /// "{CalcDisplayName} - Quillmark: Laytime Calculation" while the calculation is named, else
  /// the title alone.
  std::string WindowCaption() const;

  /// Opens a file named on the command line by its extension: ".ZQL" and ".DAT" are loaded
  /// (the version-6 format is recognised by its content), ".ZQA" is imported into the cleared
  /// calculation, ".ZQS" asks which port receives its statement of facts; other extensions are
  /// ignored. Problems are shown through the dialogs.
  /// True when a calculation was loaded or imported.
  bool OpenCommandLineFile(const std::string& path);

  TProgramSettings Settings;
  /// Whether the window offers to edit results in a word processor (read at start).
  bool OfferWordProcessorEdit = true;
  TTemporaryFiles TemporaryFiles;
  /// Loads the logo picture a template names, while its file is read; throws ELaytimeError
  /// when the picture cannot be read. Unset: the name is taken as it stands.
  std::function<void(const std::string& fileName)> LoadLogo;

private:
  IUserDialogs& FDialogs;
  const ILocale& FLocale;
  TDialogFileMessages FMessages;
  TDialogTransferQuestions FQuestions;
  TLegacyImporter FLegacyImporter;

public:
  TCalculation Calculation;
  TCalcFiles Files;
  TTransferFiles Transfer;

  /// The calculation with its file layer, for reading and writing by extension.
  TDocumentFiles Document() { return {Calculation, Files, Transfer}; }
};

} // namespace laytime
