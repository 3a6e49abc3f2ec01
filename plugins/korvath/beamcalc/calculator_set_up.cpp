// BeamRebarCalculator: the set-up step, first of the calculation: covers and bar levels,
// where the group lies in the beam, and the longitudinal bar rows with their cut-offs.
#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_annotation_lookup.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/set_up_rows.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/bar_row_text.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

// Group positions.
constexpr int kOrdinaryGroup = 0;
// SetUpExtras receives this state as a plain int and compares it with its own constants 2 and 3,
// so the values here and there must stay equal.
constexpr int kCantileverAtStart = 2;
constexpr int kCantileverAtEnd = 3;
// Support bars reaching within this of the span's end count as reaching across.
constexpr int kReachSlack = 25;
// The cover of the bottom bars at the free end of a foundation-beam cantilever.
constexpr int kFoundationTipCover = 25;

// Looks up the annotation text of the span under the given code and parses it into rows; bottom
// text has a parser of its own. The flag for the neighbour goes to the lookup unchanged. A
// calculator without a span gives empty rows, which the callers take as nothing noted.
BarRows RowsOf(BeamRebarCalculator& c, wchar_t code, bool neighbourAllowed, bool bottom) {
    BarRows rows;
    if (c.span == nullptr) return rows;
    std::wstring text;
    ResolveAnnotationText(*c.span, text, c.beam, c.spanIndex, code, neighbourAllowed);
    if (bottom)
        ParseBottomBarRowsText(text, &rows);
    else
        ParseBarRowsText(text, &rows, 0);
    return rows;
}

// Falls back to a default spec when there are no rows or the first row holds no bars, so a cut-off
// can be asked for without a check at the call.
RebarSpec FirstSpec(const BarRows& rows) {
    if (rows.empty() || rows.front().bars.empty()) return {};
    return rows.front().bars.front().spec;
}

void MarkIncompleteWhenEmpty(BeamRebarCalculator& c, const BarRows& rows) {
    if (rows.empty() && c.context != nullptr) c.context->MarkIncomplete();
}

// Checks the built group instead of the parsed rows; the cantilever branches use it after Build,
// so text that gave no runs counts as well.
void MarkIncompleteWhenEmpty(BeamRebarCalculator& c, const BarGroup& group) {
    if (group.runs.empty() && c.context != nullptr) c.context->MarkIncomplete();
}

} // namespace

// Sets up this group completely before it passes on to the next one, so the groups are handled
// from first to last and the recursion goes as deep as the chain has groups.
void BeamRebarCalculator::SetUp() {
    BeamRebarCalculator* following = NextGroup();
    SetUpGroup();
    if (following != nullptr) following->SetUp();
}

// The order matters: section and levels come first, then covers, then bar levels, then the rows
// that are placed at those levels, then cut-offs and layout, and the extras last. Each early
// return leaves the later steps undone for this group only; SetUp still goes on to the next.
void BeamRebarCalculator::SetUpGroup() {
    BeamRebarCalculator* nextGroup = NextGroup();
    BeamRebarCalculator* previousGroup = PreviousGroup();
    BeamRebarCalculator* last = GroupLast();
    bool topOpen = true;
    bool bottomOpen = true;
    // Stands before the first return, so even a group that is given up below has been reset.
    ResetBarGroups();
    if (span == nullptr || beam == nullptr || context == nullptr) return;

    QueryBeamSpan(*span, kSpanSection, beam, &section);
    if (context->OverrideMode() && section.HasSecondHeight() && span->topProfile.size() == 2)
        variableHeight = 1;
    if (section.width <= 1) return;
    // A span without length has no direction to lay bars along: the group keeps no bars
    // and the beam is marked incomplete.
    if (centreLine.size() < 2 || centreLine[1].Subtract(centreLine[0]).LengthSquared() == 0.0 ||
        length <= 0.0) {
        context->MarkIncomplete();
        return;
    }

    // Levels and covers.
    if (context->OptionBit1() && context->overrideFlag != 0 && !topLevels.empty())
        topLevel = topLevels.front();
    else
        QueryBeamSpan(*span, kSpanTop, beam, &topLevel);
    const BeamSettings& settings = ModuleBeamSettings();
    if (context->isFoundationBeam) {
        // A cover of 0 on the beam means not set and is replaced by the project's cover for
        // foundations; any other value is taken as it is. Each of the three covers is decided
        // separately.
        auto orDefault = [](int value) {
            if (value != 0) return value;
            int cover = 0;
            ProjectCoverText(&cover, kFamilyFoundation, nullptr);
            return cover;
        };
        topCover = orDefault(beam->coverTop);
        bottomCover = orDefault(beam->coverBottom);
        sideCover = orDefault(beam->coverSides);
    } else {
        int side = 0;
        int topBottom = 0;
        // The settings give one value for top and bottom together, so both covers are equal for a
        // beam that is not a foundation beam.
        settings.StirrupCovers(beam->IsCouplingBeam(), &side, &topBottom);
        sideCover = side;
        topCover = topBottom;
        bottomCover = topCover;
    }
    // The faces were cut with the profile, before the covers were known.
    if (faceStripsOnProfile) BuildFaceStrips();
    const int coverPlus4 = sideCover + 4;
    // With a top level of 3000, a cover of 25 and a height of 600, the top bars lie at 3000 - 25 -
    // 4 = 2971 and the bottom bars at 3000 + 25 + 4 - 600 = 2429. The greatest height of the
    // section counts, so the bottom level follows its deepest part.
    topBarLevel = topLevel - topCover - 4;
    bottomBarLevel = topLevel + bottomCover + 4 - section.MaxHeight();

    // Directions across the beam for the top and the bottom rows.
    const sys::Point2d d = centreLine[1].Subtract(centreLine[0]).Normalized();
    // Both directions are square to the span but opposite: for a span along (1, 0) the top rows
    // run towards (0, 1) and the bottom rows towards (0, -1). The length was checked above, so d
    // can be normalized.
    const sys::Point3d topDirection(-d.y, d.x, 0);
    const sys::Point3d bottomDirection(d.y, -d.x, 0);

    // A group with members stays ordinary even when an end is free. The start is tested first, so
    // a span alone with both ends free becomes a cantilever at the start, and its branch below
    // then gives the other end the free code too.
    int state = kOrdinaryGroup;
    if (previousGroup == nullptr && members.empty() && IsFree(leftEnd))
        state = kCantileverAtStart;
    else if (nextGroup == nullptr && members.empty() && IsFree(last->rightEnd))
        state = kCantileverAtEnd;
    beam->SetSpanKind(spanIndex, state == kCantileverAtStart ? 1 : state == kCantileverAtEnd ? 2 : 3);

    // The four answers belong, in this order, to the top rows at the start, the top rows at the
    // end, the bottom rows at the start and the bottom rows at the end. They decide whether RowsOf
    // may look at the neighbour for its text.
    const bool c1 = NeighbourContinues(1);
    const bool c2 = NeighbourContinues(2);
    const bool c3 = NeighbourContinues(3);
    const bool c4 = NeighbourContinues(4);
    const int width = section.width;
    const bool foundation = context->isFoundationBeam != 0;
    SetUpRows rows{*this, width, coverPlus4};

    if (state == kOrdinaryGroup) {
        std::uint32_t startCode = kBarAtStartSupport;
        std::uint32_t endCode = kBarAtEndSupport;
        // Because a group with members is never treated as a cantilever, its free ends must be
        // given their code here.
        if (!members.empty()) {
            if (IsFree(leftEnd)) startCode = kBarFreeEnd;
            if (IsFree(last->rightEnd)) endCode = kBarFreeEnd;
        }
        BarRows startRows, midRows, endRows, bottomStart, bottomMid, bottomEnd;
        if (!members.empty()) {
            // Each list starts with this calculator, and the members join it in order. Bar levels
            // of 2971, 2971 and 2871 give two runs, the first with two calculators.
            topLevelRuns = {{this}};
            bottomLevelRuns = {{this}};
            for (BeamRebarCalculator* m : members) {
                if (m->span == nullptr) continue;
                QueryBeamSpan(*m->span, kSpanTop, beam, &m->topLevel);
                QueryBeamSpan(*m->span, kSpanSection, beam, &m->section);
                // Must be set before AddToLevelRun, which compares these levels. The covers are
                // those of the first span, so that a difference in level comes from the section or
                // the top level and not from the cover.
                m->topBarLevel = m->topLevel - topCover - 4;
                m->bottomBarLevel = m->topLevel + bottomCover + 4 - m->section.MaxHeight();
                m->topCover = topCover;
                m->bottomCover = bottomCover;
                m->sideCover = sideCover;
                if (m->faceStripsOnProfile) m->BuildFaceStrips();
                AddToLevelRun(m, topLevelRuns, true);
                AddToLevelRun(m, bottomLevelRuns, false);
            }
            // The support rows come from the outermost calculators: the first of the first run and
            // the last of the last run.
            startRows = RowsOf(*topLevelRuns.front().front(), L'{', c1, false);
            endRows = RowsOf(*topLevelRuns.back().back(), L'|', c2, false);
            bottomStart = RowsOf(*bottomLevelRuns.front().front(), L'}', c3, true);
            bottomEnd = RowsOf(*bottomLevelRuns.back().back(), L'~', c4, true);
            // Tries the group's own code on this span and then on the members in order, and the
            // first text that yields rows wins. Only when none does is the fallback code read, and
            // only on this span.
            auto middleText = [this](wchar_t own, wchar_t fallback, bool bottom) {
                BarRows r = RowsOf(*this, own, false, bottom);
                for (std::size_t i = 0; r.empty() && i < members.size(); ++i)
                    r = RowsOf(*members[i], own, false, bottom);
                if (r.empty()) r = RowsOf(*this, fallback, false, bottom);
                return r;
            };
            if (topLevelRuns.size() == 1) {
                midRows = middleText(L'w', L'l', false);
            } else {
                // With more than one top level no single set of middle rows can run through, so
                // the stepped rows are built here. Clearing topOpen keeps the later top steps,
                // from the choice of rows to the layout, from working on them again.
                rows.BuildSteppedRows(true, startRows, endRows, startCode, endCode, topDirection);
                topOpen = false;
            }
            if (bottomLevelRuns.size() == 1) {
                bottomMid = middleText(L'x', L'm', true);
            } else {
                rows.BuildSteppedRows(false, bottomStart, bottomEnd, startCode, endCode, bottomDirection);
                bottomOpen = false;
            }
        } else {
            midRows = RowsOf(*this, L'l', false, false);
            MarkIncompleteWhenEmpty(*this, midRows);
            // The support rows must have at least as many bars as the through rows. With 4 through
            // bars and a support text of 2, the support text is dropped and the rows under the
            // through code take its place.
            const int throughCount = CountRowsBars(midRows, false);
            startRows = RowsOf(*this, L'n', c1, false);
            if (CountRowsBars(startRows, true) < throughCount) startRows = RowsOf(*this, L'l', false, false);
            MarkIncompleteWhenEmpty(*this, startRows);
            endRows = RowsOf(*this, L'o', c2, false);
            if (CountRowsBars(endRows, true) < throughCount) endRows = RowsOf(*this, L'l', false, false);
            MarkIncompleteWhenEmpty(*this, endRows);
            bottomStart = RowsOf(*this, L'p', c3, true);
            bottomMid = RowsOf(*this, L'm', false, true);
            bottomEnd = RowsOf(*this, L'q', c4, true);
            // Only the middle rows are required at the bottom; empty bottom rows at a support do
            // not mark the beam incomplete.
            MarkIncompleteWhenEmpty(*this, bottomMid);
        }

        // How far the support bars reach into the span.
        const double spanLength = GroupLength();
        const int spanInt = static_cast<int>(spanLength);
        // The first row stands for the whole support here. A result of 0, or no rows at all, is
        // replaced below by a third of the span: 2000 for a span of 6000.
        int startLength = startRows.empty() ? 0 : CutOffForRow(1, 1, FirstSpec(startRows), true);
        int endLength = endRows.empty() ? 0 : CutOffForRow(1, 1, FirstSpec(endRows), false);
        if (startLength == 0) startLength = static_cast<int>(spanLength / 3);
        if (endLength == 0) endLength = static_cast<int>(spanLength / 3);

        // Builds the middle rows once from support to support and copies their runs to the left
        // and right groups, so all three groups are filled without building bars a second time.
        auto bottomThrough = [&]() {
            rows.Build(bottomMidBars, bottomMid, bottomDirection, startCode, endCode, bottomBarLevel, last);
            bottomLeftBars.runs = bottomMidBars.runs;
            bottomRightBars.runs = bottomMidBars.runs;
        };
        // Both supports' bars would cover the whole span, so one set runs through and fills all
        // three groups. The comparison of the top rows decides the side for the bottom rows as
        // well.
        if (startLength >= spanInt && endLength >= spanInt) {
            const bool endStronger = SecondRowsHeavier(startRows, endRows);
            if (topOpen) {
                if (endStronger) {
                    rows.Build(topRightBars, endRows, topDirection, startCode, endCode, topBarLevel, last);
                    topMidBars.runs = topRightBars.runs;
                    topLeftBars.runs = topRightBars.runs;
                } else {
                    rows.Build(topLeftBars, startRows, topDirection, startCode, endCode, topBarLevel, last);
                    topMidBars.runs = topLeftBars.runs;
                    topRightBars.runs = topLeftBars.runs;
                }
            }
            if (bottomOpen) {
                if (endStronger) {
                    rows.Build(bottomRightBars, bottomEnd, bottomDirection, startCode, endCode,
                               bottomBarLevel, last);
                    bottomMidBars.runs = bottomRightBars.runs;
                    bottomLeftBars.runs = bottomRightBars.runs;
                } else {
                    rows.Build(bottomLeftBars, bottomStart, bottomDirection, startCode, endCode,
                               bottomBarLevel, last);
                    bottomMidBars.runs = bottomLeftBars.runs;
                    bottomRightBars.runs = bottomLeftBars.runs;
                }
            }
        } else if (spanInt <= startLength + endLength) {
            if (topOpen) {
                const RebarSpec d0 = FirstSpec(startRows);
                const RebarSpec e0 = FirstSpec(endRows);
                // Combine is for middle rows that differ from both supports. If they equal one of
                // them, the branches below can let support rows run through or build the three
                // parts separately.
                if (!RowsEqual(midRows, startRows) && !RowsEqual(midRows, endRows)) {
                    rows.Combine(1, startRows, midRows, endRows, startLength, endLength, topBarLevel,
                                 topDirection);
                } else if (startLength >= spanInt - kReachSlack && SecondRowsHeavier(midRows, startRows)) {
                    BarRows reaching;
                    // Collects the start rows that get across the span. The first row is taken
                    // without a test, since startLength already answered for it. In a span of 3000
                    // the limit is 2975, so a second row cut at 2000 ends the loop, and rows after
                    // it are not looked at.
                    for (std::size_t n = 0; n < startRows.size(); ++n) {
                        if (n > 0 &&
                            CutOffForRow(static_cast<int>(n) + 1, 1, d0, true) < spanInt - kReachSlack)
                            break;
                        reaching.push_back(startRows[n]);
                    }
                    // All start rows are built at their own support, while only the reaching ones
                    // go to the far side, where they begin with a cut in the span. The middle
                    // takes the same runs as the far side.
                    rows.Build(topLeftBars, startRows, topDirection, startCode, startCode, topBarLevel, last);
                    rows.Build(topRightBars, reaching, topDirection, kBarCutInSpan, endCode, topBarLevel,
                               last);
                    topMidBars.runs = topRightBars.runs;
                } else if (endLength >= spanInt - kReachSlack && SecondRowsHeavier(midRows, endRows)) {
                    // Mirror image of the case above: the end rows are tested against their
                    // cut-offs from the end, and the reaching ones fill the left and middle
                    // groups.
                    BarRows reaching;
                    for (std::size_t n = 0; n < endRows.size(); ++n) {
                        if (n > 0 &&
                            CutOffForRow(static_cast<int>(n) + 1, 1, e0, false) < spanInt - kReachSlack)
                            break;
                        reaching.push_back(endRows[n]);
                    }
                    rows.Build(topRightBars, endRows, topDirection, endCode, endCode, topBarLevel, last);
                    rows.Build(topLeftBars, reaching, topDirection, startCode, kBarCutInSpan, topBarLevel,
                               last);
                    topMidBars.runs = topLeftBars.runs;
                } else {
                    rows.BuildSeparate(true, startRows, midRows, endRows, topDirection, last);
                }
            }
            if (bottomOpen) {
                // Bottom support rows count only in a foundation beam, which is handled here like
                // the top; in other beams the middle rows pass through.
                if (foundation) {
                    if (!RowsEqual(bottomMid, bottomStart) && !RowsEqual(bottomMid, bottomEnd))
                        rows.Combine(2, bottomStart, bottomMid, bottomEnd, startLength, endLength,
                                     bottomBarLevel, bottomDirection);
                    else
                        rows.BuildSeparate(false, bottomStart, bottomMid, bottomEnd, bottomDirection, last);
                } else {
                    bottomThrough();
                }
            }
        } else {
            if (topOpen) rows.BuildSeparate(true, startRows, midRows, endRows, topDirection, last);
            if (bottomOpen) {
                if (foundation)
                    rows.BuildSeparate(false, bottomStart, bottomMid, bottomEnd, bottomDirection, last);
                else
                    bottomThrough();
            }
        }
        for (BarGroup* g :
             {&topLeftBars, &topMidBars, &topRightBars, &bottomLeftBars, &bottomMidBars, &bottomRightBars})
            context->RegisterBars(*g);
        // Where the support bars are the through bars themselves (same grade and diameter at
        // the same place across the beam) the pieces become one bar from support to support;
        // only bars that differ from the through bars stop at their cut-offs and lap there.
        // A span alone has one top level run without listing it.
        if (topLevelRuns.size() == 1 || members.empty()) {
            LinkRuns(topLeftBars, topMidBars, &topRightBars);
            LinkRuns(topMidBars, topRightBars, nullptr);
        }
        if (bottomLevelRuns.size() == 1) {
            LinkRuns(bottomLeftBars, bottomMidBars, &bottomRightBars);
            LinkRuns(bottomMidBars, bottomRightBars, nullptr);
        }
    } else if (state == kCantileverAtStart) {
        // The only support is at the end, so the text of the end support is read and the
        // right-hand groups take the bars; the left and middle groups get none.
        const BarRows top = RowsOf(*this, L'o', c2, false);
        const std::uint32_t endCode =
            nextGroup == nullptr && IsFree(last->rightEnd) ? kBarFreeEnd : kBarAtEndSupport;
        rows.Build(topRightBars, top, topDirection, kBarFreeEnd, endCode, topBarLevel, this);
        // A foundation beam reads the bottom text of the end support and may use the neighbour's;
        // other beams read the middle text of their own span only.
        const BarRows bottom = RowsOf(*this, foundation ? L'q' : L'm', foundation ? c4 : false, true);
        rows.Build(bottomRightBars, bottom, bottomDirection, kBarFreeEnd, endCode, bottomBarLevel, this);
        MarkIncompleteWhenEmpty(*this, topRightBars);
        MarkIncompleteWhenEmpty(*this, bottomRightBars);
        context->RegisterBars(topRightBars);
        context->RegisterBars(bottomRightBars);
    } else {
        const BarRows top = RowsOf(*this, L'n', c1, false);
        rows.Build(topLeftBars, top, topDirection, kBarAtStartSupport, kBarFreeEnd, topBarLevel, this);
        if (foundation) {
            const BarRows bottom = RowsOf(*this, L'p', c3, true);
            // Same span and width, but the third value is the fixed 25 in place of the side cover
            // plus 4, and it applies to these bottom bars alone.
            SetUpRows tip{*this, width, kFoundationTipCover};
            tip.Build(bottomLeftBars, bottom, bottomDirection, kBarAtStartSupport, kBarFreeEnd,
                      bottomBarLevel, this);
        } else {
            const BarRows bottom = RowsOf(*this, L'm', false, true);
            rows.Build(bottomLeftBars, bottom, bottomDirection, kBarAtStartSupport, kBarFreeEnd,
                       bottomBarLevel, this);
        }
        context->RegisterBars(topLeftBars);
        context->RegisterBars(bottomLeftBars);
        MarkIncompleteWhenEmpty(*this, topLeftBars);
        MarkIncompleteWhenEmpty(*this, bottomLeftBars);
    }

    // Cut-off positions and layout along the span: start, middle, end.
    if (state == kCantileverAtEnd) {
        // The bars of a cantilever are laid without computed cut-offs, as they run from the
        // support to the free end; the cantilever at the start does the same further down for the
        // right-hand groups.
        LayBarsAlongSpan(topLeftBars, length);
        LayBarsAlongSpan(bottomLeftBars, length);
    } else {
        if (topOpen) {
            // The second argument is 1 for top and 2 for bottom, the third is 2, 3 or 4 for start,
            // middle or end. Cut-offs are computed before the bars of the same group are laid.
            ComputeCutOffs(topLeftBars, 1, 2);
            LayBarsAlongSpan(topLeftBars, length);
        }
        ComputeCutOffs(bottomLeftBars, 2, 2);
        LayBarsAlongSpan(bottomLeftBars, length);
    }
    if (topOpen) {
        ComputeCutOffs(topMidBars, 1, 3);
        LayBarsAlongSpan(topMidBars, length);
    }
    ComputeCutOffs(bottomMidBars, 2, 3);
    LayBarsAlongSpan(bottomMidBars, length);
    if (state == kCantileverAtStart) {
        LayBarsAlongSpan(topRightBars, length);
        LayBarsAlongSpan(bottomRightBars, length);
    } else {
        if (topOpen) {
            ComputeCutOffs(topRightBars, 1, 4);
            LayBarsAlongSpan(topRightBars, length);
        }
        ComputeCutOffs(bottomRightBars, 2, 4);
        LayBarsAlongSpan(bottomRightBars, length);
    }

    // Has to come last: the side bars count the runs in the bottom groups to find where their zone
    // begins, and the haunches and coupling bars use the covers and levels set above.
    SetUpExtras(state, topOpen, bottomOpen, coverPlus4);
}

// Compares the member with the last calculator of the last run only, so runs always hold
// neighbours: levels 10, 20, 10 give three runs, not two. A null member is ignored, and an empty
// list gets its first run.
void BeamRebarCalculator::AddToLevelRun(BeamRebarCalculator* member, std::vector<CalculatorRun>& runs,
                                        bool isTop) {
    if (member == nullptr) return;
    const int level = isTop ? member->topBarLevel : member->bottomBarLevel;
    if (!runs.empty() && !runs.back().empty()) {
        const BeamRebarCalculator* tail = runs.back().back();
        if ((isTop ? tail->topBarLevel : tail->bottomBarLevel) == level) {
            runs.back().push_back(member);
            return;
        }
    }
    runs.push_back({member});
}

} // namespace korvath
