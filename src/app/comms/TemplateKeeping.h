// After template data changed in a dialog (the mail texts, the configuration), the offer to keep
// the change in the template the calculation was made from, or in a new one.
#pragma once

#include "app/logic/TemplatePassword.h"

#include <functional>
#include <string>
#include <string_view>

namespace laytime {

class TAppSession;

/// The question asked when the calculation has no associated template.
inline constexpr std::string_view SaveTextsToNewTemplateQuestion =
    "Save changes to a new template?";

/// What the offer needs from the window.
struct TTemplateKeeping {
  /// The password dialog ("Password protection").
  TAskTemplatePassword AskPassword;
  /// The save-as-template command.
  std::function<void()> SaveAsTemplate;
};

/// The associated template: the status record's template name in the template folder; empty
/// when the calculation names none.
std::string AssociatedTemplatePath(const TAppSession& session);

/// Offers to keep changed template data. With an associated template: "Save changes to
/// template {template file name}?" (Yes/No/Cancel); on Yes, once the template password (if any)
/// was given, the template's settings block is replaced by the calculation's and its records
/// kept. Without one: `newTemplateQuestion`, and on Yes the save-as-template command. A
/// template that cannot be written is reported and nothing else changes. True when a template
/// was written by this offer (not counting the save-as-template command).
bool OfferToKeepTemplateChanges(TAppSession& session, std::string_view newTemplateQuestion,
                                const TTemplateKeeping& window);

} // namespace laytime
