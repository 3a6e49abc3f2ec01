// Merging the stretches of a span that get extra stirrups.
#include <algorithm>
#include <cstdint>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {

namespace {

constexpr std::int64_t kMergeGap = 50;

std::int64_t EndOf(const BeamSpanModel::ExtraStirrupRange& range)
{
    return static_cast<std::int64_t>(range.start) + range.length;
}

} // namespace

// Starts are ordered as the signed distances they are: a range that begins inside the
// support before the span's start sorts first and merges with the ranges it overlaps.
void BeamSpanModel::MergeExtraStirrupRanges()
{
    if (extraStirrupRanges.size() < 2) return;
    std::stable_sort(extraStirrupRanges.begin(), extraStirrupRanges.end(),
                     [](const ExtraStirrupRange& a, const ExtraStirrupRange& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < extraStirrupRanges.size();) {
        ExtraStirrupRange& prev = extraStirrupRanges[i - 1];
        const ExtraStirrupRange& cur = extraStirrupRanges[i];
        const std::int64_t prevEnd = EndOf(prev);
        const std::int64_t curEnd = EndOf(cur);
        if (std::min(prevEnd, curEnd) + kMergeGap < std::max(cur.start, prev.start)) {
            ++i;
            continue;
        }
        const std::int32_t start = std::min(cur.start, prev.start);
        const std::int64_t length = std::max(prevEnd, curEnd) - start;
        prev.start = start;
        prev.length = static_cast<std::uint32_t>(std::min<std::int64_t>(length, UINT32_MAX));
        extraStirrupRanges.erase(extraStirrupRanges.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace korvath
