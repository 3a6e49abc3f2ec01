// The grouped bar's rebar-list sketch, partition cut and list edits.
//
// Placeholder bodies: the sketch and the list edits are built on top of the bar item
// editing operations and replace these. Until then the host's list shows no sketch and
// refuses edits.
#include "plugins/korvath/bars/zrd_group_rebar.h"

namespace korvath {

void ZrdGroupRebar::DescribeShape(Perform*, int, int) const
{
}

bool ZrdGroupRebar::ApplyListEdit(int, const wchar_t*)
{
    return false;
}

bool ZrdGroupRebar::CutToPartition(const sys::PartitionObj&, ZrdGroupRebar&) const
{
    return false;
}

bool ZrdGroupRebar::EndLengthWord(int, std::uint64_t* out) const
{
    if (out != nullptr) *out = 0;
    return false;
}

int ZrdGroupRebar::FirstLineLength() const
{
    return 0;
}

void ZrdGroupRebar::ExtendLineEnds(double, std::vector<RebarShapeEdit>&)
{
}

} // namespace korvath
