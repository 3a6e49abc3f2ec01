// Numbering a selection of caps of one class by a name pattern: by rows, or by columns when
// the first two caps' anchors lie further apart in y than in x; within a row (column) by the
// plan boxes of key 2. An insertion sort, so caps in no clear row or column keep the order
// they were picked in.
#pragma once

#include <cmath>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/text_string.h"

namespace haldric {

// Caps whose ranges across the order overlap (touching excluded) are one row (or column).
bool NumberedBefore(const sys::Bound2d& p, const sys::Bound2d& q, bool rows);

// anchor(cap) gives the point that decides rows or columns (its position or first vertex).
template <class Cap, class Anchor>
void NumberCaps(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern, Anchor anchor) {
    if (pattern == nullptr) return;
    std::vector<Cap*> caps;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&Cap::ClassDesc)) caps.push_back(static_cast<Cap*>(member));
    if (caps.empty()) return;
    const auto box = [](const Cap* cap) {
        sys::Bound2d b;
        cap->GetProperty(2, &b);
        return b;
    };
    if (caps.size() > 1) {
        const sys::Point2d delta = anchor(*caps[1]) - anchor(*caps[0]);
        const bool rows = !(std::fabs(delta.y) > std::fabs(delta.x));
        for (std::size_t i = 1; i < caps.size(); ++i) {
            Cap* cap = caps[i];
            const sys::Bound2d b = box(cap);
            std::size_t j = i;
            for (; j > 0 && NumberedBefore(b, box(caps[j - 1]), rows); --j) caps[j] = caps[j - 1];
            caps[j] = cap;
        }
    }
    ui::String counter(pattern);
    for (Cap* cap : caps) {
        ui::String name;
        counter.IncrementNumber(&name);
        cap->number = name;
    }
}

} // namespace haldric
