/*
 * Moves the program settings between TProgramSettings and a QSettings store. TStoreReader and
 * TStoreWriter are visitors given to VisitProgramSettings, with one method per kind of setting.
 * The reader takes a value only when its key is present, the value reads as text, parses and lies
 * within the setting's range; otherwise it leaves the field untouched. The writer sets every key.
 * Write and WriteUIScale then call Commit, which flushes the store and throws ESettingsStoreError
 * when that failed.
 */
#include "app/session/SettingsStore.h"

#include "app/session/ProgramSettingsTable.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <optional>
#include <string>

namespace laytime {

namespace {

const QString Organisation = QStringLiteral("Quillmark");
const QString Application = QStringLiteral("Laytime Calculation");

QString Key(const std::string& name) {
  return QString::fromStdString(name);
}

// Bool counts too, so a stored boolean reads as the text "true" or "false" and reaches the word
// check of Boolean.
bool IsNumberType(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
  case QMetaType::Bool:
    return true;
  default:
    return false;
  }
}

/// A value that reads as text: a string, or a number a hand-edited store holds. Lists, maps
/// and binary values are of another kind.
std::optional<QString> TextOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QString || IsNumberType(value))
    return value.toString();
  return std::nullopt;
}

std::optional<long long> WholeNumberOf(const QVariant& value) {
  const std::optional<QString> text = TextOf(value);
  if (!text)
    return std::nullopt;
  bool ok = false;
  // Going through text lets the integer 12 and the string " 12 " give the same number; "1.5" or a
  // word give nothing.
  const long long number = text->trimmed().toLongLong(&ok);
  if (!ok)
    return std::nullopt;
  return number;
}

class TStoreReader {
public:
  explicit TStoreReader(const QSettings& store) : FStore(store) {}

  template <class T>
  void Integer(const std::string& name, T& field, long long low, long long high) {
    const std::optional<QVariant> value = Stored(name);
    if (!value)
      return;
    const std::optional<long long> number = WholeNumberOf(*value);
    // A value outside low..high is passed over silently, whereas the same value given as a setting
    // text would throw.
    if (number && *number >= low && *number <= high)
      SetWholeSetting(field, *number);
  }

  /// 0 and 1 as written, any other whole number as set; the words false and true as a
  /// hand-edited file may hold them.
  void Boolean(const std::string& name, bool& field) {
    const std::optional<QVariant> value = Stored(name);
    if (!value)
      return;
    // Numbers come first: "2" or an integer 2 read as true. The words are compared without regard
    // to case, and any other text leaves the field.
    if (const std::optional<long long> number = WholeNumberOf(*value)) {
      field = *number != 0;
      return;
    }
    const std::optional<QString> text = TextOf(*value);
    if (text && text->trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
      field = true;
    else if (text && text->trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
      field = false;
  }

  void Text(const std::string& name, std::string& field) {
    const std::optional<QVariant> value = Stored(name);
    if (!value)
      return;
    if (const std::optional<QString> text = TextOf(*value))
      field = text->toStdString();
  }

  void Real(const std::string& name, double& field, double low, double high) {
    const std::optional<QVariant> value = Stored(name);
    if (!value)
      return;
    const std::optional<QString> text = TextOf(*value);
    if (!text)
      return;
    bool ok = false;
    const double number = text->trimmed().toDouble(&ok);
    // isfinite keeps out an infinite or NaN value whatever the range.
    if (ok && std::isfinite(number) && number >= low && number <= high)
      field = number;
  }

private:
  std::optional<QVariant> Stored(const std::string& name) const {
    const QString key = Key(name);
    // An absent key gives nothing, so Read keeps the default instead of taking an empty value.
    if (!FStore.contains(key))
      return std::nullopt;
    return FStore.value(key);
  }

  const QSettings& FStore;
};

class TStoreWriter {
public:
  explicit TStoreWriter(QSettings& store) : FStore(store) {}

  template <class T> void Integer(const std::string& name, const T& field, long long, long long) {
    FStore.setValue(Key(name), WholeSettingValue(field));
  }
  void Boolean(const std::string& name, const bool& field) {
    // The reader's whole-number path turns 1 and 0 back into the switch.
    FStore.setValue(Key(name), field ? 1 : 0);
  }
  void Text(const std::string& name, const std::string& field) {
    FStore.setValue(Key(name), QString::fromStdString(field));
  }
  void Real(const std::string& name, const double& field, double, double) {
    FStore.setValue(Key(name), field);
  }

private:
  QSettings& FStore;
};

} // namespace

TSettingsStore::TSettingsStore()
    : FStore(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                         Organisation, Application)) {}

TSettingsStore::TSettingsStore(const QString& fileName)
    : FStore(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

TSettingsStore::~TSettingsStore() = default;

void TSettingsStore::Read(TProgramSettings& settings) const {
  VisitProgramSettings(settings, TStoreReader(*FStore));
}

void TSettingsStore::Write(const TProgramSettings& settings) {
  VisitProgramSettings(settings, TStoreWriter(*FStore));
  // Commit runs once after every value is set, so a failure is reported for the whole set.
  Commit();
}

void TSettingsStore::WriteUIScale(double scale) {
  // This literal key must equal the name the settings table gives the scale, or Read would not
  // find it.
  FStore->setValue(QStringLiteral("UIScale"), scale);
  Commit();
}

QString TSettingsStore::Location() const {
  return FStore->fileName();
}

void TSettingsStore::Commit() {
  // Qt writes the file through a temporary file and a rename; the status tells whether it did.
  FStore->sync();
  if (FStore->status() != QSettings::NoError)
    throw ESettingsStoreError("The program settings could not be saved to " +
                              Location().toStdString() + ".");
}

} // namespace laytime
