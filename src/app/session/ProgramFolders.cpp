/*
 * Checks, creates and fills the folders the program works in. CheckDataFolder first tests the
 * typed path as text, then creates it with CreateFolder and proves it writable with a probe file,
 * and turns any host error number into a message. SetFirstRunFolders derives the template, export
 * and import folders from the data folder. CopySampleTemplates copies the shipped templates
 * without overwriting any. ReadLegacyProgramFolders reads the version-6 folders from two profile
 * files through ReadProfile and ProfileValue.
 */
#include "app/session/ProgramFolders.h"

#include "core/Environment.h"
#include "core/TextUtil.h"
#include "core/Windows1252.h"
#include "files/AtomicReplace.h"
#include "files/FileErrors.h"
#include "files/HostFiles.h"
#include "files/IOErrorText.h"
#include "files/TransferIni.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace laytime {

namespace fs = std::filesystem;

namespace {

// Profiles above 1 MiB (1048576 bytes) count as unreadable. The same bound caps the read, so a
// file that grew after the size check is still turned away.
constexpr std::size_t MaxProfileSize = 1024u * 1024u;

std::string Join(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / name).string();
}

std::string CannotCreate(const std::string& folder, const std::string& reason) {
  return "Cannot create data folder \n" + folder + "\n" + reason;
}

bool NamesDotFolder(const std::string& folder) {
  // Walks the path component by component, so "/data/../x" is caught through its ".." part while a
  // name such as "a..b" is not.
  for (const fs::path& part : fs::path(folder))
    if (part == "." || part == "..")
      return true;
  return false;
}

/// Creates, closes and deletes a probe file in `folder`; the host error number of the first
/// step that fails, else 0.
int ProbeWriteAccess(const std::string& folder) {
  const std::string probe = Join(folder, "$ZQAccess$.$$$");
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0)
    return errno;
  if (::close(descriptor) != 0) {
    // errno is saved before unlink, which may overwrite it.
    const int failure = errno;
    ::unlink(probe.c_str());
    return failure;
  }
  // The removal's own error becomes the result, so a folder where files can be created but not
  // deleted also fails the check.
  return RemoveFile(probe);
}

/// The text of a small profile file; nothing when it is missing, too large or unreadable.
std::optional<TTransferIni> ReadProfile(const std::string& path) {
  std::error_code error;
  // One error_code serves both calls; a failing file_size also ends in nullopt through the final
  // `error` test.
  if (path.empty() || !fs::is_regular_file(path, error) ||
      fs::file_size(path, error) > MaxProfileSize || error)
    return std::nullopt;
  try {
    const std::vector<std::uint8_t> bytes =
        THostFile::Open(path, TFileAccess::ReadShared).ReadAll(MaxProfileSize);
    if (bytes.size() > MaxProfileSize)
      return std::nullopt;
    return TTransferIni::Parse(std::string(bytes.begin(), bytes.end()));
  } catch (const ELaytimeError&) {
    return std::nullopt;
  }
}

std::string ProfileValue(const std::string& path, std::string_view section, std::string_view key) {
  const std::optional<TTransferIni> profile = ReadProfile(path);
  if (!profile)
    return {};
  const std::string* value = profile->FindValue(section, key);
  // A missing key gives the empty string. A found value is trimmed and converted from Windows-1252
  // to UTF-8.
  return value == nullptr ? std::string() : Windows1252ToUtf8(Trim(*value));
}

/// The version-6 program folder with the profile's name after it; the folder ends with a
/// separator as version 6 wrote it, or gets one.
std::string LegacySettingsFile(const std::string& programFolder) {
  // The only caller passes a non-empty folder, so back() has a character. For example, "C:\NVR6\"
  // gives "C:\NVR6\NVRWIN.INI" and "/opt/nvr6" gives "/opt/nvr6/NVRWIN.INI".
  const char last = programFolder.back();
  if (last == '/' || last == '\\')
    return programFolder + "NVRWIN.INI";
  return programFolder + "/NVRWIN.INI";
}

} // namespace

std::string ProposedDataFolder() {
  // Falls back from the shared documents to the user's documents, then to $HOME, and finally to
  // "/".
  std::string base = SpecialFolder(TSpecialFolder::SharedDocuments);
  if (base.empty())
    base = SpecialFolder(TSpecialFolder::Documents);
  if (base.empty())
    base = ProcessEnvironment("HOME").value_or("/");
  return Join(base, "ZQ Laytime Calculation");
}

std::string CheckDataFolder(const std::string& typed) {
  const std::string folder(Trim(typed));
  // The text checks come first, so nothing is created for a path that will be refused.
  if (folder.empty() || folder.front() != '/')
    return CannotCreate(folder, "Please enter a full path name starting with \"/\" ");
  if (NamesDotFolder(folder) || folder.find('\\') != std::string::npos)
    return CannotCreate(folder, "Please enter a full path name without dot folders \".\" or "
                                "\"..\" or backslash \"\\\"");
  // Searching from index 1 lets a path begin with "//" while still refusing one inside it, such as
  // "/a//b".
  if (folder.find("//", 1) != std::string::npos)
    return CannotCreate(folder, "Please enter a correct path name without \"//\" ");
  // The probe runs only when the folder exists or was just created; the first nonzero error number
  // is reported.
  int failure = CreateFolder(folder);
  if (failure == 0)
    failure = ProbeWriteAccess(folder);
  if (failure != 0)
    return CannotCreate(folder, "Please check the access rights and the path name \n" +
                                    IOErrorText(IOErrorCodeFromHostError(failure)));
  return {};
}

int CreateFolder(const std::string& folder) {
  std::error_code error;
  // An existing directory counts as success without testing write access.
  if (fs::is_directory(folder, error))
    return 0;
  // A file of the folder's name stands in the way.
  if (fs::exists(folder, error))
    return EEXIST;
  // Creates every missing parent folder as well.
  fs::create_directories(folder, error);
  if (error)
    return error.value();
  // Checked again, so that success is reported only when a directory is really there afterwards.
  return fs::is_directory(folder, error) ? 0 : ENOTDIR;
}

std::string FolderCreationFailedMessage(const std::string& folder, int hostError) {
  return "FATAL ERROR Folder " + folder +
         " could not created. Error: " + IOErrorText(IOErrorCodeFromHostError(hostError));
}

void SetFirstRunFolders(TProgramSettings& settings, const std::string& dataFolder,
                        TCargoKind cargo) {
  // Any cargo kind other than DryCargo gets the "Tanker" template.
  settings.DefaultTemplateName = cargo == TCargoKind::DryCargo ? "DryCargo" : "Tanker";
  settings.DataPath = dataFolder;
  settings.TemplatePath = Join(dataFolder, "Template");
  settings.ExportPath = Join(dataFolder, "Export");
  settings.ImportPath = Join(dataFolder, "Import");
}

bool IsFirstRun(const TProgramSettings& settings) {
  // A path shorter than 2 characters, such as "/" or "", counts as unset.
  return settings.DataPath.size() < 2 && settings.TemplatePath.size() < 2 &&
         settings.ExportPath.size() < 2 && settings.ImportPath.size() < 2 &&
         settings.DefaultTemplateName.empty();
}

void CopySampleTemplates(const std::string& programFolder, const std::string& templateFolder) {
  for (const char* name : SampleTemplateNames) {
    const std::string file = std::string(name) + ".ZQT";
    const std::string source = Join(Join(programFolder, "Template"), file);
    const std::string target = Join(templateFolder, file);
    if (!FileExists(source) || FileExists(target))
      continue;
    // For example, "DryCargo.ZQT" is first written as "DryCargo.ZQT.$$$" in the template folder.
    const std::string temporary = target + ".$$$";
    try {
      ReplaceFileAtomically(
          temporary,
          THostFile::Open(source, TFileAccess::ReadShared).ReadAll(MaxCalculationFileSize));
    } catch (const ELaytimeError&) {
      // A sample that cannot be copied only means the default template may be missing, which
      // the start-up reports.
      continue;
    }
    // A hard link puts the copy in place only when no file of the name appeared meanwhile; a
    // file system without links gets the rename, after one more look.
    if (::link(temporary.c_str(), target.c_str()) != 0 && errno != EEXIST && !FileExists(target))
      MoveFile(temporary, target);
    // After a successful link both names point to the same file, so removing the temporary leaves
    // the target in place. After a move the temporary name is already gone.
    RemoveFile(temporary);
  }
}

void ReadLegacyProgramFolders(TProgramSettings& settings, const std::string& winIniPath) {
  // A program folder already known is kept, and the profiles are not read.
  if (settings.NVR6ProgramPath.size() >= 2)
    return;
  const std::string programFolder =
      ProfileValue(winIniPath, "Quillmark Programs", "Laytime Calculation");
  // An empty result means the profile is missing or unreadable, or the key is missing or blank.
  if (programFolder.empty()) {
    settings.NVR6ProgramPath.clear();
    settings.NVR6DataPath.clear();
    return;
  }
  settings.NVR6ProgramPath = programFolder;
  settings.NVR6DataPath = ProfileValue(LegacySettingsFile(programFolder), "General", "Data Path");
}

std::string HostWinIniPath() {
  // An unset or empty WINDIR gives the empty path, which ReadProfile treats as no profile.
  const std::optional<std::string> windows = ProcessEnvironment("WINDIR");
  if (!windows || windows->empty())
    return {};
  return Join(*windows, "WIN.INI");
}

} // namespace laytime
