// The user's locale as the text forms of dates, times and numbers need it, taken from Qt's.
#pragma once

#include "core/Locale.h"

#include <QLocale>
#include <QString>

#include <string>

namespace laytime {

/// The values of `locale`: its short date format written with the letters of the date texts
/// (d, M, y, quoted literals, '/' for the date separator), the date separator (the first
/// character between the day, month and year of that format), the decimal and thousands
/// separators, the short and long month names, the time separator of its short time format
/// and its AM and PM texts.
TLocaleData LocaleDataOf(const QLocale& locale);

/// Qt's date format `qtFormat` in the letters of the date texts: quoted literals stay quoted,
/// every `separator` outside quotes becomes '/', and other signs stay as they are.
std::string DateFormatFromQt(const QString& qtFormat, const QString& separator);

/// The locale of the user's system, read once; it reads clock times with the system's
/// separator and AM/PM texts.
TFixedLocale SystemLocale();

} // namespace laytime
