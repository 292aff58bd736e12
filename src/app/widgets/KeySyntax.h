// The characters each kind of field and grid cell accepts, as decisions over the text and the
// caret: accept the key, put another character in its place, or refuse it. The editors apply
// the decisions and handle their letter keys (D, C, T, F) themselves.
#pragma once

#include "core/FormatContext.h"

#include <QString>

class QKeyEvent;
class QLineEdit;

namespace laytime {

/// The text of an edit and its selection at the moment a key arrives.
struct TEditState {
  QString Text;
  int SelStart = 0; ///< the caret, or the start of the selection
  int SelLength = 0;
};

TEditState EditStateOf(const QLineEdit& edit);

/// The character a key event types, or an empty string for a key that types none (arrows,
/// Tab, Backspace and the other control characters, and Ctrl or Alt combinations, which the
/// edit's own shortcuts handle; AltGr, which some platforms report as Ctrl+Alt, types).
QString TypedCharacter(const QKeyEvent& event);

enum class TKeyVerdict {
  Accept,        ///< typed as it is
  Replace,       ///< TKeyDecision::Text is typed in its place
  Refuse,        ///< refused with a beep
  RefuseQuietly, ///< refused without a sound
};

struct TKeyDecision {
  TKeyVerdict Verdict = TKeyVerdict::Refuse;
  QString Text;
};

/// A sign is allowed into an empty text, over the whole text selected, or at the front of a
/// text that holds no sign yet.
bool SignAllowed(const TEditState& state);

/// , . / : ; and backslash: the characters that stand for the separator of a date or time.
bool IsSeparatorKey(const QString& key);

bool IsDigitKey(const QString& key);

/// The time editor: digits; a separator or the locale's time separator becomes ':' while the
/// text holds no ':', '+' or '-'; signs by the sign rule.
TKeyDecision TimeFieldKey(const TEditState& state, const QString& key, const ILocale& locale);

/// The date editor, for every key but D: digits; signs by the sign rule; a separator, '-',
/// the locale's date separator or the setting's separator becomes the setting's separator,
/// unless the text holds '+' or starts with '-'. A '-' the sign rule refuses is a separator.
TKeyDecision DateFieldKey(const TEditState& state, const QString& key,
                          const TFormatContext& context);

/// The real editor, for every key but T: digits; '.' or the locale's decimal separator
/// becomes the decimal separator while the text holds none; '+', '-' and ',' by the sign
/// rule. A refused ',' makes no sound.
TKeyDecision RealFieldKey(const TEditState& state, const QString& key, const ILocale& locale);

/// The whole-number editor, for every key but T: digits, and signs by the sign rule.
TKeyDecision LongIntFieldKey(const TEditState& state, const QString& key);

/// T appends three zeros when the caret stands at the end of a text without a decimal
/// separator (pass an empty separator for whole numbers).
bool ThousandsKeyAllowed(const TEditState& state, const QString& decimalSeparator);

/// Date cells of the grids, for every key but D and C: digits; a sign only into an empty
/// cell; a separator or the setting's separator becomes the setting's separator unless the
/// text holds '+' or starts with '-'.
TKeyDecision DateCellKey(const TEditState& state, const QString& key,
                         const TFormatContext& context);

/// Time cells of the grids: digits; a sign only into an empty cell; a separator or the
/// locale's time separator becomes the locale's time separator while the text holds no time
/// separator, '+' or '-'.
TKeyDecision TimeCellKey(const TEditState& state, const QString& key, const ILocale& locale);

/// The percentage cell, for every key but C: digits, + - * and /; '.' or the decimal
/// separator becomes the decimal separator while the text holds none.
TKeyDecision PercentCellKey(const TEditState& state, const QString& key, const ILocale& locale);

/// The quantity cells, for every key but C, T and F: digits; the decimal separator as in the
/// percentage cell; signs by the sign rule.
TKeyDecision QuantityCellKey(const TEditState& state, const QString& key, const ILocale& locale);

/// Appends 000 for T (or t) when the caret stands at the end of a text without a decimal
/// separator, marking the edit modified; false when it may not.
bool AppendThousands(QLineEdit& edit, const QString& decimalSeparator);

/// T or t.
bool IsThousandsKey(const QString& key);

/// Applies an accepting or replacing decision to the edit: the text typed replaces the
/// selection and the edit is marked modified.
void TypeInto(QLineEdit& edit, const QString& text);

} // namespace laytime
