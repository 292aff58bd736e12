/*
 * An event filter shared by the C/P and port pages. Install attaches it to the plain fields under
 * a root widget. On focus, eventFilter shows the field's status tip through the host. It marks the
 * file modified on printable keys, Backspace and Delete, and turns Enter into a Tab press sent to
 * the field itself. Because eventFilter returns false for everything except the Enter it handles,
 * fields keep their normal behaviour.
 */
#include "app/pages/TPageFieldKeys.h"

#include "app/shell/MainPage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace laytime {

namespace {

bool IsField(const QWidget& widget) {
  // Grids are left to their own key handling.
  if (qobject_cast<const QAbstractItemView*>(&widget))
    return false;
  // Editors inside grids and combo boxes belong to their owner.
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(parent) || qobject_cast<const QComboBox*>(parent))
      return false;
  // Only line edits, combo boxes, buttons and plain text edits count as fields.
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget);
}

} // namespace

TPageFieldKeys::TPageFieldKeys(IPageHost& host, QObject* parent) : QObject(parent), FHost(host) {}

void TPageFieldKeys::Install(QWidget& root) {
  // findChildren searches recursively at this moment, so widgets created later are not watched.
  for (QWidget* widget : root.findChildren<QWidget*>())
    if (IsField(*widget))
      widget->installEventFilter(this);
}

bool TPageFieldKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget)
    return false;
  if (event->type() == QEvent::FocusIn) {
    // A field without a tip leaves the previous hint showing.
    if (!widget->statusTip().isEmpty())
      FHost.ShowHint(widget->statusTip().toStdString());
    // Returning false lets the field receive its focus event as usual.
    return false;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // A key counts as typed when its first character is printable, so lone modifier keys and arrows
  // leave the file unmodified.
  const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
  if (typed || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
    FHost.SetFileModified();
  // In a plain text edit, Enter stays a new line.
  if (!enter || qobject_cast<QPlainTextEdit*>(widget))
    return false;
  // While a combo's popup is open, Enter goes to the popup to choose the item.
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view()->isVisible())
    return false;
  // The synthetic Tab, sent to the field, moves focus to the next widget in tab order. Shift+Enter
  // is swallowed without moving.
  if (!(key->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget, &tab);
  }
  // Every Enter that gets here is consumed, so the field never sees it.
  return true;
}

} // namespace laytime
