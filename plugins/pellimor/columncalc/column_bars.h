// The longitudinal bars of a column on one floor: each bar of the section either continues a
// bar of the column below (cranked from its top) or gets a dowel; its lower joint sits at the
// connection schematic's stub height and its top runs on to the joint of the bar above. The
// decisions go into ColumnBarPlans, from which the bar entities are made. Lengths in mm.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/column_rebar_ids.h"
#include "plugins/pellimor/column/columns_of_floor.h"
#include "plugins/pellimor/column/column_zones.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Transaction;
}

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;
class DianJin_Base;

// One section bar taken into the planning.
struct ColumnBarSource {
    const CZhuGouJian* column = nullptr;
    const DianJin_Base* bar = nullptr;
    double radius = 0; // the 连通长度 value of a column below
    std::int32_t side = -1; // 0 below, 1 this column, 2 above
};

// A run of a bar below that is to end at a new top; the lower column is rebuilt with it.
struct LowerBarRealignment {
    std::uint64_t column = 0;
    std::uint64_t bar = 0;
    int run = 0;
    double top = 0;
};

// The column's 连通长度 value: the setting evaluated with H = its top deduction, whole mm,
// 0 when it does not evaluate.
double ColumnThroughLength(const CZhuGouJian& column);

void BuildColumnBars(const CZhuGouJian& column, sys::Transaction* transaction,
                     std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, double radius, int stamp);
// One plan per section bar in section order. The runs of the columns below whose tops are to
// move, in ascending column handle order, go to realigned (when given); with a transaction
// those columns are rebuilt with them.
void PlanColumnBars(const CZhuGouJian& column, sys::Transaction* transaction, std::vector<ColumnBarPlan>& plans,
                    double radius, int stamp, std::vector<LowerBarRealignment>* realigned = nullptr);
// Each listed column's bars rebuilt from copies of their runs, one run a bar, the realigned
// runs with their new tops, and handed to the connection pass.
void RefreshLowerColumns(const std::vector<LowerBarRealignment>& realigned, sys::Transaction* transaction);
void InitBarPlan(ColumnBarPlan& plan, const ColumnBarSource& source, int n);
int MatchBarBelow(const std::vector<ColumnBarSource>& sources, int i);
int MatchBarAbove(const std::vector<ColumnBarSource>& sources, double radius, int i);
void LinkBarBelow(ColumnBarPlan& plan, const CZhuGouJian& column, int lower, const std::vector<ColumnBarSource>& sources,
                  std::vector<LowerBarRealignment>& refresh, sys::Transaction* transaction = nullptr);
void LinkBarAbove(ColumnBarPlan& plan, const CZhuGouJian& column, const std::vector<sys::PolyVertex>& outline,
                  int upper, const std::vector<ColumnBarSource>& sources, sys::Transaction* transaction = nullptr);
// The first body bar of the column with a run within 5 mm² (squared) of the section position;
// with a transaction the bars as its work sees them.
const CZhuJin_GangJin* FindColumnBarAt(const CZhuGouJian& column, const sys::Point2d& position, int* index,
                                       sys::Transaction* transaction = nullptr);
// The levels where the lap joints of the bars begin, ascending, each once.
void CollectLapStartLevels(const std::vector<const CZhuJin_GangJin*>& bars, std::vector<std::int32_t>& levels,
                           std::int32_t bottomOffset, std::int32_t height, std::int32_t nodeDepth, bool addBottom);

// The lap-splice zones of the lapped bars: from each start level up by the bar's joint length,
// each once, by their bottoms.
std::vector<ColumnZone> CollectLapZones(const std::vector<const CZhuJin_GangJin*>& bars, std::int32_t bottomOffset,
                                        std::int32_t height, std::int32_t nodeDepth);

} // namespace pellimor
