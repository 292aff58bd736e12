// The folders the program works in: the checks of the data folder chosen at the first start,
// the creation of the folders, the sample templates that ship beside the program, and the
// folders of the version-6 predecessor.
#pragma once

#include "core/Settings.h"

#include <string>

namespace laytime {

/// The folder the first-start dialog proposes: "ZQ Laytime Calculation" in the documents
/// folder the users of the machine share (the user's documents, else the home folder, when
/// the host names none).
std::string ProposedDataFolder();

/// Checks the data folder typed at the first start, `folder` trimmed, and prepares it: it must
/// be a full path (beginning with "/"), must not name "." or ".." folders nor contain a
/// backslash, must not hold "//", and must be creatable and writable, which is tried by
/// creating it when missing and creating and deleting the file "$ZQAccess$.$$$" in it. Gives
/// the message of the first failed check ("Cannot create data folder \n{folder}\n{reason}"),
/// or the empty string when the folder is ready.
std::string CheckDataFolder(const std::string& folder);

/// Creates `folder` and the folders above it when missing. Gives 0, or the host's error
/// number when the folder neither exists nor can be created.
int CreateFolder(const std::string& folder);

/// "FATAL ERROR Folder {folder} could not created. Error: {I/O error text}": the program
/// ends after it.
std::string FolderCreationFailedMessage(const std::string& folder, int hostError);

/// The kind of cargo chosen at the first start; it decides the default template.
enum class TCargoKind { DryCargo, Tanker };

/// The folder settings of a first start: `dataFolder` holds the calculations, and its
/// subfolders "Template", "Export" and "Import" the templates and transfer files. The default
/// template becomes "DryCargo" or, for tanker work, "Tanker".
void SetFirstRunFolders(TProgramSettings& settings, const std::string& dataFolder,
                        TCargoKind cargo);

/// True when no folder and no default template is set: the program starts for the first time.
bool IsFirstRun(const TProgramSettings& settings);

/// The names of the sample templates that ship in the folder "Template" beside the program.
inline constexpr const char* SampleTemplateNames[] = {"DryCargo", "Tanker"};

/// Copies each sample template "{programFolder}/Template/{name}.ZQT" into `templateFolder`
/// unless a file of that name is there already: an existing template is never overwritten. A
/// missing sample is skipped; a copy that fails leaves nothing behind.
void CopySampleTemplates(const std::string& programFolder, const std::string& templateFolder);

/// The version-6 folders from the profile of the old installation: when the program folder
/// setting has fewer than 2 characters, the key "Laytime Calculation" of section "Quillmark
/// Programs" of `winIniPath` names the version-6 program folder, and the key "Data Path" of
/// section "General" of that folder's "NVRWIN.INI" its data folder. When the key gives no
/// folder (the file is missing, as on hosts without that profile) both are cleared.
void ReadLegacyProgramFolders(TProgramSettings& settings, const std::string& winIniPath);

/// The profile of a Windows installation: "WIN.INI" in the folder $WINDIR names; the empty
/// string when the host has no such folder.
std::string HostWinIniPath();

} // namespace laytime
