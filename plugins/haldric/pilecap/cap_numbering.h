// Numbering a selection of caps of one class by a name pattern in the plan order of their
// boxes of key 2: by rows, or by columns when the first two caps' anchors lie further apart
// in y than in x.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/plan_order_numbering.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace haldric {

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
    bool rows = true;
    if (caps.size() > 1) {
        const sys::Point2d delta = anchor(*caps[1]) - anchor(*caps[0]);
        rows = !(std::fabs(delta.y) > std::fabs(delta.x));
    }
    sys::NumberInPlanOrder(caps, rows, pattern, box, [](Cap& cap) -> std::wstring& { return cap.number; });
}

} // namespace haldric
