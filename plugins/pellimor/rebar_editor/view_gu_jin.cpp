/*
 * Holds an editable copy of a column's stirrup notations and zone lengths, and turns them into a
 * list of height zones for display. ForColumn fills the copy and calls Rebuild, which gathers the
 * beam joints from the database and hands them to SetZones. SetText changes the copy and patches
 * the zones in place, without a new search, and IsChanged compares the copy with the column. The
 * zone order is a contract between SetZones and SetText: lower dense zone, upper dense zone, beam
 * joints, and the top joint last if it has a height. Nothing here writes to the column itself.
 */
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/water_stop_across.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

namespace {

// Sums of lengths are formed in 64 bits and brought back through here, so an extreme typed number
// sticks at the limit instead of wrapping: 2000000000 + 2000000000 becomes 2147483647.
std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// SetText parses these tags as numbers and the other known ones as notations. A tag listed here
// needs a case in its switch that reads the parsed length.
bool IsLengthTag(std::uint64_t tag) {
    return tag == kGuJinTopJoint || tag == kGuJinUpperDense || tag == kGuJinLowerDense ||
           tag == kGuJinFoundationThickness;
}

// A length typed on the stirrup view: the number the text begins with, cut to the millimetre, 0
// when there is none. The foundation's thickness shares its field with the marks of a column
// standing on a column (1) or on a beam (2), and its sign is a mark too: such a thickness would
// change what the column stands on, so it is refused on the prompt line.
std::optional<std::int32_t> TypedLength(std::uint64_t tag, const std::wstring& text) {
    const std::int32_t v = sys::ReadTypedWhole(text.c_str(), std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    // So -5, 1 and 2 are refused, while 0 and 3 pass. The other lengths are taken with any value,
    // negative ones included.
    if (tag == kGuJinFoundationThickness && (v < 0 || v == kStandsOnColumn || v == kStandsOnBeam)) {
        SayTypedOutOfRange(L"基础厚度", std::to_wstring(v).c_str(), L"0、3～2147483647");
        return std::nullopt;
    }
    return v;
}

bool SameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word;
}

bool SameSpec(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

} // namespace

// Also compares the spacing outside the dense zones, so a change to that number alone counts as a
// different notation.
bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word &&
           a.normalSpacing == b.normalSpacing;
}

// The view keeps plain pointers to both columns, so they must outlive it and its clones. The
// fields are filled before Rebuild because the zones are computed from them.
std::unique_ptr<View_GuJin> View_GuJin::ForColumn(const CZhuGouJian& column, const CZhuGouJian* upper) {
    auto view = std::make_unique<View_GuJin>();
    const ZhuSection& section = column.section;
    view->column = &column;
    view->upperColumn = upper;
    view->topJointHeight = section.topDeduction;
    view->lowerDenseLength = section.bottomDenseLength;
    view->upperDenseLength = section.topDenseLength;
    view->foundationThickness = section.FoundationThickness();
    view->stirrupSpec = section.stirrupSpec;
    view->jointStirrupSpec = section.coreStirrupSpec;
    view->foundationStirrupSpec = section.footingStirrupSpec;
    if (column.upperFloorFlag != 0 && upper != nullptr)
        view->extensionHeight = upper->section.Height(upper->BlockId());
    std::int32_t level = 0, half = 0;
    // Without a water stop across the column the level keeps its default.
    if (FindWaterStopAcross(column, column.PlanOutline(), level, half)) view->waterStopLevel = level;
    // False keeps the dense lengths stored in the column; true would replace them with the
    // formulas' results and could make a freshly opened view count as changed.
    view->Rebuild(false);
    return view;
}

// Serves both directions of undo: with no target it makes a new view that the caller owns, with a
// target it copies into that one. A target of another type is left alone and null is returned.
sys::QuickDraw::IShape* View_GuJin::Clone(IShape* target) {
    View_GuJin* out = target != nullptr ? dynamic_cast<View_GuJin*>(target) : new View_GuJin;
    if (out != nullptr) out->CopyFrom(*this);
    return out;
}

// Copies field by field, so a field added to the view needs a line here or undo will not restore
// it. The columns and the undo list are copied as pointers and stay shared.
void View_GuJin::CopyFrom(const View_GuJin& other) {
    if (&other == this) return;
    topJointHeight = other.topJointHeight;
    lowerDenseLength = other.lowerDenseLength;
    upperDenseLength = other.upperDenseLength;
    foundationThickness = other.foundationThickness;
    zones = other.zones;
    stirrupSpec = other.stirrupSpec;
    jointStirrupSpec = other.jointStirrupSpec;
    foundationStirrupSpec = other.foundationStirrupSpec;
    extensionHeight = other.extensionHeight;
    textHeight = other.textHeight;
    column = other.column;
    upperColumn = other.upperColumn;
    undoTargets = other.undoTargets;
    canvasBottom = other.canvasBottom;
    canvasTop = other.canvasTop;
    offersExtension = other.offersExtension;
    currentBars = other.currentBars;
    waterStopLevel = other.waterStopLevel;
}

// Without a column, a database or a stored floor it returns early and leaves the previous zones as
// they are.
void View_GuJin::Rebuild(bool recompute) {
    if (column == nullptr) return;
    const std::uint64_t floor = column->BlockId();
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floor == 0 || database->GetObject(floor) == nullptr) return;

    sys::Bound2d box;
    if (!column->PlanOutline().empty()) {
        column->GetProperty(2, &box);
        // The box is widened by 1 on each side before the search for beams. An empty outline
        // leaves it at its default.
        box.min = {box.min.x - 1, box.min.y - 1};
        box.max = {box.max.x + 1, box.max.y + 1};
    }
    std::int32_t l = column->section.Height(floor);
    const std::int32_t B = column->section.BottomElevation(floor);
    const bool construction = column->ColumnType() == 1 || column->ColumnType() == 2;
    std::vector<ColumnZone> joints;
    std::int32_t supportBottom = std::numeric_limits<std::int32_t>::max();
    std::int32_t supportDepth = supportBottom;
    FindBeamsAtColumn(floor, box, B, l, construction, supportBottom, supportDepth, &joints);
    // With the extension on, the height grows by the upper column and the next floor is searched
    // too. Both searches feed the same joint list and use the same base, so the extended column is
    // handled as one.
    if (extensionHeight != 0 && upperColumn != nullptr) {
        l = Clamp(std::int64_t{l} + upperColumn->section.Height(upperColumn->BlockId()));
        FindBeamsAtColumn(database->NextFloorId(floor), box, B, l, construction, supportBottom, supportDepth,
                          &joints);
    }
    // A null pointer tells SetZones to keep the present dense lengths; the edge length is not used
    // then, hence the 0.
    const ColumnFloorSettings* settings = recompute ? &GetFloorSettings(floor) : nullptr;
    SetZones(std::move(joints), B, l, settings, recompute ? Whole(MaxOutlineEdge(*column)) : 0);
}

// Joints arrive as elevations, zones are stored from the column's bottom. With base -100, height
// 3000, a top joint of 600 and dense lengths of 500, a joint at 1400 to 1900 gives the zones
// 0-500, 1900-2400, 1500-2000 and 2400-3000.
void View_GuJin::SetZones(std::vector<ColumnZone> joints, std::int32_t base, std::int32_t height,
                          const ColumnFloorSettings* settings, std::int32_t Hc) {
    MergeOverlappingRanges(joints);
    const std::int64_t top = std::int64_t{base} + height;
    for (auto it = joints.begin(); it != joints.end(); ++it) {
        // A joint reaching below the column is cut at its base, so that its zone does not start
        // below 0.
        if (it->bottom < base) it->bottom = base;
        // The joint at the top is the top joint zone, added last.
        if (std::int64_t{it->top} + 500 >= top) {
            // A joint whose top is within 500 of the column top is dropped, or it would appear
            // twice. Erasing invalidates the iterator, so the loop has to end here.
            joints.erase(it);
            break;
        }
    }
    // The height below the top joint. The formulas work on it and the upper dense zone hangs from
    // it.
    const std::int32_t clear = Clamp(std::int64_t{height} - topJointHeight);
    if (settings != nullptr) {
        lowerDenseLength = EvalBottomDenseZone(*settings, clear, Hc);
        upperDenseLength = EvalTopDenseZone(*settings, clear, Hc);
    }
    zones.clear();
    zones.push_back({0, lowerDenseLength});
    zones.push_back({Clamp(std::int64_t{clear} - upperDenseLength), clear});
    for (const ColumnZone& j : joints)
        zones.push_back({Clamp(std::int64_t{j.bottom} - base), Clamp(std::int64_t{j.top} - base)});
    // Added just when the top joint has a positive height; SetText relies on this to know whether
    // the last zone is the top joint.
    if (clear < height) zones.push_back({clear, height});
}

// Listed from top to bottom, and adding up to the shown height: 0 to 3000 with a top joint of 600
// and dense lengths of 500 gives 600, 500, 1400, 500. The third is the remainder and turns
// negative if the others exceed the height.
std::vector<std::int64_t> View_GuJin::DimensionLengths(std::int32_t bottom, std::int32_t top) const {
    const std::int64_t shownTop = std::int64_t{top} + extensionHeight;
    return {topJointHeight, upperDenseLength,
            shownTop - bottom - topJointHeight - upperDenseLength - lowerDenseLength, lowerDenseLength};
}

// Switches between no extension and the height of the upper column; without an upper column it
// stays 0. The top joint is cleared before Rebuild because the clear height depends on it, and the
// recomputation replaces typed dense lengths.
void View_GuJin::ToggleExtension() {
    extensionHeight = extensionHeight == 0 && upperColumn != nullptr
                          ? upperColumn->section.Height(upperColumn->BlockId())
                          : 0;
    topJointHeight = 0;
    Rebuild(true);
}

// Compares just the values that have a counterpart in the column's section. The extension, the
// zones and the water stop are display state and do not count as a change.
bool View_GuJin::IsChanged() const {
    if (column == nullptr) return false;
    const ZhuSection& section = column->section;
    return !SameNotation(stirrupSpec, section.stirrupSpec) || !SameSpec(jointStirrupSpec, section.coreStirrupSpec) ||
           !SameSpec(foundationStirrupSpec, section.footingStirrupSpec) || topJointHeight != section.topDeduction ||
           lowerDenseLength != section.bottomDenseLength || upperDenseLength != section.topDenseLength ||
           foundationThickness != section.FoundationThickness();
}

// Works in three steps: parse into locals, open the undo record, then apply. An unknown tag
// returns before the record is opened.
void View_GuJin::SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) {
    const std::wstring typed(text != nullptr ? std::wstring(text, length) : std::wstring());
    // Read before the record is begun: a thickness refused, or a notation that does not parse,
    // changes nothing, so it makes no undo step and leaves the editor unmodified.
    std::optional<std::int32_t> typedLength;
    sys::RebarAltDenseSpacingSpec stirrups;
    sys::RebarAltSpacingSpec jointStirrups;
    if (IsLengthTag(tag)) {
        typedLength = TypedLength(tag, typed);
        if (!typedLength) return;
    } else if (tag == kGuJinStirrups) {
        // Parses into a local, so a text that fails halfway cannot leave a partly changed notation
        // in the view.
        if (stirrups.Parse(typed.c_str()) == nullptr) return;
    } else if (tag == kGuJinJointStirrups) {
        if (jointStirrups.Parse(typed.c_str()) == nullptr) return;
    } else {
        return;
    }
    // The view has to be recorded before the switch, while it still holds the old values. Without
    // a canvas the edit is applied with no undo step.
    if (on != nullptr) {
        if (undoTargets != nullptr) undoTargets->push_back(2);
        on->BeginRecord();
        on->RecordModify(this);
    }
    switch (tag) {
    case kGuJinTopJoint: {
        const std::int32_t v = *typedLength;
        // Where the top joint ends: the column top, also when there was no top joint zone.
        const std::int64_t end = zones.size() >= 2 ? std::int64_t{zones[1].top} + topJointHeight : 0;
        // Tests the old height, so it must run before topJointHeight is overwritten: a positive
        // old height means the last zone is the top joint and not a beam joint.
        if (topJointHeight > 0 && zones.size() > 2) zones.back().bottom = Clamp(std::int64_t{zones.back().top} - v);
        topJointHeight = v;
        if (zones.size() >= 2) {
            // The upper dense zone keeps its length and moves with the joint's lower edge. Zone
            // 1900-2400 under a joint of 600 ends at 3000; typing 700 gives a start of 2300 and
            // the zone 1800-2300.
            const std::int64_t start = end - v;
            const std::int64_t keep = std::int64_t{zones[1].top} - zones[1].bottom;
            zones[1] = {Clamp(start - keep), Clamp(start)};
        }
        break;
    }
    case kGuJinUpperDense:
        upperDenseLength = *typedLength;
        // The zone's top is fixed by the top joint, so the bottom moves: 600 typed for 1900-2400
        // gives 1800-2400.
        if (zones.size() >= 2) zones[1].bottom = Clamp(std::int64_t{zones[1].top} - upperDenseLength);
        break;
    case kGuJinLowerDense:
        lowerDenseLength = *typedLength;
        // This zone stands on the column's bottom, so its length is also its top.
        if (!zones.empty()) zones[0].top = lowerDenseLength;
        break;
    case kGuJinStirrups: stirrupSpec = stirrups; break;
    case kGuJinFoundationThickness: foundationThickness = *typedLength; break;
    case kGuJinJointStirrups: jointStirrupSpec = jointStirrups; break;
    default: break;
    }
    // Closes the record under the same condition that opened it; nothing in the switch returns, so
    // the two stay paired.
    if (on != nullptr) on->EndRecord();
}

} // namespace pellimor
