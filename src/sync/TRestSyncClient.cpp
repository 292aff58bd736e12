/*
 * Sends one REST request at a time to the portal and waits for it in a local event loop. Exchange
 * builds each request from a template that carries the bearer header and hands the reply to
 * AwaitAnswer. AwaitAnswer turns a timeout, an oversized answer, an unreachable portal and bad
 * status codes into the ESync errors; otherwise it returns the status and body. List, Get, Upload
 * and Edit then parse that body with SyncWire.
 */
#include "sync/TRestSyncClient.h"

#include "sync/SyncErrors.h"
#include "sync/SyncWire.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <utility>

namespace laytime {

namespace {

const QString RecordsResource = QStringLiteral("v1/zqls");

QString RecordResource(std::int32_t id) {
  return RecordsResource + QLatin1Char('/') + QString::number(id);
}

std::string TimeoutText(std::chrono::milliseconds timeout) {
  // Rounded up to whole seconds: 1500 ms gives "2 seconds", 1000 ms gives "1 second".
  const long long seconds = (timeout.count() + 999) / 1000;
  return "The portal did not answer within " + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds");
}

/// The portal's status text, or the number when it sent none.
std::string StatusText(int status, const QString& reason) {
  if (reason.trimmed().isEmpty())
    return "HTTP status " + std::to_string(status);
  return reason.trimmed().toStdString();
}

} // namespace

TRestSyncClient::TRestSyncClient(QUrl baseUri, std::string token, std::chrono::milliseconds timeout)
    : FBaseUri(std::move(baseUri)), FToken(QByteArray::fromStdString(token)), FTimeout(timeout) {
  FRestRequest.setRawHeader("Accept", "application/json");
  FRestRequest.setRawHeader("Authorization", "Bearer " + FToken);
  // Redirects are not followed, so the bearer header goes only to the set address, and a 3xx
  // answer ends as an ESyncServiceError.
  FRestRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::ManualRedirectPolicy);
}

TRestSyncClient::~TRestSyncClient() = default;

QList<TFileSyncStatus> TRestSyncClient::List() {
  return RecordListFromAnswer(Exchange("GET", RecordsResource, {}).Body);
}

std::optional<TFileSyncStatus> TRestSyncClient::Get(std::int32_t id) {
  const TAnswer answer = Exchange("GET", RecordResource(id), {}, TNotFound::IsAnswer);
  // Only Get treats 404 as an answer; in the other calls it throws.
  if (answer.Status == 404)
    return std::nullopt;
  return RecordFromAnswer(answer.Body);
}

std::optional<TFileSyncStatus> TRestSyncClient::Upload(const QByteArray& base64,
                                                       const QString& file_name) {
  return RecordFromAnswer(Exchange("POST", RecordsResource, UploadBody(base64, file_name)).Body);
}

std::optional<TFileSyncStatus> TRestSyncClient::Edit(std::int32_t id, const QByteArray& base64,
                                                     const QString& file_name) {
  // An update is also a POST, sent to the record's own resource.
  return RecordFromAnswer(Exchange("POST", RecordResource(id), UploadBody(base64, file_name)).Body);
}

TRestSyncClient::TAnswer TRestSyncClient::Exchange(const QByteArray& verb, const QString& resource,
                                                   const QByteArray& body, TNotFound notFound) {
  QNetworkRequest request = FRestRequest;
  request.setUrl(FBaseUri.resolved(QUrl(resource)));
  if (verb == "POST")
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  // The reply is deleted when Exchange returns or throws. Any verb other than POST is sent as GET.
  const std::unique_ptr<QNetworkReply> reply(verb == "POST" ? FRestClient.post(request, body)
                                                            : FRestClient.get(request));
  return AwaitAnswer(*reply, notFound);
}

TRestSyncClient::TAnswer TRestSyncClient::AwaitAnswer(QNetworkReply& reply, TNotFound notFound) {
  // A portal that stays silent for the whole timeout is given up; every byte sent or received
  // starts the timeout again, so a slow but moving transfer goes on.
  QEventLoop loop;
  QTimer silence;
  silence.setSingleShot(true);
  silence.setInterval(FTimeout);
  bool timedOut = false;
  bool tooLarge = false;
  QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    // Aborting makes the reply finish, which quits the loop; the flag tells this case apart from a
    // network failure.
    reply.abort();
  });
  QObject::connect(&reply, &QNetworkReply::uploadProgress, &loop, [&] { silence.start(); });
  QObject::connect(&reply, &QNetworkReply::downloadProgress, &loop,
                   [&](qint64 received, qint64 total) {
                     silence.start();
                     // total is -1 when the size is unknown, so only a declared or received size
                     // above the limit aborts.
                     if (received > MaxPortalAnswerSize || total > MaxPortalAnswerSize) {
                       tooLarge = true;
                       reply.abort();
                     }
                   });
  silence.start();
  // A reply that has already finished will not emit finished again, so the loop would wait
  // forever.
  if (!reply.isFinished())
    loop.exec();
  silence.stop();

  // Checked before the status, because an aborted reply carries no usable status.
  if (timedOut)
    throw ESyncConnectionError(TimeoutText(FTimeout));
  if (tooLarge)
    throw ESyncServiceError("The portal's answer is too large");
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // No status at all means no HTTP answer arrived, for example a refused connection or a failed
  // name lookup.
  if (!status.isValid())
    throw ESyncConnectionError("The portal could not be reached: " +
                               reply.errorString().toStdString());
  const int code = status.toInt();
  const std::string text =
      StatusText(code, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  // A 401 is kept apart so that the message can point at the token.
  if (code == 401)
    throw ESyncServiceAuthenticationError(text);
  if (code == 404 && notFound == TNotFound::IsAnswer)
    return {code, {}};
  if (code < 200 || code > 299)
    throw ESyncServiceError(text);
  // An answer whose status came but whose body did not.
  if (reply.error() != QNetworkReply::NoError)
    throw ESyncConnectionError("The portal could not be reached: " +
                               reply.errorString().toStdString());
  return {code, reply.readAll()};
}

} // namespace laytime
