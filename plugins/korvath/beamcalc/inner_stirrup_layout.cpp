// Inner stirrup layout and the bar count it is laid out on.
#include "plugins/korvath/beamcalc/inner_stirrup_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/beam/span_annotation_lookup.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/bar_row.h"
#include "plugins/korvath/specs/bar_row_text.h"

namespace korvath {

namespace {

// One group of bars an inner ring encloses: the first bar (0 at one side) and the number of
// bar intervals it spans.
struct EnclosedBars {
    int first = 0;
    int intervals = 0;
};

// `legs` holds the even leg count and `bars` the size of the reference row. Only the first `count`
// pairs are used; the second stays empty for a single inner ring.
struct LayoutEntry {
    int legs;
    int bars;
    int count;
    EnclosedBars pairs[2];
};

// Fixed layouts where the bars do not split evenly between the legs.
constexpr LayoutEntry kLayouts[] = {
    {4, 5, 1, {{1, 2}, {}}},      {4, 6, 1, {{2, 1}, {}}},      {4, 7, 1, {{2, 2}, {}}},
    {4, 8, 1, {{2, 3}, {}}},      {4, 9, 1, {{3, 2}, {}}},      {4, 10, 1, {{3, 3}, {}}},
    {6, 7, 2, {{1, 1}, {4, 1}}},  {6, 8, 2, {{1, 1}, {5, 1}}},  {6, 9, 2, {{1, 2}, {5, 2}}},
    {6, 10, 2, {{1, 2}, {6, 2}}}, {6, 11, 2, {{2, 2}, {7, 2}}},
};

const LayoutEntry* FindLayout(int evenLegs, int bars) {
    for (const LayoutEntry& e : kLayouts)
        if (e.legs == evenLegs && e.bars == bars) return &e;
    return nullptr;
}

// -1 means the group has no rows, which is kept apart from a first row holding 0 bars.
int FirstRowCount(const BarGroup& group) {
    return group.runs.empty() ? -1 : static_cast<int>(group.runs.front().bars.size());
}

} // namespace

void InnerStirrupLayout(const BeamSettings& settings, int legs, int bars, int width,
                        std::vector<double>& offsets, int& innerWidth) {
    offsets.clear();
    // An odd leg count is looked up as the even count below it, so 5 legs on 5 bars still find the
    // entry for 4 legs on 5 bars. An even count equal to the bar count needs no table.
    const bool useTable = bars > legs || (bars == legs && legs % 2 != 0);
    const LayoutEntry* entry = useTable ? FindLayout(legs % 2 != 0 ? legs - 1 : legs, bars) : nullptr;
    if (entry != nullptr) {
        // Width 400 with 4 legs on 7 bars gives x = 360 / 6 = 60 and w = 2 * 60 + 40 = 160. If
        // rounding leaves 160 as it is, the offset is 2 * 60 = 120, with 120 left on the far side.
        const double x = static_cast<double>(width - 40) / (bars - 1);
        // The first pair's intervals size all the rings, which holds because both pairs of an
        // entry span equally many.
        const int w = static_cast<int>(std::trunc(x)) * entry->pairs[0].intervals + 40;
        innerWidth = settings.RoundInnerStirrup(w);
        // A rounded ring stays centred on the bars it encloses.
        const int q = innerWidth == w ? 0 : static_cast<int>(std::trunc((w - innerWidth) * 0.5 + 2));
        for (int k = 0; k < entry->count; ++k)
            offsets.push_back(x * entry->pairs[k].first + q);
        return;
    }
    // Integer division leaves an odd leg without a ring: 4 and 5 legs give one ring, 6 give two, 2
    // and 3 none.
    const int n = (legs - 2) / 2;
    // This return also keeps the division by legs - 1 below from dividing by zero.
    if (legs <= 1) {
        innerWidth = 0;
        return;
    }
    innerWidth = settings.RoundInnerStirrup((width - n * 40) / (legs - 1) + 40);
    if (n == 1) {
        offsets.push_back((width - innerWidth) / 2);
    } else if (n > 1) {
        // The rings and the gaps around them share the width. With width 400, 6 legs and no
        // rounding change, each ring is 320 / 5 + 40 = 104, the gap is 192 / 3 = 64 and the
        // offsets are 64 and 232.
        const int g = (width - n * innerWidth) / (n + 1);
        for (int k = 0; k < n; ++k)
            offsets.push_back(static_cast<double>((k + 1) * g + k * innerWidth));
    }
}

void InnerStirrupLayout(const BeamRebarCalculator& calculator, int legs, int bars, int width,
                        std::vector<double>& offsets, int& innerWidth) {
    (void)calculator;
    InnerStirrupLayout(ModuleBeamSettings(), legs, bars, width, offsets, innerWidth);
}

// `count` is both input and result: a mode other than 1 to 3, or a source without rows, leaves the
// caller's value.
void BeamRebarCalculator::ReferenceBarCount(int legs, int& count) {
    const int reference = ModuleBeamSettings().innerStirrupMode;
    // Only the top left row replaces the caller's count; the other groups can raise it but not
    // lower it.
    auto raise = [&count](const BarGroup& group, bool first) {
        const int n = FirstRowCount(group);
        if (n < 0) return;
        count = first ? n : std::max(count, n);
    };
    if (reference == 1 || reference == 2) {
        raise(topLeftBars, true);
        raise(topRightBars, false);
        raise(topMidBars, false);
        if (reference == 2) {
            raise(bottomLeftBars, false);
            raise(bottomRightBars, false);
            raise(bottomMidBars, false);
        }
    } else if (reference == 3 && span != nullptr) {
        std::wstring text;
        if (beam != nullptr) beam->GetProperty(kSpanTopText, &text);
        ResolveAnnotationText(*span, text, beam, spanIndex, L'l', false);
        BarRows rows;
        ParseBarRowsText(text, &rows, 0);
        if (!rows.empty()) count = static_cast<int>(rows.front().bars.size());
    }
    // Fewer bars than legs cannot carry the layout, so 3 bars for 4 legs become 0, which selects
    // even spacing.
    if (count != 0 && count < legs) count = 0;
}

} // namespace korvath
