// The field editor of a date, with a default date for the D key and for short entries.
#pragma once

#include "app/widgets/TZQFieldEdit.h"
#include "core/ZQTypes.h"

namespace laytime {

/// Holds a day number or EmptyDay. While the field is entered the date shows in its editing
/// form (numeric month), otherwise in its display form. Typed text is read when Value is asked
/// for while the text is modified, and when the field is left: relative entries (+2, -1) move
/// the date shown before the typing began, or the default date when none was shown; a day or a
/// day and month take the rest from the default date (today when it is empty), moved into the
/// future when DefaultIsFuture is set. Leaving the field with a text that is no date empties it
/// and beeps once.
class TZQDateEdit : public TZQFieldEdit {
  Q_OBJECT
  Q_PROPERTY(bool DefaultIsFuture READ DefaultIsFuture WRITE SetDefaultIsFuture)

public:
  explicit TZQDateEdit(QWidget* parent = nullptr);

  /// The typed text's date while the text is modified, else the stored value.
  TDayNumber Value();
  void SetValue(TDayNumber day);

  TDayNumber DefaultDate() const { return FDefaultDate; }
  /// The date of the D key (when above 0) and the base of typed dates.
  void SetDefaultDate(TDayNumber day) { FDefaultDate = day; }
  bool DefaultIsFuture() const { return FAssumeFuture; }
  void SetDefaultIsFuture(bool value) { FAssumeFuture = value; }

  /// Whether the last reading of typed text gave a date.
  bool IsValid() const { return FIsValid; }

  /// With the key set, C opens the calendar on the field's date and a confirmed day becomes
  /// the value.
  void SetCalendarKey(bool enabled) { FCalendarKey = enabled; }

signals:
  /// The field was left with a text that is no date (the field beeped).
  void dateRefused();

protected:
  void FilterKey(QKeyEvent& event, const QString& key) override;
  void EnterField() override;
  void LeaveField() override;
  void FormatContextChanged() override;

private:
  void ReadText();
  void ShowValue();
  void UseDefaultDate();
  void ShowCalendar();

  TDayNumber FDateVal = EmptyDay;
  TDayNumber FDefaultDate = EmptyDay;
  /// The value the text showed when it was last set: the base of a relative entry.
  TDayNumber FShownVal = EmptyDay;
  bool FIsValid = true;
  /// The last reading failed and the field has not beeped for it yet.
  bool FUnreadableText = false;
  bool FAssumeFuture = false;
  bool FCalendarKey = false;
};

} // namespace laytime
