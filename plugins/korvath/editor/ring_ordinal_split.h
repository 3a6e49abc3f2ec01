// Changing the rings numbered start .. start + n - 1 of a list of ring sets, numbered along
// the span: a set wholly in the range takes the change as it is, a set that the range cuts
// is split into the rings before, the changed rings and the rings after.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace korvath {

// offsets names the set's list of ring offsets (one entry per ring); Set must be copyable;
// sort orders the list along the span; change applies the edit to one set.
template <class Set, class Offsets>
void SplitRingsByOrdinal(std::vector<Set>& list, int n, int start,
                         const std::function<void(std::vector<Set>&)>& sort,
                         const std::function<void(Set&)>& change, Offsets Set::*offsets) {
    while (n > 0) {
        if (list.size() >= 2) sort(list);
        int before = 0;
        std::size_t r = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int f = static_cast<int>((list[i].*offsets).size());
            if (start < before + f) {
                r = i;
                break;
            }
            before += f;
        }
        if (r == list.size()) {
            if (list.size() >= 2) sort(list);
            return;
        }
        const int f = static_cast<int>((list[r].*offsets).size());
        const int k = start - before;
        if (k == 0 && n == f) {
            change(list[r]);
            return;
        }
        Set c = list[r];
        change(c);
        Set* d = nullptr;
        Set after;
        int remaining = 0;
        const Offsets src = list[r].*offsets;
        if (before + f > start + n) {
            after = list[r];
            (after.*offsets).assign(src.begin() + k + n, src.end());
            (c.*offsets).assign(src.begin() + k, src.begin() + k + n);
            d = &after;
        } else {
            (c.*offsets).assign(src.begin() + k, src.end());
            remaining = n - (f - k);
        }
        (list[r].*offsets).resize(static_cast<std::size_t>(k));
        if ((list[r].*offsets).empty()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(r));
        list.push_back(std::move(c));
        if (d && !(d->*offsets).empty()) list.push_back(std::move(*d));
        if (remaining == 0) return;
        start += f - k;
        n = remaining;
    }
}

// The same for sets whose ring offsets are a member named `offsets`.
template <class Set>
void SplitRingsByOrdinal(std::vector<Set>& list, int n, int start,
                         const std::function<void(std::vector<Set>&)>& sort,
                         const std::function<void(Set&)>& change) {
    SplitRingsByOrdinal(list, n, start, sort, change, &Set::offsets);
}

} // namespace korvath
