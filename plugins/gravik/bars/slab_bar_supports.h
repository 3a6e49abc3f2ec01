// What a slab bar rests on at its end: the first beam, wall, column, door lintel or slab of
// the current floor that a probe along the bar meets, and the width of that support along the
// bar.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

// −1 none, 1 beam "ZrdFoucs", 2 wall "CQiangGouJian", 3 column "CZhuGouJian", 4 lowered slab
// (value: its top offset), 5 slab, 6 "CMenLiangGouJian".
void FindSupport(std::vector<std::vector<sys::PolyVertex>>& outlines, const sys::Point2d& from, const sys::Point2d& to,
                 int& type, int& value, bool anyOffset);
// The support's width along the probe, −1 without one.
int ProbeSupport(const sys::Point2d& from, const sys::Point2d& to, int& type, int& value, bool anyOffset);
// ProbeSupport, with −fallback for a negative result.
int SupportWidth(const sys::Point2d& from, const sys::Point2d& to, int fallback, int& type, int& value,
                 bool anyOffset);

} // namespace gravik
