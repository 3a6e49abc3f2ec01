// SupportPlanIndex: filing the records into plan cells and the box search.
#include "plugins/korvath/supports/support_plan_index.h"

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

// The cells of a search reach this far beyond its grown box, so that the rounding of the
// growth never drops a record whose box test would hold.
constexpr double kCellMargin = 1.0;

} // namespace

void SupportPlanIndex::Clear() {
    list_ = nullptr;
    count_ = 0;
    grid_.Clear();
}

void SupportPlanIndex::MoveTo(const BeamSupportList& list) {
    if (list_ == nullptr || list.size() != count_) {
        Clear();
        return;
    }
    list_ = &list;
}

void SupportPlanIndex::Build(const BeamSupportList& list) {
    Clear();
    list_ = &list;
    count_ = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const BeamSupport* record = list[i].get();
        // A record without a box meets no search box.
        if (record == nullptr || record->box2d.IsEmpty()) continue;
        grid_.File(static_cast<std::uint32_t>(i), record->box2d);
    }
}

void SupportPlanIndex::Find(const sys::Bound2d& box, double tolerance,
                            std::vector<std::uint32_t>& out) const {
    out.clear();
    if (list_ == nullptr || box.IsEmpty()) return;
    const BeamSupportList& list = *list_;
    // The candidates are gathered into `out` and thinned there: every beam searches several
    // times, and a list of its own per search was one more block each time.
    if (!grid_.Gather(box, std::fabs(tolerance) + kCellMargin, static_cast<std::int64_t>(count_), out)) {
        for (std::size_t i = 0; i < count_; ++i)
            if (list[i] != nullptr) out.push_back(static_cast<std::uint32_t>(i));
    }
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](std::uint32_t number) {
                                 return !list[number]->box2d.IntersectsWithin(box, tolerance);
                             }),
              out.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace korvath
