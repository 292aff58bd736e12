/*
 * Decides, for each kind of field editor and grid cell, what a typed character does, given the
 * edit's text and selection. An editor takes EditStateOf its line edit and TypedCharacter of the
 * key event, passes both to the matching field or cell function, and applies an Accept or Replace
 * decision with TypeInto. The thousands shortcut goes through IsThousandsKey and AppendThousands
 * instead. Every function here only reads its state and locale, except TypeInto and
 * AppendThousands, which change the edit.
 */
#include "app/widgets/KeySyntax.h"

#include "core/DateText.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace laytime {

namespace {

TKeyDecision Accept() {
  return {TKeyVerdict::Accept, {}};
}

TKeyDecision Replace(const QString& text) {
  return {TKeyVerdict::Replace, text};
}

TKeyDecision Refuse() {
  return {TKeyVerdict::Refuse, {}};
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

bool IsSign(const QString& key) {
  return key == u"+" || key == u"-";
}

bool HoldsSign(const QString& text) {
  return text.contains(u'+') || text.contains(u'-');
}

// A date typed relative ("+3", "-2") takes no separator.
bool IsRelativeDate(const QString& text) {
  // A '-' inside the text, as in "12-3", is a separator already typed, not a sign, so such a text
  // still takes separators.
  return text.contains(u'+') || text.startsWith(u'-');
}

// An empty locale text matches no key, so a locale without that separator adds no key.
bool Is(const QString& key, const std::string& localeText) {
  return !localeText.empty() && key == FromUtf8(localeText);
}

// Refuses when the locale has no decimal separator or the text already holds one, so "1.5" refuses
// a second '.'; otherwise the key is replaced by the locale's separator, so '.' types ',' in a
// locale that writes ','.
TKeyDecision DecimalSeparatorKey(const TEditState& state, const ILocale& locale) {
  const QString decimal = FromUtf8(locale.DecimalSeparator());
  if (decimal.isEmpty() || state.Text.contains(decimal))
    return Refuse();
  return Replace(decimal);
}

// '.' counts as a decimal key in every locale, beside the locale's own separator.
bool IsDecimalKey(const QString& key, const ILocale& locale) {
  return key == u"." || Is(key, locale.DecimalSeparator());
}

} // namespace

TEditState EditStateOf(const QLineEdit& edit) {
  // With a selection, SelStart is where the selection starts and SelLength its length; without
  // one, the caret with length 0.
  if (edit.hasSelectedText())
    return {edit.text(), edit.selectionStart(), static_cast<int>(edit.selectedText().size())};
  return {edit.text(), edit.cursorPosition(), 0};
}

QString TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // AltGr arrives as Ctrl+Alt on some platforms and types a character.
  const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier);
  // Any of Ctrl, Alt or Meta makes a shortcut, except when both Ctrl and Alt are held, which is
  // taken as AltGr.
  const bool shortcut = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (shortcut && !altGr)
    return {};
  const QString text = event.text();
  // Control characters below 0x20 (Tab, Backspace, Enter) and DEL type nothing.
  if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)
    return {};
  return text;
}

bool SignAllowed(const TEditState& state) {
  // Traces: "" takes a sign; "12" wholly selected takes one; caret 0 in "12" takes one; caret 0 in
  // "-12" or the caret at 2 in "12" does not.
  if (state.Text.isEmpty() || state.SelLength == state.Text.size())
    return true;
  return state.SelStart == 0 && !HoldsSign(state.Text);
}

bool IsSeparatorKey(const QString& key) {
  // Only a single character can match, so a key that types several characters never counts.
  return key.size() == 1 && QStringView(u",./:;\\").contains(key.front());
}

bool IsDigitKey(const QString& key) {
  return key.size() == 1 && key.front() >= u'0' && key.front() <= u'9';
}

TKeyDecision TimeFieldKey(const TEditState& state, const QString& key, const ILocale& locale) {
  if (IsDigitKey(key))
    return Accept();
  // The replacement is always ':', whatever the locale's separator. "8" then '.' gives "8:";
  // "8:30" or "+2" then '.' is refused.
  if (IsSeparatorKey(key) || Is(key, locale.TimeSeparator())) {
    if (!state.Text.contains(u':') && !HoldsSign(state.Text))
      return Replace(QStringLiteral(":"));
    return Refuse();
  }
  if (IsSign(key) && SignAllowed(state))
    return Accept();
  return Refuse();
}

TKeyDecision DateFieldKey(const TEditState& state, const QString& key,
                          const TFormatContext& context) {
  // Signs are tried before separators, so '-' into an empty text is a sign, while '-' after "12",
  // which the sign rule refuses, falls through and becomes the setting's separator.
  if (IsDigitKey(key))
    return Accept();
  if (IsSign(key) && SignAllowed(state))
    return Accept();
  const std::string separator = DateSeparatorOf(context);
  const bool separatorKey = IsSeparatorKey(key) || key == u"-" ||
                            Is(key, context.Locale.DateSeparator()) || Is(key, separator);
  if (separatorKey && !IsRelativeDate(state.Text))
    return Replace(FromUtf8(separator));
  return Refuse();
}

// A decimal key the separator check refuses is not yet final: in a locale that writes ',', a
// second ',' still reaches the sign-like test below.
TKeyDecision RealFieldKey(const TEditState& state, const QString& key, const ILocale& locale) {
  if (IsDigitKey(key))
    return Accept();
  if (IsDecimalKey(key, locale)) {
    const TKeyDecision decimal = DecimalSeparatorKey(state, locale);
    if (decimal.Verdict != TKeyVerdict::Refuse)
      return decimal;
  }
  // ',' goes by the sign rule like '+' and '-'; after "12" with the caret at the end it is refused
  // without a beep.
  const bool signLike = IsSign(key) || key == u",";
  if (signLike && SignAllowed(state))
    return Accept();
  if (key == u",")
    return {TKeyVerdict::RefuseQuietly, {}};
  return Refuse();
}

TKeyDecision LongIntFieldKey(const TEditState& state, const QString& key) {
  if (IsDigitKey(key))
    return Accept();
  if (IsSign(key) && SignAllowed(state))
    return Accept();
  return Refuse();
}

// SelStart equal to the text's length means the caret stands at the end with nothing selected.
// "25" with the caret at 2 allows it; "2.5" with separator '.' does not.
bool ThousandsKeyAllowed(const TEditState& state, const QString& decimalSeparator) {
  const bool caretAtEnd = state.SelStart == state.Text.size();
  return caretAtEnd && (decimalSeparator.isEmpty() || !state.Text.contains(decimalSeparator));
}

// Unlike the date editor, a sign only enters an empty cell, '-' is never a separator and the
// locale's date separator is not a key.
TKeyDecision DateCellKey(const TEditState& state, const QString& key,
                         const TFormatContext& context) {
  if (IsDigitKey(key))
    return Accept();
  if (IsSign(key) && state.Text.isEmpty())
    return Accept();
  const std::string separator = DateSeparatorOf(context);
  const bool separatorKey = IsSeparatorKey(key) || Is(key, separator);
  if (separatorKey && !IsRelativeDate(state.Text))
    return Replace(FromUtf8(separator));
  return Refuse();
}

TKeyDecision TimeCellKey(const TEditState& state, const QString& key, const ILocale& locale) {
  if (IsDigitKey(key))
    return Accept();
  if (IsSign(key) && state.Text.isEmpty())
    return Accept();
  // Without a locale time separator ':' stands in, and the separator typed is the locale's own,
  // unlike the time editor, which always types ':'.
  QString separator = FromUtf8(locale.TimeSeparator());
  if (separator.isEmpty())
    separator = QStringLiteral(":");
  const bool separatorKey = IsSeparatorKey(key) || key == separator;
  if (separatorKey && !state.Text.contains(separator) && !HoldsSign(state.Text))
    return Replace(separator);
  return Refuse();
}

// The operators are accepted anywhere in the text, and a refused decimal key is final here.
TKeyDecision PercentCellKey(const TEditState& state, const QString& key, const ILocale& locale) {
  if (IsDigitKey(key) || key == u"+" || key == u"-" || key == u"*" || key == u"/")
    return Accept();
  if (IsDecimalKey(key, locale))
    return DecimalSeparatorKey(state, locale);
  return Refuse();
}

// Same decimal handling as the real editor, but ',' has no sign-like role.
TKeyDecision QuantityCellKey(const TEditState& state, const QString& key, const ILocale& locale) {
  if (IsDigitKey(key))
    return Accept();
  if (IsDecimalKey(key, locale)) {
    const TKeyDecision decimal = DecimalSeparatorKey(state, locale);
    if (decimal.Verdict != TKeyVerdict::Refuse)
      return decimal;
  }
  if (IsSign(key) && SignAllowed(state))
    return Accept();
  return Refuse();
}

void TypeInto(QLineEdit& edit, const QString& text) {
  // insert replaces any selection with the text and leaves the caret after it.
  edit.insert(text);
  edit.setModified(true);
}

bool IsThousandsKey(const QString& key) {
  return key == u"t" || key == u"T";
}

// "25" with the caret at the end becomes "25000".
bool AppendThousands(QLineEdit& edit, const QString& decimalSeparator) {
  if (!ThousandsKeyAllowed(EditStateOf(edit), decimalSeparator))
    return false;
  TypeInto(edit, QStringLiteral("000"));
  return true;
}

} // namespace laytime
