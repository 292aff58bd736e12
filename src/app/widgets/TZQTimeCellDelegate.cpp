/*
 * Turns a time cell's model value into editing text and routes every key to TimeCellKey's decision
 * under the current locale.
 */
#include "app/widgets/TZQTimeCellDelegate.h"

#include "core/TimeText.h"
#include "core/ZQTypes.h"

namespace laytime {

TZQTimeCellDelegate::TZQTimeCellDelegate(QObject* parent) : TZQCellDelegate(parent) {}

QString TZQTimeCellDelegate::EditText(const QVariant& value) const {
  if (!HoldsWholeNumber(value))
    return value.toString();
  const long long minute = value.toLongLong();
  // A whole number outside 0..MinutesPerDay that is not the EmptyTime marker gives an empty text;
  // for example, -5 does.
  if (minute != EmptyTime && (minute < 0 || minute > MinutesPerDay))
    return {};
  return QString::fromStdString(ZQTimeToStr(static_cast<int>(minute)));
}

bool TZQTimeCellDelegate::HandleKey(TZQCellEdit& editor, QKeyEvent&, const QString& key) {
  return ApplyDecision(editor, TimeCellKey(EditStateOf(editor), key, FormatContext().Locale));
}

} // namespace laytime
