/*
 * Holds the token, base address and timeout set by the chained With calls, and builds a new
 * TRestSyncClient from them for each portal call. SyncFile reads one local file, lists the
 * portal's records, then creates, updates or leaves the record. A WithURI or WithToken change
 * counts from the next call on.
 */
#include "sync/TAPIServiceClient.h"

#include "sync/LocalFileStatus.h"
#include "sync/PortalAddresses.h"
#include "sync/SyncErrors.h"
#include "sync/SyncToken.h"
#include "sync/SyncWire.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace laytime {

TAPIServiceClient::TAPIServiceClient() : FBaseUri(PortalBaseAddress(DefaultPortalAddress)) {}

TAPIServiceClient& TAPIServiceClient::WithToken(std::string token) {
  FLoginToken = std::move(token);
  return *this;
}

TAPIServiceClient& TAPIServiceClient::WithURI(QUrl uri) {
  FBaseUri = std::move(uri);
  return *this;
}

TAPIServiceClient& TAPIServiceClient::WithTimeout(std::chrono::milliseconds timeout) {
  FTimeout = timeout;
  return *this;
}

bool TAPIServiceClient::IsValidLogin() const {
  return IsUsableToken(FLoginToken);
}

void TAPIServiceClient::RemoveToken() {
  FLoginToken.clear();
}

std::unique_ptr<IRestSyncService> TAPIServiceClient::RestService() const {
  if (!IsValidLogin())
    throw EAPIAuthenticationFailed();
  return std::make_unique<TRestSyncClient>(FBaseUri, FLoginToken, FTimeout);
}

QList<TFileSyncStatus> TAPIServiceClient::GetStatusAll() {
  return RestService()->List();
}

TSyncFileResult TAPIServiceClient::SyncFile(const QString& filepath) {
  // Checked before the file is read, so without a token neither the file nor the portal is
  // touched.
  if (!IsValidLogin())
    throw EAPIAuthenticationFailed();
  const QString fileName = QFileInfo(filepath).fileName();
  const TLocalFile local = ReadLocalFile(filepath);

  // The full list is fetched for every file, and the first record with exactly the same name is
  // taken.
  const QList<TFileSyncStatus> records = RestService()->List();
  const auto sameName = std::find_if(records.begin(), records.end(), [&](const auto& record) {
    return record.file_name == fileName;
  });
  const QByteArray base64 = FileBase64(local.Bytes);
  if (sameName == records.end()) {
    const std::optional<TFileSyncStatus> created = RestService()->Upload(base64, fileName);
    // The id is 0 when the portal's answer holds no record.
    return {TSyncFileAction::Created, created ? created->id : 0};
  }
  if (sameName->file_hash == FileHash(local.Bytes))
    return {TSyncFileAction::SameContent, sameName->id};
  // Only a portal time later than local.LastWrite stops the upload. An unknown or equal portal
  // time lets the Edit go ahead.
  if (sameName->updated_at.isValid() && sameName->updated_at > local.LastWrite)
    return {TSyncFileAction::PortalNewer, sameName->id};
  RestService()->Edit(sameName->id, base64, fileName);
  return {TSyncFileAction::Updated, sameName->id};
}

} // namespace laytime
