// 逐个布置 / 批量布置 of support top bars (盖筋): every drawn top-bar line picked from the drawing
// becomes one ZGJSteel group laid along the slab edge it crosses, its ends read from the numbers
// beside it; groups placed earlier in the same place are replaced. In measure mode (逐个布置) the
// range of each group is picked by hand and, with 连续, further groups copy the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/gravik/placement/top_bar_ends.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class BlockTable;
class Database;
class Editor;
class Transaction;
struct Matrix44;
} // namespace sys

namespace gravik {

class ZSteel;

// A drawing text as the command keeps it: its content, its insertion point and the centre of its
// drawn extents in floor coordinates, and its rotation.
struct TopBarText {
    std::wstring text;
    sys::Point2d position;
    sys::Point2d centre;
    double rotation = 0;
};

// One drawn top-bar line and the texts found along it.
struct SupportLineRecord {
    sys::Point2d start, end;
    double angle = 0; // atan2 of end − start
    std::vector<TopBarText> texts;
};

// A slab edge as a range end pair, ordered.
using SlabEdge = std::pair<sys::Point2d, sys::Point2d>;

// The slabs of the current layer: their edges, outlines and thicknesses, indexed alike.
struct TopBarSlabs {
    std::vector<std::vector<SlabEdge>> edges;
    std::vector<SupportOutline> outlines;
    std::vector<std::int32_t> thicknesses;
};

// The command, one transaction per pass; passes until a selection brings no line.
void PlaceTopBarsBatch();

// Angles folded to a half turn before they are compared (within 0.1); negative angles are first
// taken to [0, 2π).
bool AnglesParallel(double a, double b);

// The lines and texts of one box selection on the top-bar layers; false when the selection was
// not made.
bool PickTopBarDrawing(sys::Editor& editor, std::vector<SupportLineRecord>& records);

// Each text, taken from the last, belongs to the first line it lies within 650 of (its extents'
// centre) and runs parallel to.
void AssignTextsToLines(std::vector<SupportLineRecord>& records, std::vector<TopBarText> texts);

// The slabs of the current layer on the floor.
TopBarSlabs CollectTopBarSlabs(sys::Database& db, sys::BlockTable& floor, std::int64_t layer);

// 1 (start) or 3 (end) when some outline holds the point, with its index, else 0.
int ClassifyLineEnd(const std::vector<SupportOutline>& outlines, const sys::Point2d& p, int& slab, bool isStart);

// The end type of a line: 0, 1, 2, 3, or 21 / 22 for a middle support whose start / end stops at
// a slab edge.
TopBarEndType LineEndType(const std::vector<SupportOutline>& outlines, const sys::Point2d& h, const sys::Point2d& m,
                          int& startSlab, int& endSlab);

// The crossed support edge's stretch between slab corners (none when it finds none) and the
// crossings along the line, sorted.
void FindCrossedSlabEdges(std::size_t k, const std::vector<SupportLineRecord>& records,
                          const std::vector<std::vector<SlabEdge>>& edges, std::optional<SlabEdge>& range,
                          std::vector<sys::Point2d>& crossings, TopBarEndType type);

// The numbers beside the line (dimension texts), a spec written beside it, and with 拾取图层,应用配筋
// a label of the floor's rebar table.
void ReadTopBarTexts(const SupportLineRecord& record, const sys::Point2d& h, std::wstring& notation,
                     std::vector<LengthMark>& marks);

// Erases the layer's support top bars whose representative bar, 5 in from each end, lies strictly
// inside one of the rectangles.
void EraseCoveredTopBars(sys::BlockTable& floor, sys::Transaction& transaction, sys::Database& db,
                         const std::vector<std::vector<sys::Point2d>>& rectangles, std::int64_t layer);

// The group's layout rectangle: first bar start, first bar end, last bar end, last bar start.
std::vector<sys::Point2d> LayoutRectangle(const ZSteel& group);

// 连续 in measure mode: groups like the first over ranges picked along its support, one
// transaction each, until a pick is cancelled.
void ContinueTopBar(const ZSteel& first);

} // namespace gravik
