/*
 * Runs the message-texts dialog on the session's settings and offers to keep changed texts in the
 * template.
 */
#include "app/comms/MessageTextsCommand.h"

#include "app/comms/TStandardTextsDlg.h"
#include "app/session/TAppSession.h"

namespace laytime {

bool EditMessageTexts(TStandardTextsDlg& dialog, TAppSession& session,
                      const TTemplateKeeping& window) {
  dialog.LoadFrom(session.Calculation.TemplateSettings, session.Settings);
  // Cancel stores nothing and asks nothing.
  if (dialog.exec() != QDialog::Accepted)
    return false;
  dialog.StoreInto(session.Calculation.TemplateSettings, session.Settings);
  // OK without a changed text still stores the attach setting, but asks nothing and gives false.
  if (!dialog.TemplateDataModified())
    return false;
  OfferToKeepTemplateChanges(session, SaveTextsToNewTemplateQuestion, window);
  return true;
}

} // namespace laytime
