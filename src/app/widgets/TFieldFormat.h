// The locale, date-format setting and clock that a field editor or cell delegate converts with.
#pragma once

#include "core/FormatContext.h"

class QWidget;

namespace laytime {

/// Holds what a TFormatContext refers to, so that an editor made by a Designer form (with no
/// more than a parent) converts with a fixed English locale, the system date format and the
/// system clock until its window passes the user's context. The locale and the clock passed
/// in must outlive the holder; the date-format setting is copied, so a changed setting is
/// passed again (ApplyFormatContext does that for a whole window).
class TFieldFormat {
public:
  TFieldFormat();
  virtual ~TFieldFormat() = default;

  /// Takes the context for every later conversion and redisplays the value in it.
  void SetFormatContext(const TFormatContext& context);
  TFormatContext FormatContext() const { return {*FLocale, FDateFormat, *FClock}; }

protected:
  /// Called after the context changed; editors rewrite their text in the new forms.
  virtual void FormatContextChanged() {}

private:
  const ILocale* FLocale;
  int FDateFormat = 0;
  const IClock* FClock;
};

/// Passes the context to every field editor and cell delegate below `root` (and to `root`).
void ApplyFormatContext(QWidget& root, const TFormatContext& context);

} // namespace laytime
