// The E-mail menu's "Message texts and email options..." command.
#pragma once

#include "app/comms/TemplateKeeping.h"

namespace laytime {

class TAppSession;
class TStandardTextsDlg;

/// Shows `dialog` on the calculation's texts and the attach setting. After OK the texts go into
/// the calculation's template settings and the attach setting into the program settings; when a
/// text was changed, the user is offered to keep the texts in the template. Gives true when a
/// text was changed (the calculation then differs from its file).
bool EditMessageTexts(TStandardTextsDlg& dialog, TAppSession& session,
                      const TTemplateKeeping& window);

} // namespace laytime
