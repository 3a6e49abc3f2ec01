// Which texts of a selected sheet belong to which section detail: each text goes to the
// nearest detail, after the frames have grown down over the titles under them.
#pragma once

#include <functional>
#include <vector>

#include "plugins/pellimor/library/bar_clusters.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

// The centre of a text's drawn extents in drawing units (the editor measures it).
using TextCentreFunction = std::function<sys::Point2d(const sys::CadText&)>;

// One list of texts per frame, in frame order (possibly empty); texts in their own order.
// Frames grow: down to the centre of a known-kind text whose x lies strictly within the
// nearest frame, then over the insertion point (moved by offset) of each text given to them.
std::vector<std::vector<const sys::CadText*>> DistributeTextsToDetails(
    std::vector<DetailFrame>& frames, const std::vector<const sys::CadText*>& texts,
    const TextCentreFunction& centre, const sys::Matrix44& offset);

} // namespace pellimor
