/*
 * Connects one gtest test to the portal that ctest runs, using the port and token files in the
 * portal's directory. The constructor builds a tenant path named after the running test, so each
 * test sees only its own records, request log and switches. Seed, Records, Requests and
 * SetSwitches all go through Call. Call sends JSON to the tenant's control resources and blocks
 * until the reply arrives. Posts only filters what Requests returns.
 */
#include "TestPortal.h"

#include "sync/SyncWire.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <memory>
#include <stdexcept>

namespace laytime::test {

namespace {

// Throws instead of failing quietly, with a hint that the test must run through ctest; trimming
// drops the file's trailing newline.
QByteArray ReadPortalFile(const char* name) {
  QFile file(QStringLiteral(LAYTIME_TEST_PORTAL_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error(std::string("the test portal is not running (no ") + name + " in " +
                             LAYTIME_TEST_PORTAL_DIR + "); run the test through ctest");
  return file.readAll().trimmed();
}

// Joins suite and test name, then replaces every character outside letters, digits, "_", "." and
// "-", so "Sync.Upload/1" becomes "Sync.Upload_1" and stays one path segment.
QString TenantOfCurrentTest() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
  return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
}

} // namespace

TTestPortal::TTestPortal() {
  const QString port = QString::fromLatin1(ReadPortalFile("port"));
  FToken = ReadPortalFile("token").toStdString();
  const QString tenant =
      QStringLiteral("http://127.0.0.1:%1/t/%2/").arg(port, TenantOfCurrentTest());
  FBase = QUrl(tenant + QStringLiteral("api/"));
  FControl = QUrl(tenant + QStringLiteral("control/"));
}

std::int32_t TTestPortal::Seed(const QString& fileName, const QByteArray& content,
                               const QString& updatedAt, const QString& createdBy) {
  QJsonObject record;
  record.insert(QStringLiteral("file_name"), fileName);
  record.insert(QStringLiteral("base64"), QString::fromLatin1(content.toBase64()));
  record.insert(QStringLiteral("updated_at"), updatedAt);
  record.insert(QStringLiteral("created_by"), createdBy);
  // Gives 0 when the reply carries no numeric "id".
  return Call("POST", QStringLiteral("records"), record).value(QStringLiteral("id")).toInt();
}

QList<TFileSyncStatus> TTestPortal::Records() {
  QList<TFileSyncStatus> records;
  // Both list calls expect the rows under the reply's "value" array; a missing array yields an
  // empty list.
  for (const QJsonValue& item : Call("GET", QStringLiteral("records")).value("value").toArray())
    records.append(FileSyncStatusFromJson(item.toObject()));
  return records;
}

QList<TPortalRequest> TTestPortal::Requests() {
  QList<TPortalRequest> requests;
  for (const QJsonValue& item : Call("GET", QStringLiteral("requests")).value("value").toArray()) {
    const QJsonObject request = item.toObject();
    requests.append({request.value("method").toString(), request.value("resource").toString(),
                     request.value("file_name").toString()});
  }
  return requests;
}

QList<TPortalRequest> TTestPortal::Posts() {
  QList<TPortalRequest> posts;
  for (const TPortalRequest& request : Requests())
    if (request.Method == QStringLiteral("POST"))
      posts.append(request);
  return posts;
}

void TTestPortal::SetSwitches(const QJsonObject& switches) {
  Call("POST", QStringLiteral("switches"), switches);
}

QJsonObject TTestPortal::Call(const QByteArray& verb, const QString& resource,
                              const QJsonObject& body) {
  QNetworkAccessManager manager;
  QNetworkRequest request(FControl.resolved(QUrl(resource)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  // The reply is declared after the manager, so it is deleted first. Any verb but "POST" sends a
  // GET and ignores the body.
  const std::unique_ptr<QNetworkReply> reply(
      verb == "POST" ? manager.post(request, QJsonDocument(body).toJson()) : manager.get(request));
  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Skipping the loop when already finished avoids waiting for a signal that has already been
  // emitted.
  if (!reply->isFinished())
    loop.exec();
  if (reply->error() != QNetworkReply::NoError)
    throw std::runtime_error("the test portal's control failed: " +
                             reply->errorString().toStdString());
  // A body that is not a JSON object gives an empty object.
  return QJsonDocument::fromJson(reply->readAll()).object();
}

} // namespace laytime::test
