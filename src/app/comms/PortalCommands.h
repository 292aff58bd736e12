// The window's commands that talk to the analytics portal: "Synchronize to portal" and the
// upload of a calculation file just saved.
#pragma once

#include "mail/TDraftMailer.h"

#include <functional>
#include <string>

class QWidget;

namespace laytime {

class TAppSession;
class TSyncForm;

/// What the synchronize command needs from the window besides the dialog.
struct TPortalHooks {
  /// Opens the registration page in the default browser: QDesktopServices::openUrl.
  TOpenUrl OpenUrl;
  /// Opens the configuration dialog on its folders page, modally.
  std::function<void()> OpenSettings;
};

/// "Synchronize to portal": while no token is set or synchronisation is off, the registration
/// invitation (modal, over `parent`); otherwise the full synchronisation of the data folder in
/// `form`. The open calculation, with its unsaved changes, is left as it is.
void SynchronizeToPortal(TSyncForm& form, TAppSession& session, const TPortalHooks& hooks,
                         QWidget* parent);

/// After a successful save of `savedPath`: when "SyncToAnalytics" and "SyncOnSave" are on, the
/// file is uploaded unless the portal holds it already. The windows repaint meanwhile but take
/// no input. A refused token or request, and any other failure, is shown as an error; the saved
/// file stays saved.
void UploadSavedFile(TAppSession& session, const std::string& savedPath);

} // namespace laytime
