/*
 * Two passes over the list turn its rows into ZrdGroupRebar entities. The first prepares one
 * labelled bar item for every straight row while all rows still hold their bars. The second lets
 * each remaining row open an entity, moves its item in and then draws in the later rows that
 * RowsMerge accepts for the list's category. Emptying a row's bars marks it as used, so the order
 * of the rows decides which one opens an entity and which ones join it.
 */
#include "plugins/korvath/beamcalc/build_row_groups.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/bars/group_bar_set.h"
#include "plugins/korvath/beamcalc/row_context.h"

namespace korvath {

namespace {

int BarLength(const BeamBar& bar) {
    int length = 0;
    bar.Length(&length);
    return length;
}

// A bar without a start calculator counts as span -1, so two such bars compare as lying in the
// same span.
int StartSpan(const BeamBar& bar) {
    return bar.startCalc != nullptr ? bar.startCalc->spanIndex : -1;
}

int StirrupFlagOf(const BeamBar& bar, const RowContext& context) {
    return context.StirrupFlag(StartSpan(bar));
}

bool Same(const BeamBar& a, const BeamBar& b) {
    return a.SameAs(b, false);
}

// Only a result of -1 from CompareSingle separates two shapes; every other result passes as a
// match.
bool NotDifferent(const RebarShapeCode& a, const RebarShapeCode& b) {
    return RebarShapeCode::CompareSingle(a, b) != -1;
}

// A bar with fewer than two vertices gives an empty list; writing the test as i + 1 keeps the
// unsigned size from wrapping at zero.
std::vector<double> SegmentLengths(const BeamBar& bar) {
    std::vector<double> lengths;
    for (std::size_t i = 0; i + 1 < bar.vertices.size(); ++i) {
        lengths.push_back(bar.vertices[i + 1].Subtract(bar.vertices[i]).Length());
    }
    return lengths;
}

// A bent-line bar like the one whose segment lengths are listed: the same ends (either
// way round) and every segment within 5 mm of the listed one, in order or reversed.
bool LikeBentBar(const BeamBar& f, const BeamBar& g, const std::vector<double>& lengths) {
    if (g.vertices.size() != lengths.size() + 1) {
        return false;
    }
    const bool sameWay = NotDifferent(f.startShape, g.startShape) && NotDifferent(f.endShape, g.endShape);
    const bool otherWay = NotDifferent(f.startShape, g.endShape) && NotDifferent(f.endShape, g.startShape);
    if (!sameWay && !otherWay) {
        return false;
    }
    // Both directions are checked in one pass. Listed lengths 300, 2000, 400 against a bar of 402,
    // 1998, 297 fail in order at the first segment (102 mm apart) but hold reversed, with
    // differences of 2, 2 and 3 mm.
    const std::size_t count = lengths.size();
    bool inOrder = true;
    bool reversed = true;
    for (std::size_t m = 1; m <= count; ++m) {
        const double length = g.vertices[m].Subtract(g.vertices[m - 1]).Length();
        inOrder = inOrder && std::fabs(length - lengths[m - 1]) <= 5.0;
        reversed = reversed && std::fabs(length - lengths[count - m]) <= 5.0;
    }
    return inOrder || reversed;
}

// Whether row k's bars go into the entity of row j (f: j's first bar, g: k's).
bool RowsMerge(int category, const BarRun& j, const BarRun& k, const RowContext& context,
               const std::vector<double>& bentLengths) {
    // Both rows must have a first bar that is not null; BuildRowGroups checks this before the
    // call.
    const BeamBar& f = *j.bars.front();
    const BeamBar& g = *k.bars.front();
    switch (category) {
    case 1:
    case 2:
        // For unit directions this allows about a quarter of a degree, and rows running opposite
        // ways stay apart.
        return j.direction.Dot(k.direction) >= 0.99999 && Same(f, g);
    case 3:
        // The absolute value lets rows of opposite direction merge, and the limit is wider, about
        // 1.6 degrees for unit directions.
        return std::fabs(j.direction.Dot(k.direction)) >= 0.9996 && Same(f, g);
    case 10:
        if (f.kindSpec != g.kindSpec || StirrupFlagOf(f, context) != StirrupFlagOf(g, context)) {
            return false;
        }
        // Within one span the lengths may differ freely; across spans 1200 and 1205 mm still
        // merge, 1200 and 1206 do not.
        return StartSpan(f) == StartSpan(g) || std::abs(BarLength(f) - BarLength(g)) <= 5;
    case 9: {
        if (StirrupFlagOf(f, context) != StirrupFlagOf(g, context)) {
            return false;
        }
        const BeamBar& fl = *j.bars.back();
        const BeamBar& gl = *k.bars.back();
        // When the first and last bars of row j are alike, row k must be alike at both ends too
        // and match row j.
        if (Same(f, fl)) {
            return Same(f, g) && Same(g, gl);
        }
        if (!Same(g, gl) && j.bars.size() == k.bars.size() && f.vertices.size() > 0 &&
            fl.vertices.size() > 0 && g.vertices.size() > 0 && gl.vertices.size() > 0) {
            const double dj = fl.vertices.front().Subtract(f.vertices.front()).Length();
            const double dk = gl.vertices.front().Subtract(g.vertices.front()).Length();
            if (dj != dk) {
                return (Same(f, g) && Same(fl, gl)) || (Same(f, gl) && Same(fl, g));
            }
        }
        return false;
    }
    case 11: {
        const bool startsAlike = f.startShape.SegmentCount() == g.startShape.SegmentCount();
        const bool endsAlike = f.endShape.SegmentCount() == g.endShape.SegmentCount();
        return startsAlike == endsAlike && NotDifferent(f.startShape, g.startShape) &&
               NotDifferent(f.endShape, g.endShape);
    }
    case 12:
        return LikeBentBar(f, g, bentLengths);
    // Rows of any other category never merge, so each gets an entity of its own.
    default:
        return false;
    }
}

} // namespace

void BuildRowGroups(BarRunList& list, std::vector<std::unique_ptr<sys::Entity>>& out, std::uint64_t ownerId,
                    const SegmentFilter* filter, const RowContext& context) {
    const int category = list.kind;
    const std::size_t rows = list.runs.size();
    // The item table: the bar item made for each straight row.
    std::vector<std::unique_ptr<RebarShapeEdit>> items(rows);
    for (std::size_t j = 0; j < rows; ++j) {
        BarRun& row = list.runs[j];
        // The second pass relies on these same conditions: a straight row that reaches it with
        // bars has an item, while an arc row keeps a null one, which also bars it from being
        // merged.
        if (row.bars.empty() || row.bars.front() == nullptr || row.bars.front()->HasArc()) {
            continue;
        }
        std::wstring name;
        row.Label(category, &context, &name);
        items[j] = std::make_unique<RebarShapeEdit>(name, row.code,
                                                    context.OwnerSpanIndex(row.bars.front()->startCalc));
        FillGroupFromRow(row, *items[j], category, filter, &context);
    }

    for (std::size_t j = 0; j < rows; ++j) {
        BarRun& row = list.runs[j];
        if (row.bars.empty() || row.bars.front() == nullptr) {
            continue;
        }
        const BeamBar& f = *row.bars.front();
        if (BarLength(f) <= 49) {
            continue;
        }
        auto made = std::make_unique<ZrdGroupRebar>(ownerId, static_cast<std::uint8_t>(category),
                                                    f.kindSpec.kind == KindSpec::kErection);
        // The reference stays valid after the pointer moves into out, since the entity itself does
        // not move.
        ZrdGroupRebar& group = *made;
        out.push_back(std::move(made));
        // An arc row goes to calcRecords instead of records, and its bars stay in the list.
        if (f.HasArc()) {
            std::wstring name;
            row.Label(category, &context, &name);
            group.calcRecords.emplace_back(name, static_cast<std::uint8_t>(row.code));
            FillGroupFromArcBar(row, group.calcRecords.back(), category);
            continue;
        }
        // Each row's item goes into one group only: a row merged into an earlier one has its
        // bars cleared and is never taken again, so its item is moved, not copied.
        group.records.push_back(std::move(*items[j]));
        std::vector<double> bentLengths;
        // Measured once for the opening row and reused for every later one; the last row has none
        // left to compare.
        if (category == 12 && j + 1 < rows) {
            bentLengths = SegmentLengths(f);
        }
        for (std::size_t k = j + 1; k < rows; ++k) {
            BarRun& later = list.runs[k];
            // The last bar is checked as well because category 9 reads it.
            if (later.bars.empty() || later.bars.front() == nullptr || later.points != row.points ||
                items[k] == nullptr || later.bars.back() == nullptr) {
                continue;
            }
            // The comparison is always with the opening row, never with one merged before. In
            // category 10, otherwise equal rows of different spans measuring 1000, 1004 and 1008
            // mm give two entities: 1004 joins 1000, but 1008 is 8 mm off and opens its own.
            if (RowsMerge(category, row, later, context, bentLengths)) {
                group.records.push_back(std::move(*items[k]));
                later.bars.clear();
            }
        }
        row.bars.clear();
    }
}

} // namespace korvath
