// The field editor of a time of day (hh:mm, 00:00 to 24:00).
#pragma once

#include "app/widgets/TZQFieldEdit.h"
#include "core/ZQTypes.h"

namespace laytime {

/// Holds a minute of day 0..1440 or EmptyTime. Typed text is read when Value is asked for
/// while the text is modified, and when the field is left; an unreadable text gives EmptyTime.
/// A relative entry (+30, -15) moves the time shown before the typing began.
class TZQTimeEdit : public TZQFieldEdit {
  Q_OBJECT

public:
  explicit TZQTimeEdit(QWidget* parent = nullptr);

  /// The typed text's time while the text is modified, else the stored value.
  TMinuteOfDay Value();
  /// Stores and shows 0..1440 (24:00 for 1440) or EmptyTime (blank); any other value is
  /// ignored and leaves value and text as they are.
  void SetValue(int minute);

protected:
  void FilterKey(QKeyEvent& event, const QString& key) override;
  void LeaveField() override;

private:
  TMinuteOfDay ReadText() const;

  TMinuteOfDay FTimeVal = EmptyTime;
  /// The value the text showed when it was last set: the base of a relative entry.
  TMinuteOfDay FShownVal = EmptyTime;
};

} // namespace laytime
