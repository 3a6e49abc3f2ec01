// The cross-floor links of a wall's vertical bars: each bar point names the bar entity that
// continues it above (a dowel: the ordinary bar of its own wall it stands under) and the one
// below it, so that the drawing, the rebar list and the merging can follow a bar through the
// floors. Links are handles; the bars of other walls are only read.
#pragma once

#include <vector>

namespace sys {
class Transaction;
}

namespace durvane {

class CQiangGouJian;
class CQiang_LiJin;

// The wall's bars are the given ones (changed in place) and those of its committed list (read
// through the database, changed through the transaction's writable copy when there is one).
// upper: the wall's dowels are linked to its own ordinary bars; else the ordinary bars to the
// ordinary bars of the walls above. Bars whose top ends under an opening of the wall are left.
void LinkBarsAcrossFloors(CQiangGouJian& wall, const std::vector<CQiang_LiJin*>& given, bool upper,
                          sys::Transaction* transaction);
// Without the upper flag only: the ordinary bars are linked to the ordinary bars of the walls
// below that continue into them (those whose top ends under an opening are no partner).
void LinkBarEndsAcrossFloors(CQiangGouJian& wall, const std::vector<CQiang_LiJin*>& given, bool upper,
                             sys::Transaction* transaction);

// The partners of the wall's committed bars in the walls above and below are made to name
// them back: the bar above that a bar's upper link names takes it as the lower link of its
// record standing on it (at its offset point), the bar below that a lower link names takes it
// as the upper link of its record under it. Bars of the wall itself are left (its dowels and
// ordinary bars link each other through the passes above).
void LinkPartnersBack(const CQiangGouJian& wall, sys::Transaction* transaction);

} // namespace durvane
