// The two ends of a column's longitudinal bars, bar by bar: at the base what the column
// stands on and from it the dowel's straight depth, bottom bend and bend direction; at the
// top the end under a roof and the anchorage of construction columns into the beam or column
// above; and the foundation depth under a column from its new bars. Each writes the fields
// of the bar's plan; lengths in mm.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;
struct ColumnBarPlan;

// Support kinds: 0 nothing found, 1 foundation, 2 beam, 3 column or wall below.
struct ColumnSupport {
    sys::HandledObject* member = nullptr;
    int kind = 0;
    int seismic = 0;
    int concrete = 0;
    int depth = 0; // foundation: down to the level the dowel reaches; beam: its height
};

// Finds what the bar stands on (own floor, then the floor below) and sets dowelDepth and
// dowelBend.
ColumnSupport ResolveColumnBase(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp);
// Sets bendDirection from the section outline and clears dowelBendFits when the bend would
// end outside the supporting member.
void SetBarBendDirection(const CZhuGouJian& column, ColumnBarPlan& plan, const std::vector<sys::PolyVertex>& outline,
                         const sys::HandledObject* support);
// Lowers topExtension to a roof over the bar; a bar whose top falls within its lower joint
// zone ends there and makes no body.
void ClipBarsToRoof(ColumnBarPlan& plan, const CZhuGouJian& column,
                    const std::vector<sys::HandledObject*>& roofsHere,
                    const std::vector<std::vector<sys::PolyVertex>>& outlinesHere,
                    const std::vector<sys::HandledObject*>& roofsAbove,
                    const std::vector<std::vector<sys::PolyVertex>>& outlinesAbove);
// The top piece of a bar of a 构造柱(二次) into the beam or column above.
void AnchorSecondaryColumnTop(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp);
// The top anchorage of a bar of a 构造柱(一次) with no bar above.
void AnchorCastColumnTop(ColumnBarPlan& plan, const CZhuGouJian& column, int stamp);
// The foundation depth under the column from its new bars (in: the section's footing
// thickness); answers 0 with no dowel, 1 with dowels under fewer than half the bars, else 2.
int EstimateFoundationDepth(const std::vector<const CZhuJin_GangJin*>& bars, int& depth);

} // namespace pellimor
