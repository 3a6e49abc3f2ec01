// Automatic placement over a box of the imported drawing: every column name in it is looked
// up in the library, the drawn outline next to it (below its leader when it has one) is
// matched to the detail's, and a column is placed there. What the names left behind goes
// into the panel's results. The host's side (the transaction, building and settling the
// column) comes in through the steps, so the run itself needs no document.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/library/outline_matching.h"
#include "plugins/pellimor/library/placement_lookup.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {
class CadPolyline;
class CadText;
} // namespace sys

namespace pellimor {

class ZhuDaYang;

enum class PlaceOutcome {
    kNotFitted,    // the detail's outline could not be laid onto the corners
    kOverlapping,  // fitted, but it overlaps a column of the floor: dropped silently
    kPlaced,
};

struct AutoPlaceSteps {
    // The detail a name stands for, or null.
    std::function<const ZhuDaYang*(const std::wstring& name)> findDetail;
    // The name's extents as drawn, through the drawing offset.
    std::function<sys::Bound2d(const sys::CadText& name)> measureName;
    // Closed outlines pieced together from loose strokes, in the strokes' own drawing units;
    // none when not given.
    std::function<std::vector<std::unique_ptr<sys::CadPolyline>>(const std::vector<const sys::CadEntity*>& strokes)>
        closeStrokes;
    // Builds the column from the detail on the corners, settles it and adds it.
    std::function<PlaceOutcome(const ZhuDaYang& detail, std::vector<sys::Point2d>& corners)> placeColumn;
};

// One run over the sorted selection; answers the number of columns placed. The results are
// appended to (the caller clears them first when the selection holds anything).
int AutoPlaceNames(const AutoPlaceSelection& selection, const sys::Matrix44& offset, const AutoPlaceSteps& steps,
                   PlacementResults& results);

} // namespace pellimor
