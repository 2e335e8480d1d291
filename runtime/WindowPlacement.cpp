/*
 * Centres a window's frame (the client size plus its margins) along each axis of the available
 * area, or puts it against the left or top edge where it is too big.
 */
#include "runtime/WindowPlacement.h"

namespace runtime {
namespace {

int placeAlong(int start, int room, int length) {
    // With room 1000 from 0, a length of 400 starts at 300, and a length of 1200 starts at 0.
    return length <= room ? start + (room - length) / 2 : start;
}

} // namespace

QPoint framePosition(const QRect& available, const QMargins& frame, const QSize& client) {
    const int width = frame.left() + client.width() + frame.right();
    const int height = frame.top() + client.height() + frame.bottom();
    return {placeAlong(available.left(), available.width(), width),
            placeAlong(available.top(), available.height(), height)};
}

} // namespace runtime
