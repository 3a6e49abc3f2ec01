// What a floor's loop asks for ahead of a haunch's plan: the array of its piece outlines and
// the fields past the lines the loop asks for, then each outline's points.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace korvath {

namespace {

// A haunch has one to a few pieces; the outlines after these are read after the first ones'
// drawing, in time.
constexpr std::size_t kOutlinesAsked = 4;

} // namespace

void ZrdSPJY::PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step)
{
    if (renderMode != sys::kRenderPlan) return;
    const auto& haunch = static_cast<const ZrdSPJY&>(member);
    const std::vector<std::vector<sys::Point2d>>& outlines = haunch.pieceOutlines;
    const std::size_t asked = std::min(outlines.size(), kOutlinesAsked);
    if (step == sys::kPrefetchOwnBlocks) {
        sys::PrefetchLines(outlines.data(), asked * sizeof(std::vector<sys::Point2d>));
        // The label's place, the state and the lock's hatch lie past the first four lines.
        const auto* first = reinterpret_cast<const char*>(&haunch.labelPosition);
        const auto* end = reinterpret_cast<const char*>(&haunch.lockMark + 1);
        sys::PrefetchLines(first, static_cast<std::size_t>(end - first));
        sys::PrefetchLines(haunch.number.data(), haunch.number.size() * sizeof(wchar_t), 1);
        return;
    }
    for (std::size_t i = 0; i < asked; ++i) {
        const std::vector<sys::Point2d>& points = outlines[i];
        sys::PrefetchLines(points.data(), points.size() * sizeof(sys::Point2d));
    }
}

} // namespace korvath
