// Renumbering a bar row's plan views after an edit tool changed the row.
#pragma once

#include <span>

namespace korvath {

class QuickRebarFuShiShape;
class QuickRebarShape;

// Points the plan views, in list order, at the row's bars 0, 1, 2 ... and rebuilds each: how
// an edit tool renumbers a row's views after it took bars out of the row or moved views to
// a new row. Null entries are skipped but keep their place in the numbering.
void RebindPlanViews(QuickRebarShape& row, std::span<QuickRebarFuShiShape* const> planViews);

} // namespace korvath
