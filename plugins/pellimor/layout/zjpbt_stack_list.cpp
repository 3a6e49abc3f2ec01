#include "plugins/pellimor/layout/zjpbt_stack_list.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <utility>

#include "plugins/pellimor/rules/column_formulas.h"

namespace pellimor {

namespace {

bool SameStack(const ZjpbtSegmentList& a, const ZjpbtSegmentList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!a[k].SameLayout(b[k])) return false;
    return true;
}

// A top that moved carries the next piece's bottom with it.
void SetTop(ZjpbtSegmentList& stack, std::size_t b, std::int32_t top) {
    stack[b].top = top;
    if (b + 1 < stack.size()) stack[b + 1].bottom = top;
}

int ReadInt(const wchar_t* s) {
    const long v = std::wcstol(s, nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, -2147483647L, 2147483647L));
}

} // namespace

void MergeEqualStacks(std::vector<ZjpbtSegmentList>& lists) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (std::size_t j = i + 1; j < lists.size();) {
            if (!SameStack(lists[i], lists[j])) {
                ++j;
                continue;
            }
            for (std::size_t k = 0; k < lists[i].size(); ++k) {
                auto& into = lists[i][k];
                const auto& from = lists[j][k];
                into.sectionPositions.insert(into.sectionPositions.end(), from.sectionPositions.begin(),
                                             from.sectionPositions.end());
                into.columnIds.insert(into.columnIds.end(), from.columnIds.begin(), from.columnIds.end());
            }
            lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(j)); // j is tested again
        }
    }
}

int LongestStack(const std::vector<ZjpbtSegmentList>& lists) {
    int best = -1;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (best < 0 || lists[i].size() > lists[static_cast<std::size_t>(best)].size()) best = static_cast<int>(i);
    return best;
}

std::vector<std::uint64_t> WriteBackOrder(const std::vector<ZjpbtSegmentList>& lists) {
    std::map<std::uint64_t, std::int32_t> top; // ascending ids, so a stable sort keeps them so
    for (const auto& list : lists)
        for (const auto& s : list)
            for (std::uint64_t id : s.columnIds) top[id] = s.columnTop;
    std::vector<std::pair<std::uint64_t, std::int32_t>> order(top.begin(), top.end());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::uint64_t> ids;
    ids.reserve(order.size());
    for (const auto& p : order) ids.push_back(p.first);
    return ids;
}

bool ApplyZjpbtEdit(std::vector<ZjpbtSegmentList>& stacks, std::size_t self, int tag, const std::wstring& text,
                    const std::function<void(std::size_t)>& modified) {
    if (self >= stacks.size() || tag < 0) return false;
    const std::size_t b = static_cast<std::size_t>(tag / 100);
    const int field = tag % 100;
    ZjpbtSegmentList& stack = stacks[self];
    if (b >= stack.size()) return false;
    const bool toAll = !text.empty() && text[0] == L'=';
    const int n = ReadInt(text.c_str() + (toAll ? 1 : 0));
    auto touch = [&](std::size_t i) {
        if (modified) modified(i);
    };
    Zjpbt_Segment& seg = stack[b];
    switch (field) {
    case kZjpbtTopExtension:
        if (!toAll) {
            touch(self);
            SetTop(stack, b, seg.columnTop + n);
        } else {
            const std::int32_t t = seg.top, ct = seg.columnTop;
            for (std::size_t i = 0; i < stacks.size(); ++i)
                for (std::size_t k = 0; k < stacks[i].size(); ++k)
                    if (stacks[i][k].top == t && stacks[i][k].columnTop == ct) {
                        touch(i);
                        SetTop(stacks[i], k, stacks[i][k].columnTop + n);
                        break;
                    }
        }
        return true;
    case kZjpbtLap:
        touch(self);
        seg.lapLength = n;
        return true;
    case kZjpbtLength:
        if (!toAll) {
            touch(self);
            SetTop(stack, b, seg.bottom + n - seg.lapLength);
        } else {
            const std::int32_t t = seg.top, bo = seg.bottom, lap = seg.lapLength;
            for (std::size_t i = 0; i < stacks.size(); ++i)
                for (std::size_t k = 0; k < stacks[i].size(); ++k) {
                    const auto& s = stacks[i][k];
                    if (s.top == t && s.bottom == bo && s.lapLength == lap) {
                        touch(i);
                        SetTop(stacks[i], k, s.bottom + n - s.lapLength);
                        break;
                    }
                }
        }
        return true;
    case kZjpbtTopHook:
    case kZjpbtBottomHook: {
        touch(self);
        int& hook = field == kZjpbtTopHook ? seg.topHook : seg.bottomHook;
        // A negative entry turns the hook round; the length is always the magnitude. A hook of
        // 0 has no direction of its own, so it points the positive way.
        int sign = hook < 0 ? -1 : 1;
        if (n < 0) sign = -sign;
        hook = sign * (n < 0 ? -n : n);
        return true;
    }
    default:
        return false;
    }
}

std::int32_t ZjpbtShownLength(const Zjpbt_Segment& s, std::int32_t unit, std::int32_t threshold) {
    return RoundToModulus(unit, threshold, s.top - s.bottom + s.lapLength);
}

std::wstring ZjpbtFloorLabel(const std::wstring& name) {
    constexpr std::size_t kRoom = 19;
    return name.size() > kRoom ? name.substr(0, kRoom) : name;
}

} // namespace pellimor
