// 拾取图层,应用配筋 at placement time: the bar notations of the slab being placed read from the
// drawing on the picked layers inside its outline (bar lines, spacing texts, labels of the floor's
// rebar table), or, with no bottom-bar layer picked, from the table's row for the slab's thickness
// ("H=120").
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

class Gravik;

// Sets the panel's X- and Y-direction notations for the slab; they start from the 底筋 box.
void ApplyLayerNotation(const std::vector<sys::PolyVertex>& outline, const Gravik& slab);

} // namespace gravik
