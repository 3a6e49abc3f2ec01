/*
 * Measures the sides a to b and b to c of the dragged rectangle in plan and joins their
 * whole-millimetre lengths into a two-line label, X first.
 */
#include "plugins/nostrel/raft/rectangle_jig_size.h"

#include <cmath>

#include "plugins/nostrel/common/whole_millimetres.h"

namespace nostrel {

namespace {

int RectangleJigSide(const sys::Point2d& from, const sys::Point2d& to) {
    return WholeMillimetres(std::hypot(to.x - from.x, to.y - from.y));
}

} // namespace

std::wstring RectangleJigSizeText(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return L"X向 " + std::to_wstring(RectangleJigSide(a, b)) + L"\nY向 " + std::to_wstring(RectangleJigSide(b, c));
}

} // namespace nostrel
