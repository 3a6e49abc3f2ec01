// The run shared by the placement panel's three commands: by list (a detail chosen in the
// panel), by name (a column name picked in the imported drawing) and automatic (a box
// over the imported drawing). Runs on the document's command thread.
#pragma once

#include "plugins/pellimor/library/placement_lookup.h"

namespace pellimor {

class DataListEx;
class ZhuDaYang;

enum class PlacementMode { kByList = 0, kByName = 1, kAutomatic = 2 };

struct PlacementRequest {
    PlacementMode mode = PlacementMode::kByList;
    const DataListEx* details = nullptr; // the library list of the panel's building
    const ZhuDaYang* detail = nullptr;   // kept from one request to the next
    // The panel's "起始桩": the first bar of each new column takes the high stub ("高桩").
    bool firstHighStub = true;
    ResultsTreeCalls resultsTree;
};

// Answers the number of columns added to the current floor; the detail picked by name stays
// in the request, and an automatic placement's left-over names go into results.
int RunPlacement(PlacementRequest& request, const FloorRange& floor, PlacementResults& results);

} // namespace pellimor
