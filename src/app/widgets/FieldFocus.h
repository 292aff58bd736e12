// When the focus enters or leaves a field in the sense of the window's fields.
#pragma once

#include <QFocusEvent>

namespace laytime {

/// Focus that goes to a popup (a menu, a drop-down list) or to another window and comes back
/// neither leaves nor enters a field: the field stays the window's current one.
inline bool IsPassingFocus(const QFocusEvent& event) {
  return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
}

} // namespace laytime
