// Automatic placement (自动放置) on the host: the names of a box selection of the current
// floor's imported drawing become columns of the details they name, all in one
// transaction, each fitted onto the outline drawn next to its name and tested against the
// columns already on the floor.
#pragma once

#include <vector>

#include "plugins/pellimor/library/placement_lookup.h"

namespace sys {
class CadEntity;
class Database;
class Editor;
} // namespace sys

namespace pellimor {

class DataListEx;

// details: the library list of the panel's building; floor: the range the panel remembered;
// firstHighStub: the panel's "起始桩" for the bars of the new columns. A selection holding
// anything replaces the results, and empties the tree; an empty one keeps them. Whenever
// names are left in the results the tree is shown. Answers the number of columns added.
int AutoPlaceColumns(const DataListEx& details, const FloorRange& floor, const std::vector<sys::CadEntity*>& selection,
                     sys::Database& database, sys::Editor& editor, PlacementResults& results,
                     bool firstHighStub = true, const ResultsTreeCalls& tree = {});

} // namespace pellimor
