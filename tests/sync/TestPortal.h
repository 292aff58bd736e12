// The test portal that ctest starts for the synchronisation tests, seen from one test: a tenant
// of its own (named after the test) with its records, request log and switches.
#pragma once

#include "sync/TFileSyncStatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <string>

namespace laytime::test {

struct TPortalRequest {
  QString Method;
  QString Resource; ///< "v1/zqls" or "v1/zqls/ID"
  QString FileName; ///< the file name a POST sent, else empty

  bool operator==(const TPortalRequest&) const = default;
};

class TTestPortal {
public:
  /// Fails the test (throws) when ctest did not start the portal.
  TTestPortal();

  /// The base address of this test's tenant ("http://127.0.0.1:PORT/t/TENANT/api/").
  QUrl BaseAddress() const { return FBase; }
  /// The token the portal accepts.
  const std::string& Token() const { return FToken; }

  /// Seeds a record of `content` with the given time (ISO 8601) and uploader; gives its id.
  std::int32_t Seed(const QString& fileName, const QByteArray& content, const QString& updatedAt,
                    const QString& createdBy = QStringLiteral("office"));
  /// Every record of the tenant, with its content in base64.
  QList<TFileSyncStatus> Records();
  /// Every request the tenant's REST resources received, in order.
  QList<TPortalRequest> Requests();
  /// The POST requests among them: the uploads and edits tried.
  QList<TPortalRequest> Posts();
  /// Replaces the tenant's switches ("refuse", "delay", "drop").
  void SetSwitches(const QJsonObject& switches);

private:
  QJsonObject Call(const QByteArray& verb, const QString& resource, const QJsonObject& body = {});

  QUrl FControl;
  QUrl FBase;
  std::string FToken;
};

} // namespace laytime::test
