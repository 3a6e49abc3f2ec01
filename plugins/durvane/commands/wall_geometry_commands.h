// The ribbon commands that change the path of placed walls: "内外调整" reverses the path of the
// selected walls, which swaps their two faces; "墙转弧" bends one piece of a wall segment into
// an arc picked under the arc jig. Each run is one transaction; locked walls are left alone.
#pragma once

#include <vector>

#include "plugins/durvane/wall/wall_records.h"

namespace durvane {

// The vertices in the opposite order, every segment keeping its arc with the sense reversed.
void ReverseQiangVertices(std::vector<WallPathVertex>& path);

void CmdQiangNeiWaiDD(); // QiangNeiWaiDD
void CmdQiangZhuanHu();  // QiangZhuanHu

} // namespace durvane
