// The look the notices before preview and print share: a message box's warning icon, OK as the
// default button, and a size fixed to the contents.
#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;

namespace laytime {

void ApplyNoticeLook(QDialog& dialog, QLabel& icon, QDialogButtonBox& buttons);

} // namespace laytime
