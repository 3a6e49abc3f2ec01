// The per-row merge state of the beam rebar editor: identical bars of a merged row are one
// bar item with several lines; in an unmerged row every bar is an item of its own.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/editor/merge_groups.h"

namespace korvath {

class QuickRebarRowShape;
class ZrdFoucs;

// What the merge test compares of a row. The beam's merge state of the row's category is
// taken only when a beam is given (the 合并 tool); the merge state's own step gives none.
MergeRowTraits MergeTraitsOf(const QuickRebarRowShape& row, const ZrdFoucs* beam);

// New bar shapes, each the item of a bar with the lines of every later bar of position code
// below 5 that its merge test accepts appended; a bar another one took makes none. The
// shapes given stay as they were.
std::vector<std::unique_ptr<QuickRebarRowShape>> MergeBarItems(const std::vector<QuickRebarRowShape*>& bars);

} // namespace korvath
