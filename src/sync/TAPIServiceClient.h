// The portal client over the REST calls: one fresh REST client per operation.
#pragma once

#include "sync/IAPIServiceClient.h"
#include "sync/TRestSyncClient.h"

#include <chrono>
#include <memory>

namespace laytime {

/// Lives for one upload or for one synchronisation dialog. Its address starts as the built-in
/// portal (DefaultPortalAddress); the token starts empty.
class TAPIServiceClient final : public IAPIServiceClient {
public:
  TAPIServiceClient();

  TAPIServiceClient& WithToken(std::string token) override;
  TAPIServiceClient& WithURI(QUrl uri) override;
  /// How long the portal may stay silent in one request (DefaultSyncTimeout unless set).
  TAPIServiceClient& WithTimeout(std::chrono::milliseconds timeout);
  bool IsValidLogin() const override;
  void RemoveToken() override;

  QList<TFileSyncStatus> GetStatusAll() override;
  TSyncFileResult SyncFile(const QString& filepath) override;

private:
  /// A REST client for one operation; throws EAPIAuthenticationFailed without a usable token.
  std::unique_ptr<IRestSyncService> RestService() const;

  std::string FLoginToken;
  QUrl FBaseUri;
  std::chrono::milliseconds FTimeout = DefaultSyncTimeout;
};

} // namespace laytime
