#include "app/session/QtLocale.h"

namespace laytime {

namespace {

/// The first sign outside quotes after a letter of `format`, a blank only when there is no
/// other sign; `fallback` when the format has neither.
QString FirstSeparator(const QString& format, const QString& fallback) {
  bool quoted = false;
  bool afterLetter = false;
  QString blank;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted)
      continue;
    if (c.isLetter()) {
      afterLetter = true;
      continue;
    }
    if (!afterLetter)
      continue;
    if (!c.isSpace())
      return QString(c);
    if (blank.isEmpty())
      blank = QString(c);
  }
  return blank.isEmpty() ? fallback : blank;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

} // namespace

std::string DateFormatFromQt(const QString& qtFormat, const QString& separator) {
  std::string out;
  for (qsizetype i = 0; i < qtFormat.size(); ++i) {
    const QChar c = qtFormat.at(i);
    if (c == QLatin1Char('\'')) {
      // '' is a quote sign of its own; 'text' a literal text.
      if (i + 1 < qtFormat.size() && qtFormat.at(i + 1) == QLatin1Char('\'')) {
        out += "\"'\"";
        ++i;
        continue;
      }
      const qsizetype close = qtFormat.indexOf(QLatin1Char('\''), i + 1);
      const qsizetype end = close < 0 ? qtFormat.size() : close;
      out += '"';
      out += Utf8(qtFormat.mid(i + 1, end - i - 1));
      out += '"';
      i = end;
      continue;
    }
    if (!separator.isEmpty() && qtFormat.mid(i, separator.size()) == separator) {
      out += '/';
      i += separator.size() - 1;
      continue;
    }
    if (c == QLatin1Char('/') || c == QLatin1Char('"')) {
      // A slash that is not the separator, or a double quote, is a literal sign.
      out += c == QLatin1Char('/') ? "\"/\"" : "'\"'";
      continue;
    }
    out += Utf8(QString(c));
  }
  return out;
}

TLocaleData LocaleDataOf(const QLocale& locale) {
  TLocaleData data;
  const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
  const QString dateSeparator = FirstSeparator(dateFormat, QStringLiteral("/"));
  data.ShortDateFormat = DateFormatFromQt(dateFormat, dateSeparator);
  data.DateSeparator = Utf8(dateSeparator);
  data.DecimalSeparator = Utf8(locale.decimalPoint());
  data.ThousandSeparator = Utf8(locale.groupSeparator());
  for (int month = 1; month <= 12; ++month) {
    const auto index = static_cast<std::size_t>(month - 1);
    data.ShortMonthNames[index] = Utf8(locale.monthName(month, QLocale::ShortFormat));
    data.LongMonthNames[index] = Utf8(locale.monthName(month, QLocale::LongFormat));
  }
  data.TimeSeparator =
      Utf8(FirstSeparator(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":")));
  data.TimeAMString = Utf8(locale.amText());
  data.TimePMString = Utf8(locale.pmText());
  return data;
}

TFixedLocale SystemLocale() {
  return TFixedLocale(LocaleDataOf(QLocale::system()));
}

} // namespace laytime
