/*
 * Feeds each input to one of the program's file readers with settings, messages and dialogs that
 * keep reading going and report nothing. All the targets share one work folder, held in a
 * function-local static: SetWorkFolder sets it, or WorkFolder makes one under the system's
 * temporary folder on first use. The calculation readers look for templates there, and the legacy
 * targets read their INI file from there. A folder should be set before the first target runs;
 * otherwise the targets' settings and files point at the folder made by default.
 */
#include "fuzz/FuzzTargets.h"

#include "core/Locale.h"
#include "files/ByteReader.h"
#include "files/FileFormat.h"
#include "files/FileImage.h"
#include "files/HostFiles.h"
#include "files/LayItemIO.h"
#include "files/LegacyImport.h"
#include "files/LegacyIni.h"
#include "files/TCalcFiles.h"
#include "files/TTransferFiles.h"
#include "model/TCalculation.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <unistd.h>
#include <vector>

namespace laytime::fuzz {

namespace {

// Empty until SetWorkFolder or the first WorkFolder call fills it. From then on it lasts for the
// whole process.
std::string& WorkFolderSetting() {
  static std::string folder;
  return folder;
}

// The first call with nothing set creates and keeps a folder named after the process; for process
// 4711 it is laytime-fuzz-4711 under the temporary folder. Later calls return the kept string and
// create nothing.
const std::string& WorkFolder() {
  std::string& folder = WorkFolderSetting();
  if (folder.empty()) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("laytime-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    folder = path.string();
  }
  return folder;
}

std::string WorkFile(const std::string& name) {
  return (std::filesystem::path(WorkFolder()) / name).string();
}

/// Written without flushing to the disk: the file is read back at once by this process.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  // trunc makes a short input replace a longer earlier one completely, with no tail of old bytes
  // left behind. Nothing checks whether the file opened or the write succeeded.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Drops every information and error text, so a target is judged only by whether it returns.
class TQuietMessages final : public IFileMessages {
public:
  void Inform(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

/// Answers so that as much of the input as possible is read.
class TPersistentDialogs final : public ITransferDialogs {
public:
  void ShowProgress(const std::string&) override {}
  void CloseProgress() override {}
  TAbortIgnore AskAbortIgnore(const std::string&) override { return TAbortIgnore::Ignore; }
  bool AskYesNo(const std::string&) override { return true; }
  TYesNoCancel AskYesNoCancel(const std::string&) override { return TYesNoCancel::Yes; }
  TSoFImportChoice ConfirmSoFImport(const TSoFImportConfirmation&) override {
    return TSoFImportChoice::CurrentCalculation;
  }
};

// The INI file written beside the legacy reader's input, with CRLF line ends. It holds currencies,
// cargo units, one text, two time fields and one SHEX window.
constexpr std::string_view LegacyIni = "[Global]\r\n"
                                       "CURRENCY STR=USD;EUR\r\n"
                                       "CARGO UNIT STR=MTS;CBM\r\n"
                                       "FULL 01=Working\r\n"
                                       "TIME FLD 01=Arrived @40.\r\n"
                                       "TIME FLD 07=Laytime @40. commenced\r\n"
                                       "[ShexTable]\r\n"
                                       "ShexTitle 01=Weekend\r\n"
                                       "ShexStartDay 01=6\r\n"
                                       "ShexEndDay 01=1\r\n"
                                       "ShexStartTime 01=00:00\r\n"
                                       "ShexEndTime 01=08:00\r\n";

} // namespace

// Replaces the folder at any time. WorkFolder creates only a folder it names itself, so a folder
// set here must already exist.
void SetWorkFolder(const std::string& folder) {
  WorkFolderSetting() = folder;
}

int FuzzTransferReader(const std::uint8_t* data, std::size_t size) {
  TProgramSettings settings;
  settings.TemplatePath = WorkFolder();
  settings.DefaultTemplateName = "Missing";
  TCalculation calculation(settings);
  TQuietMessages messages;
  TPersistentDialogs dialogs;
  TTemporaryFiles temporaryFiles;
  TCalcFiles calcFiles(calculation, TFileEnvironment(messages, EnglishUSLocale()));
  TTransferEnvironment environment(messages, dialogs, temporaryFiles,
                                   TFormatContext{EnglishUSLocale(), 0});
  // Every request for a new scramble header gets the same values, so repeated runs on one input do
  // the same work.
  environment.NewScrambleHeader = [] { return TScrambleHeader{1, 2, 3, 4}; };
  TTransferFiles transfer(calculation, calcFiles, environment);

  // Read from memory: nothing is written to disk for the input or its unscrambled text.
  const std::span<const std::uint8_t> bytes(data, size);
  // The same bytes go through both importers in turn, each under a work-folder name with its own
  // extension.
  transfer.ImportCalculationTransfer(TTransferImage{bytes, WorkFile("fuzz.ZQA")});
  transfer.ImportSoFTransfer(TTransferImage{bytes, WorkFile("fuzz.ZQS")},
                             TCurrentFileImport::Allowed);
  // Removes the temporary files the imports registered, so they do not build up from one input to
  // the next.
  temporaryFiles.RemoveAll();
  return 0;
}

int FuzzCalculationReader(const std::uint8_t* data, std::size_t size) {
  // A fresh checksum over the input, so that the reader goes past the checksum to the records.
  std::vector<std::uint8_t> file(data, data + size);
  // If the header cannot be read, the copy stays unchanged and its stored checksum is checked as
  // it is.
  TByteReader header(file);
  const std::size_t checksumOffset = ReadHeader(header).ChecksumOffset;
  if (header.Ok()) {
    const std::uint32_t crc = ChecksumOfImage(file, checksumOffset);
    // Stores the checksum low byte first. For example, 0x11223344 becomes 44 33 22 11 at the
    // checksum offset.
    for (std::size_t i = 0; i < 4; ++i)
      file[checksumOffset + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  }

  TProgramSettings settings;
  settings.TemplatePath = WorkFolder();
  settings.DefaultTemplateName = "Missing";
  TCalculation calculation(settings);
  TQuietMessages messages;
  TCalcFiles calcFiles(calculation, TFileEnvironment(messages, EnglishUSLocale()));
  // The type identifier decides which of the two reads gets past the header.
  for (const TFileKind kind : {TFileKind::Calculation, TFileKind::Template}) {
    // Each kind has its own try, so the Template read still runs after the Calculation read
    // throws.
    try {
      calcFiles.LoadFile(file, WorkFile("fuzz"), kind, TFileScope::Everything);
    } catch (const ELaytimeError&) {
      // A damaged file is reported with its message; that is the expected way out.
    }
  }
  return 0;
}

int FuzzLegacyReader(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the identifier, so an empty input has nothing to read.
  if (size == 0)
    return 0;
  const std::string iniPath = WorkFile("NVRWIN.INI");
  // The INI file is written only once per work folder; later inputs reuse it.
  if (!FileExists(iniPath))
    WriteInput(iniPath, reinterpret_cast<const std::uint8_t*>(LegacyIni.data()), LegacyIni.size());

  TProgramSettings settings;
  settings.NVR6ProgramPath = WorkFolder();
  TCalculation calculation(settings);
  TQuietMessages messages;
  TLegacyImportEnvironment environment(messages, TFormatContext{EnglishUSLocale(), 0});
  // Any byte value is a valid choice. With five identifiers, for example, a first byte of 7 picks
  // index 2.
  const std::string_view versionId = LegacyVersionIds[data[0] % std::size(LegacyVersionIds)];
  // size is at least 1 here, so size - 1 cannot wrap around.
  TByteReader reader(std::span<const std::uint8_t>(data + 1, size - 1));
  try {
    ImportLegacyFile(reader, versionId, calculation, environment, 45000.5);
  } catch (const ELaytimeError&) {
    // A damaged file is reported with its message; that is the expected way out.
  }
  return 0;
}

int FuzzLegacyIni(const std::uint8_t* data, std::size_t size) {
  // ReadLegacyIni reads from a path, so each input overwrites the same file first.
  const std::string path = WorkFile("fuzz.ini");
  WriteInput(path, data, size);
  TTemplateSettings settings;
  TQuietMessages messages;
  ReadLegacyIni(path, settings, messages, TFormatContext{EnglishUSLocale(), 0});
  return 0;
}

} // namespace laytime::fuzz
