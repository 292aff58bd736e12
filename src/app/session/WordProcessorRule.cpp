/*
 * Decides whether to offer the word-processor command from the RTF file class, which is read from
 * the registry on Windows only.
 */
#include "app/session/WordProcessorRule.h"

#include <QSettings>
#include <QString>

namespace laytime {

bool OfferWordProcessorCommand(const std::optional<std::string>& rtfFileClass) {
  if (!rtfFileClass)
    return true;
  return QString::fromStdString(*rtfFileClass)
      .startsWith(QLatin1String("Word."), Qt::CaseInsensitive);
}

std::optional<std::string> HostRtfFileClass() {
#ifdef Q_OS_WIN
  const QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT\\.RTF"), QSettings::NativeFormat);
  // A key with no values and no subkeys counts as absent, so the command is offered.
  if (classes.childKeys().isEmpty() && classes.childGroups().isEmpty())
    return std::nullopt;
  return classes.value(QStringLiteral("Default")).toString().toStdString();
#else
  return std::nullopt;
#endif
}

} // namespace laytime
