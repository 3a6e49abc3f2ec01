// The confirm of the in-place detail edit: an edited column detail goes back into the column
// stored in the project, and the column's longitudinal bars and stirrups are made anew when
// what decides them has changed (a new name alone is written and rebuilds nothing). All of
// it happens in one transaction of the open database.
#pragma once

#include <cstdint>

namespace pellimor {

class CZhuGouJian;
class ZhuDaYang;

struct DetailWriteBack {
    bool written = false;         // the stored column took the edited one
    bool barsRebuilt = false;
    bool stirrupsRebuilt = false;
};

// edited: the copy the window was opened on; it takes the section made from the detail (and,
// when it stands turned by quarter turns or mirrored, loses that turn: the detail was drawn
// already turned). handle: the stored column. Nothing is written when the database, its
// transaction or the stored column is missing; the transaction is committed otherwise.
DetailWriteBack WriteColumnDetailBack(const ZhuDaYang& detail, CZhuGouJian& edited, std::uint64_t handle);

} // namespace pellimor
