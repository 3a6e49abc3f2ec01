// Settling the new columns of one placement run on the current floor before each is added:
// refused when it overlaps a column of the floor, else its bottom and top set from what it
// stands on and what caps it, its section edges ordered from the lowest-left one as it stands
// on the plan, and its bars laid out from the first stub chosen in the placement panel.
#pragma once

#include <cstdint>

#include "plugins/pellimor/library/column_supports.h"
#include "plugins/pellimor/library/floor_column_index.h"

namespace sys {
class PathFactory;
}

namespace pellimor {

class CZhuGouJian;

class FloorSettling {
public:
    // Reads the floor's columns and supports once; the host's path factory does the overlap
    // test (without one nothing counts as overlapping).
    FloorSettling(std::uint64_t floorId, bool firstHighStub);

    // True: the column overlaps a column of the floor, or one placed in this run, by more than
    // 10 mm² and must not be added; it is left as it was. False: it was settled.
    bool SettleOnFloor(CZhuGouJian& column) const;
    // A settled column that joined the floor; later ones are tested against it too.
    void Placed(const CZhuGouJian& column) { columns_.Add(column); }

private:
    FloorColumnIndex columns_;
    ColumnSupports supports_;
    sys::PathFactory* paths_ = nullptr;
    bool firstHighStub_;
};

} // namespace pellimor
