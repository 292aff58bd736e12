// Whether two sets of template settings differ in anything a template file keeps.
#pragma once

#include "core/Settings.h"

namespace laytime {

/// True when both settings write the same settings block of a template file: every field the
/// template keeps, compared once, so that a field added to the file is compared too.
bool SameTemplateSettings(const TTemplateSettings& a, const TTemplateSettings& b);

} // namespace laytime
