// SmallStableSort: std::stable_sort's order without its buffer for the short lists a beam's
// calculation sorts by the thousand (the supports crossed by a line, a span's bar runs).
// std::stable_sort takes a heap buffer for any length, and those short-lived blocks were among
// the most frequent of a beam's allocations; a list this short is sorted in place by insertion.
// A stable sort of a strict weak order has one answer, so both give the same list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace korvath {

// Lists of at most this many entries are sorted by insertion; longer ones by std::stable_sort.
inline constexpr std::ptrdiff_t kSmallStableSortLength = 32;

template <class Iterator, class Less> void SmallStableSort(Iterator first, Iterator last, Less less) {
    if (last - first > kSmallStableSortLength) {
        std::stable_sort(first, last, less);
        return;
    }
    for (Iterator i = first; i != last; ++i) {
        // An entry moves back only past entries strictly greater, so equal ones keep their order.
        if (i == first || !less(*i, *std::prev(i))) continue;
        typename std::iterator_traits<Iterator>::value_type moving = std::move(*i);
        Iterator hole = i;
        do {
            *hole = std::move(*std::prev(hole));
            --hole;
        } while (hole != first && less(moving, *std::prev(hole)));
        *hole = std::move(moving);
    }
}

} // namespace korvath
