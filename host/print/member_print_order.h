#pragma once
// The order of members in the printed rebar list: columns, walls, beams, then slab bars by
// their class, every other family first; members ranked alike in natural order of their
// labels (KL2 before KL10).

#include <string>
#include <vector>

#include "tolvek/ui/text/natural_key.h"

namespace host::print {

// By the first character of the display name; slab members by their class name.
int MemberPrintRank(const wchar_t* displayName, const char* className);

// The name of a slab member's bars by the member's class ("板筋" for any other class).
const wchar_t* SlabBarKindName(const char* className);

struct MemberPrintKey {
    int rank;
    sys::NaturalKey label;
};

bool MemberPrintLess(const MemberPrintKey& a, const MemberPrintKey& b);

} // namespace host::print
