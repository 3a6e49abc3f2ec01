// sys::ViewFitBox: the box a plan view is fitted to when it zooms to extents.
#pragma once

#include <functional>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

// The measured box of all that the view shows (whole), when a view of width x height pixels
// can show it whole at no more than ViewTransform::kCoarsestFit a pixel. A scene wider than
// that cannot be shown whole, and the middle of its box may hold nothing at all (a block
// inserted a thousand times too large beside a plan of a few metres). Only then are the
// objects' own boxes asked for (objectBoxes: measuring the objects apart is a second pass
// over them, which a scene the view can show whole never pays), and the box is that of the
// objects whose centres lie near the main body of the scene: within the box of the middle
// 80 % of the centres (taken along x and along y apart), grown by its larger side on every
// side. Objects spread all over (two plans far apart, a wide site) keep the whole box, and
// so does a scene whose objects' boxes are not known (none given).
Bound2d ViewFitBox(const Bound2d& whole, int width, int height,
                   const std::function<std::vector<Bound2d>()>& objectBoxes);

} // namespace sys
