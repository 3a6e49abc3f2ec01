// 拾取布置 from the imported drawing: the support lines of a slab (its beams' or walls' edge
// lines) box-selected with the bar notation beside them give the range, the support widths at
// both ends and, with two crossing sets of lines, a second direction.
#pragma once

#include <array>
#include <vector>

#include "plugins/gravik/placement/bar_range.h"
#include "plugins/gravik/placement/bar_range_scan.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {
class Document;
} // namespace sys

namespace gravik {

class Gravik;
struct PickedText;

// Nothing usable, one direction, two directions, one direction drawn as both faces of each
// support.
enum SupportLineMode { kNoSupportLines = 0, kOneWay = 1, kTwoWay = 2, kBothFaces = 3 };

// The command: picks lines and notation, places the groups in one transaction and starts again
// until a pick gives nothing usable.
void SupportLinePlacement();

// The picked lines sorted into the two directions, the texts kept; with texts the panel's X/Y
// notations are read from them.
int PickSupportLines(sys::Document& document, std::vector<PickedText>& texts, std::vector<sys::Line2d>& first,
                     std::vector<sys::Line2d>& second);

// The last slab of the current layer on the current floor (null without one) and its openings
// with a vertex strictly inside the range, each once.
const Gravik* CollectOpeningsInRange(const BarRange& range, std::vector<OpeningRing>& openings);

// Point 1 → 3, 3 → 4, 4 → 2, 2 → 1, and the midpoint of points 1 and 2.
std::vector<sys::Segment2d> RangeEdges(const BarRange& range, sys::Point2d& firstBarMiddle);

} // namespace gravik
