#include "plugins/pellimor/layout/zjpbt_stack_list.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

bool SameStack(const ZjpbtSegmentList& a, const ZjpbtSegmentList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!a[k].SameLayout(b[k])) return false;
    return true;
}

// A top that moved carries the next piece's bottom with it; a top beyond what the level holds
// moves nothing.
void SetTop(ZjpbtSegmentList& stack, std::size_t b, std::int64_t top) {
    if (top < INT32_MIN || top > INT32_MAX) return;
    stack[b].top = static_cast<std::int32_t>(top);
    if (b + 1 < stack.size()) stack[b + 1].bottom = static_cast<std::int32_t>(top);
}

std::size_t LayoutHash(const ZjpbtSegmentList& list) {
    std::size_t h = list.size();
    auto mix = [&h](long long v) { h ^= std::hash<long long>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (const auto& s : list) {
        mix(s.bar.grade | (s.bar.diameter << 8) | (s.dowel ? 1 << 16 : 0));
        for (long long v : {s.bottom, s.top, s.columnBottom, s.columnTop}) mix(v);
        for (long long v : {s.bottomHook, s.topHook, s.jointKind, s.lapLength}) mix(v);
    }
    return h;
}

// The pass reads each list's pieces and, when it merges, their id and position arrays: three
// dependent reads from memory on a large pick. The pieces of the list kLookAhead * 2 on are
// asked for first, and that of the list kLookAhead on, whose pieces have come in by then, has
// its arrays asked for, so that the loop finds both in the cache.
constexpr std::size_t kLookAhead = 8;

void PrefetchPieces(const ZjpbtSegmentList& list) {
    const char* const begin = reinterpret_cast<const char*>(list.data());
    const char* const end = reinterpret_cast<const char*>(list.data() + list.size());
    for (const char* line = begin; line < end; line += 64) __builtin_prefetch(line);
}

void PrefetchArrays(const ZjpbtSegmentList& list) {
    for (const Zjpbt_Segment& s : list) {
        __builtin_prefetch(s.columnIds.data());
        __builtin_prefetch(s.sectionPositions.data());
    }
}

// What the write-back order reads of a stack: every line of its pieces' id arrays.
void PrefetchIds(const ZjpbtSegmentList& list) {
    for (const Zjpbt_Segment& s : list) {
        const char* const begin = reinterpret_cast<const char*>(s.columnIds.data());
        const char* const end = reinterpret_cast<const char*>(s.columnIds.data() + s.columnIds.size());
        for (const char* line = begin; line < end; line += 64)
            __builtin_prefetch(line);
    }
}

} // namespace

void MergeEqualStacks(std::vector<ZjpbtSegmentList>& lists) {
    // Equality of stacks is transitive, so every list joins the first list equal to it; the
    // groups are found by a hash of the layout instead of comparing every pair, and merged
    // lists are dropped at the end so the survivors keep their order.
    std::unordered_map<std::size_t, std::vector<std::size_t>> firsts;
    std::vector<char> merged(lists.size(), 0);
    for (std::size_t j = 0; j < lists.size(); ++j) {
        if (j + 2 * kLookAhead < lists.size()) PrefetchPieces(lists[j + 2 * kLookAhead]);
        if (j + kLookAhead < lists.size()) PrefetchArrays(lists[j + kLookAhead]);
        auto& candidates = firsts[LayoutHash(lists[j])];
        std::size_t i = j;
        for (std::size_t c : candidates)
            if (SameStack(lists[c], lists[j])) {
                i = c;
                break;
            }
        if (i == j) {
            candidates.push_back(j);
            continue;
        }
        for (std::size_t k = 0; k < lists[i].size(); ++k) {
            auto& into = lists[i][k];
            const auto& from = lists[j][k];
            into.sectionPositions.insert(into.sectionPositions.end(), from.sectionPositions.begin(),
                                         from.sectionPositions.end());
            into.columnIds.insert(into.columnIds.end(), from.columnIds.begin(), from.columnIds.end());
        }
        merged[j] = 1;
        // Freed while it is at hand: a pass of its own over hundreds of thousands of pieces read
        // them all from memory again.
        ZjpbtSegmentList().swap(lists[j]);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!merged[i]) {
            if (kept != i) lists[kept] = std::move(lists[i]);
            ++kept;
        }
    lists.resize(kept);
}

int LongestStack(const std::vector<ZjpbtSegmentList>& lists) {
    int best = -1;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (best < 0 || lists[i].size() > lists[static_cast<std::size_t>(best)].size()) best = static_cast<int>(i);
    return best;
}

std::vector<std::uint64_t> WriteBackOrder(const std::vector<ZjpbtSegmentList>& lists) {
    // The last top each id is named with, hashed: a merged stack names its columns once per
    // piece and bar line, and an ordered map's lookups grew with the picked columns.
    std::unordered_map<std::uint64_t, std::int32_t> top;
    // About one column per piece: the map is not rehashed, a walk of every node each time,
    // while it fills.
    std::size_t pieces = 0;
    for (const auto& list : lists)
        pieces += list.size();
    top.reserve(pieces);
    // The stacks' pieces and id arrays lie apart in memory, as in the merge: the ones a few
    // stacks on are asked for while this one is read.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i + 2 * kLookAhead < lists.size()) PrefetchPieces(lists[i + 2 * kLookAhead]);
        if (i + kLookAhead < lists.size()) PrefetchIds(lists[i + kLookAhead]);
        for (const auto& s : lists[i])
            for (std::size_t k = 0; k < s.columnIds.size(); ++k) {
                // A piece names its column once for each bar it stands for, one after another:
                // the same id again would set the same top again, and on a large pick every
                // lookup waited on the map.
                if (k > 0 && s.columnIds[k] == s.columnIds[k - 1]) continue;
                top[s.columnIds[k]] = s.columnTop;
            }
    }
    std::vector<std::pair<std::uint64_t, std::int32_t>> order(top.begin(), top.end());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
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
    // The whole number at the start of the text, or after its "=", 0 when there is none.
    const bool toAll = !text.empty() && text[0] == L'=';
    const std::int64_t n = sys::ReadTypedLeadingInt32(text.c_str() + (toAll ? 1 : 0));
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
        seg.lapLength = static_cast<int>(n);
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
        // The least int has no magnitude an int holds: its hook is the longest one there is.
        hook = sign * static_cast<int>(std::min<std::int64_t>(n < 0 ? -n : n, INT32_MAX));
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
