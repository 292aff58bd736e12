/*
 * Carries the locale, date-format setting and clock that an editor or delegate converts with, and
 * pushes a new context through a whole window. SetFormatContext stores the context's locale and
 * clock by address and copies its date format, then calls the virtual FormatContextChanged hook.
 * ApplyFormatContext visits the root and every widget below it, and for item views also their
 * delegates, since those are no children.
 */
#include "app/widgets/TFieldFormat.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QWidget>

namespace laytime {

// Until a context is passed, conversions use EnglishUSLocale, SystemClock and date format 0.
TFieldFormat::TFieldFormat() : FLocale(&EnglishUSLocale()), FClock(&SystemClock()) {}

void TFieldFormat::SetFormatContext(const TFormatContext& context) {
  FLocale = &context.Locale;
  FDateFormat = context.DateFormat;
  FClock = &context.Clock;
  // The hook runs only after all three are stored, so a redisplay already sees the new locale,
  // format and clock.
  FormatContextChanged();
}

namespace {

void ApplyToDelegate(QAbstractItemDelegate* delegate, const TFormatContext& context) {
  // Delegates not derived from TFieldFormat, and a null delegate, are skipped.
  if (auto* format = dynamic_cast<TFieldFormat*>(delegate))
    format->SetFormatContext(context);
}

void ApplyToWidget(QWidget& widget, const TFormatContext& context) {
  if (auto* format = dynamic_cast<TFieldFormat*>(&widget))
    format->SetFormatContext(context);
  auto* view = qobject_cast<QAbstractItemView*>(&widget);
  if (view == nullptr)
    return;
  // A view's delegates are no children of it; they are asked of the view.
  ApplyToDelegate(view->itemDelegate(), context);
  const QAbstractItemModel* model = view->model();
  // Column delegates are found by the model's column count; a view without a model gets only its
  // default delegate.
  const int columns = model != nullptr ? model->columnCount() : 0;
  for (int column = 0; column < columns; ++column)
    ApplyToDelegate(view->itemDelegateForColumn(column), context);
}

} // namespace

void ApplyFormatContext(QWidget& root, const TFormatContext& context) {
  ApplyToWidget(root, context);
  // findChildren searches recursively, so widgets at every depth are reached.
  for (QWidget* child : root.findChildren<QWidget*>())
    ApplyToWidget(*child, context);
}

} // namespace laytime
