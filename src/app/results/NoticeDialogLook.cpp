/*
 * Gives a notice dialog a message box's look: the style's warning icon at the message-box icon
 * size, OK as the default button and a size held fixed to its contents.
 */
#include "app/results/NoticeDialogLook.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

namespace laytime {

void ApplyNoticeLook(QDialog& dialog, QLabel& icon, QDialogButtonBox& buttons) {
  QStyle& style = *dialog.style();
  const int iconSize = style.pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  icon.setPixmap(
      style.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &dialog).pixmap(iconSize));
  buttons.button(QDialogButtonBox::Ok)->setDefault(true);
  dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace laytime
