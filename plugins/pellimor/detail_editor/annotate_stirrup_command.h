// AnnotateStirrup ("标注箍筋"): a leader from the picked point of a stirrup to an insertion
// point, with the drawing's stirrup notation in the rebar-symbol form; every stirrup then
// looks up the annotation its leader touches. One undo step per annotation; it needs no
// outline. Runs on the editor canvas's command thread.
#pragma once

#include <memory>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class DaYang_Quick;
class YinXianBZ_TuY;

// The annotation from leader end p to anchor q, written with the notation's rebar symbol.
std::unique_ptr<YinXianBZ_TuY> MakeStirrupAnnotation(DaYang_Quick& canvas, const sys::Point2d& p,
                                                     const sys::Point2d& q,
                                                     const sys::RebarAltDenseSpacingSpec& notation);

void AnnotateStirrup(sys::QuickDraw* canvas);

} // namespace pellimor
