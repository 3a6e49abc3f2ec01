// Exploding a slab bar group into two groups of its bars.
#include <cmath>
#include <memory>
#include <string>

#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace gravik {

// Divides the group across its layout: this group keeps the first n bars and a clone takes the
// rest. Both get the dividing edge as a common border and are then laid out again, and the clone
// joins the current floor if the transaction accepts it.
void ZSteel::ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d&, const wchar_t* text) {
    if (transaction == nullptr) return;
    sys::Database* db = OpenDatabase();
    auto* floor = db != nullptr ? dynamic_cast<sys::BlockTable*>(transaction->GetObject(db->CurrentFloorId(), true))
                                : nullptr;
    if (floor == nullptr || barCount < 2) return;
    int n = 0;
    if (text != nullptr && IsIntegerText(text)) n = ParseIntegerText(text);
    // Missing or unusable numbers fall back to half, with the odd bar staying here: 7 bars give 4,
    // 8 give 4.
    if (n >= barCount || n < 1) n = static_cast<int>(barCount / 2.0 + 0.501);

    std::unique_ptr<ZSteel> copy(static_cast<ZSteel*>(Clone(nullptr)));
    if (copy == nullptr) return;
    for (ZSteel* g : {this, copy.get()}) {
        g->runs.clear();
        g->rebarIds.clear();
    }
    double k1 = 1, k2 = 1;
    const bool uneven = std::fabs((firstEnd - firstStart).Length() - (lastEnd - lastStart).Length()) > 5.0;
    if (uneven && layoutWidth > 0) {
        // Turns a distance across the layout into one along a slanted edge: an edge of 2500 over a
        // width of 2000 gives 1.25.
        k1 = (lastStart - firstStart).Length() / layoutWidth;
        k2 = (lastEnd - firstEnd).Length() / layoutWidth;
        if (!segments1.empty())
            for (ZSteel* g : {this, copy.get()}) {
                g->segments1.clear();
                g->segments2.clear();
            }
    }
    // Midway between bars n and n + 1: with start distance 50, spacing 200 and n = 3 it is 550,
    // between 450 and 650.
    const double offset = startDistance + spec.Spacing() * (n - 0.5);
    // Both points are computed before lastStart and lastEnd are overwritten, since they depend on
    // the old edge.
    const sys::Point2d a = firstStart + (lastStart - firstStart).Normalized() * (offset * k1);
    const sys::Point2d b = firstEnd + (lastEnd - firstEnd).Normalized() * (offset * k2);
    lastStart = a;
    lastEnd = b;
    copy->firstStart = a;
    copy->firstEnd = b;
    copy->Relayout(1);
    Relayout(1);
    if (transaction->AddObject(copy.get()) != 0) floor->AppendEntity(copy.get());
}

} // namespace gravik
