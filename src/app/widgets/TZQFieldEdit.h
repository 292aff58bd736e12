// What the single-line field editors share: the key filter's frame, the beep of a refused key,
// entering and leaving the field, the conversion context and the dialogs of the C key.
#pragma once

#include "app/widgets/KeySyntax.h"
#include "app/widgets/TFieldFormat.h"

#include <QLineEdit>

namespace laytime {

class IFieldDialogs;
class TQtFieldDialogs;

class TZQFieldEdit : public QLineEdit, public TFieldFormat {
  Q_OBJECT

public:
  explicit TZQFieldEdit(QWidget* parent = nullptr);

  /// The dialogs the C key opens; without any the Qt dialogs are shown. Not owned.
  void SetFieldDialogs(IFieldDialogs* dialogs) { FDialogs = dialogs; }

  /// True from entering the field until leaving it. A popup menu or another window taking
  /// the keyboard for a while does not leave the field, as it does not move the focus within
  /// the window.
  bool IsInField() const { return FInField; }

signals:
  /// A typed key was refused, with a beep.
  void keyRefused();
  /// The field was entered; a window sets the field's default date or hint here, before the
  /// field shows its editing form.
  void fieldEntered();
  /// The field was left, after its text was read and shown again.
  void fieldLeft();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  /// The filter of a key that types `key`; runs after the handlers of the window (event
  /// filters), which may have consumed the key. The default types it.
  virtual void FilterKey(QKeyEvent& event, const QString& key);
  virtual void EnterField() {}
  virtual void LeaveField() {}

  void ApplyDecision(QKeyEvent& event, const TKeyDecision& decision);
  /// Beeps and reports the refusal.
  void Refuse();
  IFieldDialogs& Dialogs(TQtFieldDialogs& fallback) const;

private:
  IFieldDialogs* FDialogs = nullptr;
  bool FInField = false;
};

} // namespace laytime
