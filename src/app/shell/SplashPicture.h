// The picture of the splash window shown while the program starts, drawn by the program.
#pragma once

#include <QPixmap>

namespace laytime {

/// 667 × 500 pixels: the program's name, its maker and version over a ship at sea.
QPixmap SplashPicture();

} // namespace laytime
