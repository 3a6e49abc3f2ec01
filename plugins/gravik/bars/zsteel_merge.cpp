// Merging two adjacent slab bar groups into one.
#include <cmath>

#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace gravik {

namespace {

// MergeRebar stretches this group over one neighbour and erases that neighbour. The two must have
// parallel edges on all sides and the same formatted spec, and they must touch across the bars
// within one spacing. This group then takes the neighbour's outer edge, is laid out again and
// forgets the bars of its old region.
bool SameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    wchar_t ta[40] = {}, tb[40] = {};
    a.Format(ta, true);
    b.Format(tb, true);
    return std::wstring(ta) == tb;
}

} // namespace

void ZSteel::MergeRebar(sys::Transaction* transaction, const std::uint64_t* handles, int count, const sys::Bound3d&,
                        const wchar_t*) {
    if (count <= 0) return;
    // The handles name the other groups only, so one handle together with this group makes the two
    // that the prompt speaks of.
    if (count != 1) {
        sys::ShowHostPrompt(L"!要栏选相邻的2组钢筋，当前所选不是2组");
        return;
    }
    if (transaction == nullptr || handles == nullptr) return;
    sys::HandledObject* object = transaction->GetObject(handles[0], true);
    auto* other = dynamic_cast<ZSteel*>(object);
    bool merged = false;
    // The edge directions from the corners themselves: a group read from a record has not
    // necessarily laid itself out yet.
    const auto parallel = [](sys::Point2d a, sys::Point2d b, sys::Point2d c, sys::Point2d d) {
        return SameOrOppositeDirection(b.Subtract(a).Normalized(), d.Subtract(c).Normalized(), 0.01f);
    };
    if (other != nullptr && other != this && parallel(firstStart, firstEnd, other->firstStart, other->firstEnd) &&
        parallel(firstStart, lastStart, other->firstStart, other->lastStart) &&
        parallel(firstEnd, lastEnd, other->firstEnd, other->lastEnd) && SameSpec(spec, other->spec)) {
        const double s = spec.Spacing();
        // Both ends of the facing edges must be closer than one spacing: at 200 a gap of 150
        // merges and a gap of 200 does not. The second test covers a neighbour on the other side.
        if ((lastStart - other->firstStart).Length() < s && (lastEnd - other->firstEnd).Length() < s) {
            lastStart = other->lastStart;
            lastEnd = other->lastEnd;
            merged = true;
        } else if ((other->lastStart - firstStart).Length() < s && (other->lastEnd - firstEnd).Length() < s) {
            firstStart = other->firstStart;
            firstEnd = other->firstEnd;
            merged = true;
        }
    }
    if (!merged) {
        sys::ShowHostPrompt(L"!要规格、方向相同的相邻钢筋");
        return;
    }
    // The layout is derived from the corners, so it follows their change; the flag keeps this
    // group's start distance.
    Relayout(1);
    rebarIds.clear();
    runs.clear();
    const bool uneven =
        std::fabs((firstEnd - firstStart).Length() - (lastEnd - lastStart).Length()) > 5.0;
    // An even group keeps its pieces; once the edges differ by more than 5 mm, one list no longer
    // fits the bars.
    if (uneven && !segments1.empty()) {
        segments1.clear();
        segments2.clear();
    }
    other->SetErased();
}

} // namespace gravik
