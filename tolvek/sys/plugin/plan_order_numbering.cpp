#include "tolvek/sys/plugin/plan_order_numbering.h"

#include <cmath>
#include <numeric>

#include "tolvek/ui/text/text_string.h"

namespace sys {

bool PlanOrderBefore(const Bound2d& p, const Bound2d& q, bool rows) {
    if (rows) {
        if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
        return p.min.y < q.min.y;
    }
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

bool FirstTwoNumberByRows(const Bound2d& first, const Bound2d& second) {
    return std::fabs(first.min.x - second.min.x) > std::fabs(first.min.y - second.min.y);
}

std::vector<std::size_t> PlanOrder(const std::vector<Bound2d>& boxes, bool rows) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::size_t item = order[i];
        std::size_t j = i;
        for (; j > 0 && PlanOrderBefore(boxes[item], boxes[order[j - 1]], rows); --j) order[j] = order[j - 1];
        order[j] = item;
    }
    return order;
}

std::vector<std::wstring> PatternNames(const wchar_t* pattern, std::size_t count) {
    ui::String counter(pattern != nullptr ? pattern : L"");
    std::vector<std::wstring> names;
    names.reserve(count);
    while (names.size() < count) {
        ui::String name;
        counter.IncrementNumber(&name);
        names.push_back(name);
    }
    return names;
}

} // namespace sys
