/*
 * Turns the settings into the window's decisions, and builds a short-lived TAPIServiceClient for
 * each upload or connection test, so nothing is kept between calls.
 */
#include "sync/SyncCommands.h"

#include "app/logic/TEncryption.h"
#include "sync/PortalAddresses.h"
#include "sync/SyncToken.h"
#include "sync/TAPIServiceClient.h"

namespace laytime {

bool NeedsRegistration(const TProgramSettings& settings) {
  return settings.SyncToken.empty() || !settings.SyncToAnalytics;
}

bool UploadsAfterSave(const TProgramSettings& settings) {
  return settings.SyncToAnalytics && settings.SyncOnSave;
}

std::optional<TSyncFileResult> UploadAfterSave(const TProgramSettings& settings,
                                               const QString& savedPath,
                                               std::chrono::milliseconds timeout) {
  if (!UploadsAfterSave(settings))
    return std::nullopt;
  const TEncryption encryption;
  TAPIServiceClient client;
  // A missing token, or one that fails to decode, gives an empty token here, so SyncFile throws
  // EAPIAuthenticationFailed before the file or the portal is touched.
  client.WithToken(DecodeSyncToken(settings, encryption))
      .WithURI(PortalBaseAddress(settings))
      .WithTimeout(timeout);
  return client.SyncFile(savedPath);
}

std::string ConnectionTestMessage(std::string_view typedToken) {
  TAPIServiceClient client;
  // Only the characters are checked (IsUsableToken), so no address is set.
  client.WithToken(std::string(typedToken));
  return client.IsValidLogin() ? "Connection successfull" : "Connection failed";
}

} // namespace laytime
