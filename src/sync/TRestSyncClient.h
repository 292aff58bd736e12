// The portal's REST calls over Qt Network, one exchange at a time.
#pragma once

#include "sync/IRestSyncService.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <chrono>
#include <string>

class QNetworkReply;

namespace laytime {

/// How long the portal may stay silent within one exchange before it counts as not answering.
inline constexpr std::chrono::milliseconds DefaultSyncTimeout{30000};

/// The largest answer read from the portal; a longer one is an error, not an allocation
/// without bound.
inline constexpr qint64 MaxPortalAnswerSize = 64 * 1024 * 1024;

/// Created with the base address (see PortalBaseAddress) and the token for one exchange or a
/// few. Each call runs its request in a local event loop, so the application's events keep
/// flowing (a Cancel button is seen) while it waits; the call returns when the answer is
/// complete, the portal has been silent for `timeout`, or the connection failed. Redirects are
/// not followed, so the token goes to the configured portal only.
///
/// The token is sent in the Authorization header and nowhere else; no text of an error
/// contains it. Needs a QCoreApplication.
class TRestSyncClient final : public IRestSyncService {
public:
  TRestSyncClient(QUrl baseUri, std::string token,
                  std::chrono::milliseconds timeout = DefaultSyncTimeout);
  TRestSyncClient(const TRestSyncClient&) = delete;
  TRestSyncClient& operator=(const TRestSyncClient&) = delete;
  ~TRestSyncClient() override;

  QList<TFileSyncStatus> List() override;
  std::optional<TFileSyncStatus> Get(std::int32_t id) override;
  std::optional<TFileSyncStatus> Upload(const QByteArray& base64,
                                        const QString& file_name) override;
  std::optional<TFileSyncStatus> Edit(std::int32_t id, const QByteArray& base64,
                                      const QString& file_name) override;

private:
  /// The status and body of an answer within 200..299, or of 404 when the call takes it as
  /// an answer.
  struct TAnswer {
    int Status = 0;
    QByteArray Body;
  };
  enum class TNotFound { IsError, IsAnswer };

  TAnswer Exchange(const QByteArray& verb, const QString& resource, const QByteArray& body,
                   TNotFound notFound = TNotFound::IsError);
  TAnswer AwaitAnswer(QNetworkReply& reply, TNotFound notFound);

  QUrl FBaseUri;
  QByteArray FToken;
  std::chrono::milliseconds FTimeout;
  QNetworkAccessManager FRestClient;
  /// The headers every request carries; each call sets its own address.
  QNetworkRequest FRestRequest;
};

} // namespace laytime
