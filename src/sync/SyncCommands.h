// The window's entries into the synchronisation: whether the synchronize command invites to
// register, the upload after saving, and the connection test of the configuration dialog.
#pragma once

#include "core/Settings.h"
#include "sync/IAPIServiceClient.h"
#include "sync/TRestSyncClient.h"

#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace laytime {

/// The synchronize command shows the registration invitation instead of synchronising: no
/// "SyncToken" is set, or "SyncToAnalytics" is off.
bool NeedsRegistration(const TProgramSettings& settings);

/// Whether a successful save is followed by its upload: "SyncToAnalytics" and "SyncOnSave".
bool UploadsAfterSave(const TProgramSettings& settings);

/// After a successful save of `savedPath`: when UploadsAfterSave, uploads it to the portal of
/// the settings with the decoded token (SyncFile) and says what was done; otherwise does
/// nothing. Throws EAPIAuthenticationFailed when no usable token results, ESyncServiceError
/// and its kinds when the portal refuses or cannot be reached (SyncFailureMessage gives the
/// message), and the file layer's errors.
std::optional<TSyncFileResult>
UploadAfterSave(const TProgramSettings& settings, const QString& savedPath,
                std::chrono::milliseconds timeout = DefaultSyncTimeout);

/// The configuration dialog's connection test of the token typed there: "Connection
/// successfull" when the token can be sent, else "Connection failed". The portal is not asked.
std::string ConnectionTestMessage(std::string_view typedToken);

} // namespace laytime
