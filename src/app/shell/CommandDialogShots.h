// The screenshots of the dialogs the window's commands open: the port dialogs, the result
// notices, share choice and preview, the configuration pages, and the mail and portal dialogs.
#pragma once

namespace laytime {

class TScreenshotTour;

void AddCommandDialogShots(TScreenshotTour& tour);

} // namespace laytime
