#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace runtime {

// Where a window's frame goes on a screen, given the screen's available area
// (less panels and docks), the frame's margins around the client area (the
// title bar and borders a window manager adds; none where it adds nothing)
// and the client area's size. Along each axis the frame is centred where it
// fits and put against the area's left or top edge where it does not, so
// that the title bar and the client area's top-left corner stay on screen.
QPoint framePosition(const QRect& available, const QMargins& frame, const QSize& client);

} // namespace runtime
