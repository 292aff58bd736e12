/*
 * While an instance exists, an application-wide event filter swallows keyboard, mouse, wheel,
 * touch, context-menu, drop and close events for every object; all other events, painting among
 * them, pass on. Construction installs the filter and destruction removes it, so the block lasts
 * exactly as long as the instance.
 */
#include "app/comms/TUserInputBlock.h"

#include <QCoreApplication>
#include <QEvent>

namespace laytime {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::Shortcut:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd:
  case QEvent::ContextMenu:
  case QEvent::Drop:
  case QEvent::Close:
    return true;
  default:
    return false;
  }
}

} // namespace

TUserInputBlock::TUserInputBlock() {
  // Requires the application object to exist for the whole lifetime of the block.
  QCoreApplication::instance()->installEventFilter(this);
}

TUserInputBlock::~TUserInputBlock() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool TUserInputBlock::eventFilter(QObject* watched, QEvent* event) {
  if (IsUserInput(event->type())) {
    // Returning true stops delivery; ignore leaves the event unaccepted, which for a Close event
    // means the window does not close.
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace laytime
