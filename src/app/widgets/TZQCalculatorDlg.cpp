/*
 * A modal calculator whose display line edit holds a formula: buttons and keys type into it, and
 * Evaluate passes it to EvaluateExpression and shows the result selected. FValue holds the last
 * value shown; OK evaluates once more and only then stores it as the result. The display is
 * written through the format context and written again when the places or the context change. An
 * event filter on the display handles '=' and lets an operator go on from the value shown.
 */
#include "app/widgets/TZQCalculatorDlg.h"

#include "app/logic/ExpressionEvaluator.h"
#include "core/NumberText.h"
#include "ui_TZQCalculatorDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace laytime {

namespace {

// Upper bound for the places; SetDecimals clamps to it.
constexpr int MaxCalculatorDecimals = 15;

// The value with at least `decimals` places and as many more as its 15 significant digits
// need, so that what the display shows is the value itself and goes on unrounded.
QString CalculatorText(double value, int decimals, const TFormatContext& context) {
  // Written with 15 places, then trailing zeros are cut back to `decimals`: with 2 places
  // "3.500000000000000" keeps four characters and becomes "3.50"; with 0 places "4.000…" becomes
  // "4." and then "4".
  QString text = QString::fromStdString(RealToStr(value, MaxCalculatorDecimals, false, context));
  const QString separator = QString::fromStdString(context.Locale.DecimalSeparator());
  const qsizetype point = separator.isEmpty() ? -1 : text.indexOf(separator);
  // A text without the separator, or in exponent form, is returned as RealToStr wrote it.
  if (point < 0 || text.contains(u'E'))
    return text;
  const qsizetype keep = point + separator.size() + decimals;
  while (text.size() > keep && text.endsWith(u'0'))
    text.chop(1);
  if (text.endsWith(separator))
    text.chop(separator.size());
  return text;
}

bool IsOperator(const QString& text) {
  return text == u"+" || text == u"-" || text == u"*" || text == u"/" || text == u"^";
}

} // namespace

TZQCalculatorDlg::TZQCalculatorDlg(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TZQCalculatorDlg>()) {
  FUi->setupUi(this);
  // These buttons type their own captions, so each caption is exactly the text that goes into the
  // formula.
  const QList<QPushButton*> typing = {FUi->btn0,     FUi->btn1,      FUi->btn2,    FUi->btn3,
                                      FUi->btn4,     FUi->btn5,      FUi->btn6,    FUi->btn7,
                                      FUi->btn8,     FUi->btn9,      FUi->btnPlus, FUi->btnMinus,
                                      FUi->btnTimes, FUi->btnDivide, FUi->btnOpen, FUi->btnClose};
  for (QPushButton* button : typing)
    connect(button, &QPushButton::clicked, this, [this, button] { Type(button->text()); });
  connect(FUi->btnPoint, &QPushButton::clicked, this,
          [this] { Type(QString::fromStdString(FormatContext().Locale.DecimalSeparator())); });
  connect(FUi->btnBack, &QPushButton::clicked, FUi->edDisplay, &QLineEdit::backspace);
  connect(FUi->btnClear, &QPushButton::clicked, this, [this] { FUi->edDisplay->clear(); });
  connect(FUi->btnEquals, &QPushButton::clicked, this, &TZQCalculatorDlg::Evaluate);
  // OK goes through the overridden accept, which evaluates the display first.
  connect(FUi->buttonBox, &QDialogButtonBox::accepted, this, &TZQCalculatorDlg::accept);
  connect(FUi->buttonBox, &QDialogButtonBox::rejected, this, &TZQCalculatorDlg::reject);
  // The filter sees the display's key presses before the edit does.
  FUi->edDisplay->installEventFilter(this);
  ShowValue(0.0);
}

TZQCalculatorDlg::~TZQCalculatorDlg() = default;

void TZQCalculatorDlg::SetDecimals(int decimals) {
  // 20 becomes 15 and −1 becomes 0; the current value is shown again with the new places.
  FDecimals = std::clamp(decimals, 0, MaxCalculatorDecimals);
  ShowValue(FValue);
}

void TZQCalculatorDlg::SetInitialValue(double value) {
  // An empty value is shown as 0.
  ShowValue(value == EmptyReal ? 0.0 : value);
}

QString TZQCalculatorDlg::DisplayText() const {
  return FUi->edDisplay->text();
}

bool TZQCalculatorDlg::Evaluate() {
  // The evaluator reads '.' and ',' as the decimal point; another locale separator is
  // turned into '.' first.
  QString formula = FUi->edDisplay->text();
  const QString decimal = QString::fromStdString(FormatContext().Locale.DecimalSeparator());
  // '.' and ',' reach the evaluator as they are; any other separator becomes '.'.
  if (!decimal.isEmpty() && decimal != u"." && decimal != u",")
    formula.replace(decimal, QStringLiteral("."));
  const TExpressionResult result = EvaluateExpression(formula.toStdString());
  // On failure the formula stays in the display for correction.
  if (!result.Success) {
    Refuse();
    return false;
  }
  ShowValue(result.Value);
  return true;
}

void TZQCalculatorDlg::accept() {
  // A formula that does not evaluate keeps the dialog open and leaves the result unset.
  if (!Evaluate())
    return;
  FResult = FValue;
  QDialog::accept();
}

bool TZQCalculatorDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FUi->edDisplay && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // '=' evaluates and is consumed, so it never reaches the display's text.
    if (key->text() == u"=") {
      Evaluate();
      return true;
    }
    // Other keys are not consumed: after the caret is moved for an operator, the event goes on and
    // the edit types the key.
    ContinueWithOperator(key->text());
  }
  return QDialog::eventFilter(watched, event);
}

void TZQCalculatorDlg::FormatContextChanged() {
  ShowValue(FValue);
}

void TZQCalculatorDlg::ShowValue(double value) {
  FValue = value;
  FUi->edDisplay->setText(CalculatorText(value, FDecimals, FormatContext()));
  // Selecting all lets a digit typed next replace the value.
  FUi->edDisplay->selectAll();
}

void TZQCalculatorDlg::Type(const QString& text) {
  ContinueWithOperator(text);
  FUi->edDisplay->insert(text);
  // Focus returns to the display so the keyboard goes on where a button click left off.
  FUi->edDisplay->setFocus();
}

void TZQCalculatorDlg::ContinueWithOperator(const QString& text) {
  // The value shown is selected so that a number typed replaces it; an operator goes on from
  // it instead.
  QLineEdit* display = FUi->edDisplay;
  const bool wholeTextSelected =
      display->hasSelectedText() && display->selectedText() == display->text();
  // With "12" wholly selected, '+' moves the caret to the end and drops the selection, so the
  // formula becomes "12+" instead of "+".
  if (wholeTextSelected && IsOperator(text))
    display->end(false);
}

void TZQCalculatorDlg::Refuse() {
  // The beep is heard and the signal lets a listener react to the same refusal.
  QApplication::beep();
  emit keyRefused();
}

} // namespace laytime
