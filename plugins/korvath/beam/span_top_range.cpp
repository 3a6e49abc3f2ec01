// The range of elevations a span takes up, for the beam's overall top and bottom.
#include <algorithm>
#include <climits>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/floor_queries.h"

namespace korvath {

void BeamSpanModel::AccumulateTopRange(int range[2], int defaultTop, const ZrdFoucs* beam) const
{
    int top = topNote.GetElevation();
    if (top == INT_MAX)
        top = defaultTop;
    else
        top = AddLevels(top, FloorTopElevation(beam != nullptr ? beam->BlockId() : 0));
    if (top != INT_MAX && range[0] < top) range[0] = top;
    const notation::BeamSection section = SpanSectionInForce(*this, beam);
    const int bottom = AddLevels(top, -section.MaxHeight());
    if (bottom < range[1]) range[1] = bottom;
}

} // namespace korvath
