// How the stirrup view is drawn beside the column elevation, at fixed x positions: the
// dimension chain of the zones, the column sides, the check box "伸至上层", the notations, the
// top joint band, every stirrup level coloured by its spacing group, the stirrups inside the
// foundation and the mark of a water-stop plate.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/stirrup_positions.h"
#include "plugins/pellimor/rebar_editor/foundation_stirrup_levels.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {

namespace {

constexpr int kDimensionColour = 0x800080;
constexpr int kSideColour = 0x808080;
constexpr int kStirrupSpecColour = 0x00FFFF;
constexpr int kJointBandColour = 0x002828;
constexpr int kJointSpecColour = 0x367E7F;
constexpr int kWaterStopColour = 0xFFFFFF;
// The colours of the last four spacing groups, counted from the end; a level that none of
// them holds is drawn in black.
constexpr int kGroupColours[] = {0xFFFFFF, 0x00FFFF, 0xFF00FF, 0xFFFF00};
constexpr int kUngroupedColour = 0x000000;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kDimensionX = 200;
constexpr double kDimensionOffset = 200;

using IRender = sys::QuickDraw::IRender;

// Both vertices carry a bulge of 0, so the segment is straight; the polyline stays open.
void StrokeLine(IRender* r, double x0, double y0, double x1, double y1, double width = 0) {
    const sys::PolyVertex v[2] = {{{x0, y0}, 0}, {{x1, y1}, 0}};
    r->DrawBulgePolyline(v, 2, width, false);
}

// Each call sets its own key, 0 included, so a text never takes over the key of the one drawn
// before it.
void Text(IRender* r, const std::wstring& text, double x, double y, double height, double angle, int alignment,
          std::uint64_t tag) {
    const sys::Point2d at(x, y);
    r->SetTextKey(static_cast<std::uint64_t>(tag));
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, 1.0);
}

// A vertical dimension between two levels at x, its line the offset to the left, the length
// written along it (editable under the tag, 0 none).
void Dimension(IRender* r, double x, double from, double to, std::uint64_t tag) {
    sys::QuickDimension dimension;
    dimension.textHeight = 80;
    dimension.color = kDimensionColour;
    r->SetColor(kDimensionColour);
    r->SetTextKey(static_cast<std::uint64_t>(tag));
    dimension.DrawOffset(r, sys::Point2d(x, from), sys::Point2d(x, to), kDimensionOffset);
    // The key goes back to 0 here so that whatever is drawn next is not editable under this
    // dimension's tag.
    r->SetTextKey(0);
}

// A stirrup inside the foundation, seen from the side.
void FoundationStirrup(IRender* r, double x, double y) {
    // A parallelogram 200 wide whose upper edge is shifted 50 to the right and 50 up. Called with
    // x = 200 it covers 200 to 450, a little beyond the column sides at 210 and 430.
    const sys::PolyVertex v[4] = {{{x, y}, 0}, {{x + 200, y}, 0}, {{x + 250, y + 50}, 0}, {{x + 50, y + 50}, 0}};
    r->SetColor(kDimensionColour);
    r->DrawBulgePolyline(v, 4, 0, true);
}

// The joint zones' notation; when it is not set, the main stirrups' grade and diameters at
// their densified spacing.
sys::RebarAltSpacingSpec JointSpec(const sys::RebarAltSpacingSpec& joint, const sys::RebarAltDenseSpacingSpec& main) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    // A positive formatted length is the test for a notation that has been set; the text itself is
    // thrown away.
    if (joint.Format(text, true) > 0) return joint;
    sys::RebarAltSpacingSpec out = main.AltPart();
    // A main notation with a single diameter leaves the second byte 0. The first is repeated here,
    // so bytes 5 and 0 become 5 and 5.
    if (out.secondDiameterByte == 0) out.secondDiameterByte = out.diameterByte;
    return out;
}

} // namespace

// Each stirrup set gets its own spacing zones and positions, and the levels of all sets are merged
// into one list without repeating a height already there. Works on local copies and changes no
// member, because the drawing that calls it also runs on the hover thread.
std::vector<View_GuJin::StirrupLevel> View_GuJin::StirrupLevels() const {
    std::vector<StirrupLevel> out;
    if (column == nullptr) return out;
    // Summed in 64 bits and clamped before narrowing, so a top below the bottom gives 0 and a
    // large sum cannot wrap. With a canvas from 0 to 3000 and an extension of 3000, length is 6000
    // while ownHeight stays 3000.
    const std::int64_t shown = std::int64_t{canvasTop} + extensionHeight - canvasBottom;
    const std::int32_t length = static_cast<std::int32_t>(std::clamp<std::int64_t>(shown, 0, 0x7FFFFFFF));
    const std::int32_t ownHeight =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{canvasTop} - canvasBottom, 0, 0x7FFFFFFF));
    std::vector<const CZhuJin_GangJin*> bars;
    if (currentBars != nullptr)
        for (const auto& bar : *currentBars)
            if (bar != nullptr) bars.push_back(bar.get());
    // Lap joints are collected over the column's own height only; the extension into the column
    // above does not count here.
    const std::vector<ColumnZone> laps = CollectLapZones(bars, canvasBottom, ownHeight, topJointHeight);
    const bool construction = column->ColumnType() == 1 || column->ColumnType() == 2;

    std::vector<SpacingZone> groups;
    std::vector<std::int32_t> levels;
    bool first = true;
    for (const GuJin_Base& set : column->sectionStirrups) {
        // The set drawn with the column's own notation follows the notation edited here.
        sys::RebarAltDenseSpacingSpec n = set.GetSpec();
        if (SameNotation(n, column->section.stirrupSpec)) n = stirrupSpec;
        // The order in which the notation names its two spacings does not matter: 100/200 and
        // 200/100 both give small 100 and big 200.
        std::int32_t big = std::max(n.Spacing(), n.NormalSpacing());
        std::int32_t small = std::min(n.Spacing(), n.NormalSpacing());
        // Taken from n after the replacement above, so an unset joint notation falls back on the
        // spacing being edited, not on the stored one.
        std::int32_t joint = JointSpec(jointStirrupSpec, n).Spacing();
        // For these two column types all three spacings become the larger one, so zones and laps
        // bring no closer spacing.
        if (construction) small = joint = big;
        std::vector<SpacingZone> records = BuildSpacingZones(length, zones, laps, small, big, joint, construction);
        std::vector<std::int32_t> positions;
        ResolveSpacingZones(records, positions);
        // Only the first set's groups are kept, and they colour the levels of the later sets too.
        // They are moved out after ResolveSpacingZones has run on them.
        if (first) {
            groups = std::move(records);
            levels = std::move(positions);
            first = false;
            continue;
        }
        // Heights are compared exactly: levels at 500 and 501 remain two separate lines.
        for (const std::int32_t y : positions)
            if (std::find(levels.begin(), levels.end(), y) == levels.end()) levels.push_back(y);
    }

    out.reserve(levels.size());
    for (const std::int32_t y : levels) {
        int colour = kUngroupedColour;
        bool found = false;
        // Groups are tried from the front, and the first coloured one whose range holds the level
        // wins; both range ends count as inside. With six groups, indexes 0 and 1 have fromEnd 5
        // and 4 and are passed over, index 2 takes the last colour of the table and index 5 the
        // first.
        for (std::size_t i = 0; i < groups.size() && !found; ++i) {
            const std::size_t fromEnd = groups.size() - 1 - i;
            if (fromEnd >= std::size(kGroupColours)) continue;
            for (const ColumnZone& r : groups[i].ranges)
                if (r.bottom <= y && y <= r.top) {
                    colour = kGroupColours[fromEnd];
                    found = true;
                    break;
                }
        }
        out.push_back({y, colour});
    }
    return out;
}

void View_GuJin::Draw(sys::QuickDraw::IRender* r, bool) { DrawImpl(r, nullptr); }

void View_GuJin::PickDraw(sys::QuickDraw::IRender* pick) {
    const QuickPick report{pick, 1};
    DrawImpl(pick, &report);
}

// The cast is unchecked, so view must point to a View_GuJin. The returned null carries no result.
void* View_GuJin::PickCheckBox(void* view, sys::QuickDraw::IRender* pick) {
    if (view != nullptr && pick != nullptr) static_cast<View_GuJin*>(view)->PickDraw(pick);
    return nullptr;
}

// The screen and the hit test share this body, so the check box is picked exactly where it is
// drawn. Only the hit test passes a report.
void View_GuJin::DrawImpl(sys::QuickDraw::IRender* r, const QuickPick* report) {
    if (r == nullptr) return;
    const double h = 80;
    const double bottom = canvasBottom;
    // The extension is part of the top, so the chain, the sides and the centred notation all span
    // the column above as well.
    const double top = static_cast<double>(canvasTop) + extensionHeight;

    // The dimension chain from the top down; the middle length is not editable.
    const double middle = top - bottom - topJointHeight - upperDenseLength - lowerDenseLength;
    // The middle is what the three stored lengths leave over, so the chain ends exactly at the
    // bottom. From 0 to 3000 with top joint 500, upper 600 and lower 700, the middle is 1200 and
    // the marks fall at 3000, 2500, 1900, 700 and 0.
    double at = top;
    const std::pair<double, std::uint64_t> chain[] = {
        {static_cast<double>(topJointHeight), kGuJinTopJoint},
        {static_cast<double>(upperDenseLength), kGuJinUpperDense},
        {middle, 0},
        {static_cast<double>(lowerDenseLength), kGuJinLowerDense}};
    for (const auto& [length, tag] : chain) {
        Dimension(r, kDimensionX, at, at - length, tag);
        at -= length;
    }

    r->SetColor(kSideColour);
    StrokeLine(r, 210, bottom, 210, top);
    StrokeLine(r, 430, bottom, 430, top);

    if (offersExtension) {
        // This report and the one closing the block enclose the label, the box and the tick, so a
        // click on any of them counts as the check box and later shapes do not. The item points to
        // the member itself, not to a local copy.
        QuickPick::Report(report, 1, &extensionHeight);
        r->SetColor(0xFFFFFF);
        Text(r, L"伸至上层", 480, top, h, 0, 0, 0);
        const sys::PolyVertex box[4] = {{{480, top}, 0}, {{480, top + 50}, 0}, {{430, top + 50}, 0}, {{430, top}, 0}};
        r->DrawBulgePolyline(box, 4, 2, true);
        // There is no separate checked flag: a nonzero extension height is the checked state.
        if (extensionHeight != 0) {
            const sys::PolyVertex tick[3] = {{{430, top + 25}, 0}, {{455, top}, 0}, {{505, top + 70}, 0}};
            r->DrawBulgePolyline(tick, 3, 3, false);
        }
        QuickPick::Report(report);
    }

    wchar_t spec[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    stirrupSpec.Format(spec, true);
    r->SetColor(kStirrupSpecColour);
    Text(r, spec, 210, (top + bottom) / 2, h, kHalfPi, 0, kGuJinStirrups);

    r->SetColor(kJointBandColour);
    // One stroke 110 wide makes the band. It comes before the stirrup levels, whose lines cross
    // it.
    StrokeLine(r, 310, top - topJointHeight, 310, top, 110);

    const sys::RebarAltSpacingSpec joint = JointSpec(jointStirrupSpec, stirrupSpec);
    wchar_t jointText[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    joint.Format(jointText, true);
    r->SetColor(kJointSpecColour);
    // Indexes 0 and 1 are the densified zones, so the joints start at 2; empty intervals get no
    // text. Zones count from the column bottom: with bottom 100, a joint from 2400 to 3000 is
    // labelled at 2800.
    for (std::size_t i = 2; i < zones.size(); ++i) {
        if (zones[i].top <= zones[i].bottom) continue;
        Text(r, jointText, 500, bottom + (static_cast<double>(zones[i].bottom) + zones[i].top) / 2, h, kHalfPi, 1,
             kGuJinJointStirrups);
    }

    for (const StirrupLevel& level : StirrupLevels()) {
        r->SetColor(level.colour);
        StrokeLine(r, 210, bottom + level.y, 430, bottom + level.y);
    }

    const std::vector<double> depths =
        FoundationStirrupDepths(foundationThickness, CurrentColumnSettings().foundationBottomCover, foundationStirrupSpec);
    // The depths run downwards from the column bottom. When there are none, the thickness
    // dimension is left out too.
    if (!depths.empty()) {
        Dimension(r, kDimensionX, bottom - foundationThickness, bottom, kGuJinFoundationThickness);
        for (double d : depths) FoundationStirrup(r, 200, bottom - d);
    }

    if (waterStopLevel.has_value()) {
        // This level is used as it stands, while stirrup levels have the canvas bottom added. A
        // level of 1000 gives a line from 920 to 1080 with its ends bent to x 295 at 895 and 1105.
        const double level = *waterStopLevel;
        r->SetColor(kWaterStopColour);
        StrokeLine(r, 320, level - 80, 320, level + 80);
        StrokeLine(r, 320, level - 80, 295, level - 105);
        StrokeLine(r, 295, level + 105, 320, level + 80);
    }
}

} // namespace pellimor
