/*
 * Turns the settings into the portal's base address and the registration page's address. An unfit
 * portal address throws ESyncServiceError, while an unfit registration address falls back to the
 * default.
 */
#include "sync/PortalAddresses.h"

#include "sync/SyncErrors.h"

#include <QHostAddress>
#include <QString>

#include <string>

namespace laytime {

namespace {

QString QText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsLocalMachine(const QUrl& url) {
  if (url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  const QHostAddress address(url.host());
  return !address.isNull() && address.isLoopback();
}

bool IsWebPage(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QStringLiteral("https") || scheme == QStringLiteral("http"));
}

} // namespace

QUrl PortalBaseAddress(std::string_view address) {
  const std::string quoted = "The portal address \"" + std::string(address) + "\"";
  QUrl url(QText(address).trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
      !url.userInfo().isEmpty())
    throw ESyncServiceError(quoted + " is not a valid web address");
  const QString scheme = url.scheme().toLower();
  const bool secure = scheme == QStringLiteral("https");
  const bool localPlain = scheme == QStringLiteral("http") && IsLocalMachine(url);
  if (!secure && !localPlain)
    throw ESyncServiceError(quoted + " does not use https");
  if (!url.path().endsWith(QLatin1Char('/')))
    url.setPath(url.path() + QLatin1Char('/'));
  return url;
}

QUrl PortalBaseAddress(const TProgramSettings& settings) {
  return PortalBaseAddress(settings.SyncPortalURL.empty() ? DefaultPortalAddress
                                                          : settings.SyncPortalURL);
}

QUrl RegistrationPageAddress(const TProgramSettings& settings) {
  const QUrl configured(QText(settings.SyncRegistrationURL).trimmed(), QUrl::StrictMode);
  // Plain http to any host is accepted here; an empty, malformed or non-web setting gives the
  // default page.
  if (!settings.SyncRegistrationURL.empty() && IsWebPage(configured))
    return configured;
  return QUrl(QText(DefaultRegistrationAddress));
}

} // namespace laytime
