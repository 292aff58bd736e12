/*
 * Carries out the portal commands: synchronize, or the registration invitation, and the upload
 * after a save.
 */
#include "app/comms/PortalCommands.h"

#include "app/comms/TBusyCursor.h"
#include "app/comms/TRegisterDlg.h"
#include "app/comms/TSyncForm.h"
#include "app/comms/TUserInputBlock.h"
#include "app/session/TAppSession.h"
#include "sync/PortalAddresses.h"
#include "sync/SyncCommands.h"
#include "sync/SyncErrors.h"

#include <exception>

namespace laytime {

void SynchronizeToPortal(TSyncForm& form, TAppSession& session, const TPortalHooks& hooks,
                         QWidget* parent) {
  // Without a needed registration the form synchronizes at once and no invitation is shown.
  if (!NeedsRegistration(session.Settings)) {
    form.Synchronize(session.Settings);
    return;
  }
  TRegisterDlg invitation(RegistrationPageAddress(session.Settings), hooks.OpenUrl,
                          hooks.OpenSettings, parent);
  invitation.exec();
}

void UploadSavedFile(TAppSession& session, const std::string& savedPath) {
  if (!UploadsAfterSave(session.Settings))
    return;
  std::string failure;
  try {
    // Both guards belong to the try block, so they are released before the error dialog below
    // opens and that dialog takes input normally.
    const TBusyCursor busy;
    const TUserInputBlock blocked;
    UploadAfterSave(session.Settings, QString::fromStdString(savedPath));
  } catch (const std::exception& error) {
    // A sync failure the code recognizes gets its own text; any other failure shows the
    // exception's own text.
    failure = SyncFailureMessage(error).value_or(error.what());
  }
  if (!failure.empty())
    session.Dialogs().ShowError(failure);
}

} // namespace laytime
