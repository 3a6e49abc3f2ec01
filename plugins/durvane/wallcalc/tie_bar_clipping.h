// The ties of a wall after their layout: those above the wall's top faces removed, those
// within 10 mm above a bottom face moved to a second (dowel-zone) tie bar, those inside an
// opening removed; and the elevation of a face at a plan point.
#pragma once

#include <memory>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

class CQiangGouJian;

// True, writing point.z, when (x, y) lies in the face's plan outline (its boundary included)
// and the face has an elevation there: a plane through its first three vertices, or, when
// the second vertex carries a bulge, a face curved along that arc.
bool ElevationInFace(sys::Point3d& point, const QiangBarPath& face);

// Thins the laid-out ties of `ties` (its rows already appended, its length set) against the
// faces and the wall's openings; the split-off tie bar of the ties on a bottom face, with
// every row of `ties` and only those positions.
std::unique_ptr<CQiang_LaGou> ClipTieBars(const CQiangGouJian& wall, CQiang_LaGou& ties, const WallProfileList& topFaces,
                                          const WallProfileList& bottomFaces);

} // namespace durvane
