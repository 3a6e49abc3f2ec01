#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

namespace {

// Haunches whose y ranges overlap are one row, ordered by x; rows are ordered by y.
bool CompareRowsThenX(const ZrdSPJY* a, const ZrdSPJY* b) {
    const sys::Bound2d p = a->PieceBounds();
    const sys::Bound2d q = b->PieceBounds();
    if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
    return p.min.y < q.min.y;
}

bool CompareColumnsThenY(const ZrdSPJY* a, const ZrdSPJY* b) {
    const sys::Bound2d p = a->PieceBounds();
    const sys::Bound2d q = b->PieceBounds();
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

} // namespace

void ZrdSPJY::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<ZrdSPJY*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* haunch = dynamic_cast<ZrdSPJY*>(member)) group.push_back(haunch);
    if (group.empty()) group.push_back(this);
    if (group.size() > 1) {
        const sys::Bound2d first = group[0]->PieceBounds();
        const sys::Bound2d second = group[1]->PieceBounds();
        const double dx = std::fabs(first.min.x - second.min.x);
        const double dy = std::fabs(first.min.y - second.min.y);
        // Neither order is strict for haunches in no clear row or column; a stable sort keeps
        // those as they were picked.
        std::stable_sort(group.begin(), group.end(), dy < dx ? CompareRowsThenX : CompareColumnsThenY);
    }
    ui::String counter(pattern);
    for (ZrdSPJY* haunch : group) {
        ui::String text;
        counter.IncrementNumber(&text);
        haunch->number = text;
    }
}

} // namespace korvath
