#include "plugins/korvath/specs/bar_row.h"

#include <algorithm>
#include <cstddef>

namespace korvath {

namespace {

// A bar's place while its row is arranged: the scale across the width is 9 x bar count, so
// that the even spreads of the runs stay whole numbers in all real rows.
struct BarSlot {
    std::size_t index = 0;
    std::int64_t position = 0;
    int group = 0;
};

// Whether slot a goes after slot b. Runs meeting at the same position are mirrored about
// the centre: below it the later run lies outside, above it the earlier one.
bool GoesAfter(const BarSlot& a, const BarSlot& b, std::int64_t centre) {
    if (a.position != b.position) return a.position > b.position;
    if (a.position < centre) return b.group > a.group;
    if (a.position > centre) return b.group < a.group;
    return false;
}

// Rows up to this size are ordered by the exchange the layout has always used; beyond it
// (no real beam has such a row, only a damaged file does) a stable sort gives the same
// order except among bars that meet exactly at the centre, in a time that does not grow
// with the cube of the row.
constexpr std::size_t kExchangeSortLimit = 256;

void OrderSlots(std::vector<BarSlot>& slots, std::int64_t centre) {
    if (slots.size() > kExchangeSortLimit) {
        std::stable_sort(slots.begin(), slots.end(),
                         [centre](const BarSlot& a, const BarSlot& b) { return GoesAfter(b, a, centre); });
        return;
    }
    // Each slot is exchanged with the last later slot that must go before it until none is
    // left; the slots before it are already the smallest, so the scan need not start over.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (;;) {
            std::size_t last = i;
            for (std::size_t j = i + 1; j < slots.size(); ++j) {
                if (GoesAfter(slots[i], slots[j], centre)) last = j;
            }
            if (last == i) break;
            std::swap(slots[i], slots[last]);
        }
    }
}

} // namespace

int BarRow::CountLoadBearing() const {
    return static_cast<int>(std::count_if(bars.begin(), bars.end(),
                                          [](const KindSpec& b) { return b.kind != KindSpec::kErection; }));
}

void AppendSpecBars(const RebarSpecN& spec, std::vector<KindSpec>& bars, int n, std::uint8_t kind) {
    const int count = spec.number;
    for (int i = 0; i < count; ++i) {
        const bool marked = n >= count || i >= count - n;
        bars.push_back(KindSpec::FromSpec(spec.spec, marked ? kind : std::uint8_t{KindSpec::kOrdinary}));
    }
}

void ArrangeRowSymmetric(std::vector<KindSpec>& bars) {
    const std::size_t n = bars.size();
    if (n < 3) return;
    const std::int64_t width = 9 * static_cast<std::int64_t>(n);
    std::vector<BarSlot> slots(n);
    for (std::size_t i = 0; i < n; ++i)
        slots[i].index = i;
    // The first two bars are the corner bars.
    slots[1].position = width;
    int group = 0;
    for (std::size_t first = 2; first < n;) {
        std::size_t end = first + 1;
        while (end < n && bars[end].spec == bars[first].spec)
            ++end;
        ++group;
        const std::size_t k = end - first;
        const std::int64_t d = width / static_cast<std::int64_t>(k + 1);
        for (std::size_t m = 0; m < k; ++m) {
            slots[first + m].position = d * static_cast<std::int64_t>(m + 1);
            slots[first + m].group = group;
        }
        first = end;
    }
    OrderSlots(slots, width / 2);
    std::vector<KindSpec> arranged;
    arranged.reserve(bars.size());
    for (const BarSlot& slot : slots)
        arranged.push_back(bars[slot.index]);
    bars = std::move(arranged);
}

void ArrangeRowAlternating(std::vector<KindSpec>& bars) {
    const std::size_t n = bars.size();
    if (n < 3) return;
    std::vector<KindSpec> arranged(n);
    std::size_t front = 0;
    std::size_t back = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 2 == 0) {
            arranged[--back] = bars[i];
        } else {
            arranged[front++] = bars[i];
        }
    }
    bars = std::move(arranged);
}

int CountBarsAndMaxDiameter(const BarRows& rows, int* maxDiameter) {
    int count = 0;
    for (const BarRow& row : rows) {
        count += static_cast<int>(row.bars.size());
        for (const KindSpec& bar : row.bars)
            *maxDiameter = std::max(*maxDiameter, bar.spec.DiameterMm());
    }
    return count;
}

bool SecondRowsHeavier(const BarRows& first, const BarRows& second) {
    int firstDiameter = 0;
    int secondDiameter = 0;
    const int firstCount = CountBarsAndMaxDiameter(first, &firstDiameter);
    const int secondCount = CountBarsAndMaxDiameter(second, &secondDiameter);
    return secondCount > firstCount || (secondCount == firstCount && secondDiameter > firstDiameter);
}

int CountRowsBars(const BarRows& rows, std::uint8_t all) {
    int count = 0;
    for (const BarRow& row : rows) {
        count += all != 0 ? static_cast<int>(row.bars.size()) : row.CountLoadBearing();
    }
    return count;
}

} // namespace korvath
