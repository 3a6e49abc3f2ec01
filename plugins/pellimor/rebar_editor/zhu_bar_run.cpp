/*
 * Places a bar's first segment in the levels of the edited floor and turns typed numbers into new
 * ends, hooks and laps. Init binds the run to the editor's bar, so an edit writes straight into
 * that bar unless TakePrivateCopy has run before it; Release then ends the copy. ApplyText passes
 * through ReadText, which checks the range, to ApplyNumber, which writes the bar's shared set and
 * its first segment. The column is looked up through the bar's owner at each use, not kept, so
 * edits do nothing once it is gone.
 */
#include "plugins/pellimor/rebar_editor/zhu_bar_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <optional>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rebar_editor/find_foundation_bottom.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

// A field added to ApplyNumber must be listed here too, or ReadText drops its text without a
// message.
bool IsRunTextCode(int code) {
    switch (code) {
    case kRunDowelLength:
    case kRunTopExtension:
    case kRunLength:
    case kRunBottomHook:
    case kRunTopHook:
    case kRunEmbedment:
    case kRunBottomOverlap: return true;
    default: return false;
    }
}

// A hook's length of 65535 reads back as no bend (bottom) or as the capped top, and the
// overlap is kept in 16 bits: such a number would come back as another end or another lap.
constexpr std::int32_t kMostHook = kTopStraight - 1;
constexpr std::int32_t kMostOverlap = 65535;

// Where the column's top stands over its bottom per unit height: (0, 0) upright.
sys::Point2d TopShift(const CZhuGouJian& column) {
    // The tilt is measured from the horizontal, hence the reciprocal: a tangent of 4 leans 0.25
    // sideways per unit of height. The zero test keeps the division finite.
    if (!column.IsInclined()) return {0, 0};
    const double t = std::tan(column.TiltAngle());
    if (t == 0) return {0, 0};
    const double k = 1 / t; // the lean over the height
    return {column.tiltDirection.x * k, column.tiltDirection.y * k};
}

// The kind is tested before the cast, as the owner's id may lead to another kind of object or to
// none.
const CZhuGouJian* ColumnOf(const CZhuJin_GangJin* bar) {
    if (bar == nullptr) return nullptr;
    const sys::HandledObject* object = ReadObject(nullptr, bar->OwnerId());
    return object != nullptr && object->IsKindOf(&CZhuGouJian::ClassDesc) ? static_cast<const CZhuGouJian*>(object)
                                                                          : nullptr;
}

int StoreyOf(std::uint64_t floor) {
    int h = 0;
    return GetFloorInfo(floor, nullptr, &h, nullptr) ? h : 0;
}

} // namespace

void ZhuBarRun::Init(std::uint64_t currentFloor, CZhuJin_GangJin* b, std::uint32_t c) {
    bar = sourceBar = b;
    colour = c;
    textHeight = kRunTextHeight;
    smallTextHeight = kRunSmallTextHeight;
    floorOffset = 0;
    foundationMarkOffset = 0;
    supportDepth = 0;
    sys::Database* database = OpenDatabase();
    const CZhuGouJian* column = ColumnOf(b);
    if (database == nullptr || column == nullptr) return;
    // With an edited storey of 3000 over one of 3600, a bar above gets +3000 and a bar below
    // -3600: the lower floor's own height counts, not the edited one's. A floor id of 0 matches
    // neither neighbour.
    const std::uint64_t floor = column->BlockId();
    if (floor != 0 && floor == database->NextFloorId(currentFloor))
        floorOffset = StoreyOf(currentFloor);
    else if (floor != 0 && floor == database->PreviousFloorId(currentFloor))
        floorOffset = -StoreyOf(floor);
    // Only the dowel of the edited column shows where its foundation's bottom cover lies.
    if (c != kDowelRun || b->runs.empty()) return;
    const ZhuJinRun& first = b->runs.front();
    // The search starts at this bar's own place in plan, so bars of one column can find different
    // depths.
    const std::int32_t d = FindFoundationBottom(column->placement.TransformPoint2d(first.position), *column);
    if (d == kNoFoundation) return;
    int floorBottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &floorBottom);
    // With a bottom of -600, a depth of 600, a foundation bottom at -1500, a floor bottom of 0 and
    // a cover of 40, the mark lies 1460 down. The sum is made in double and clamped, since casting
    // a value beyond the int range is undefined.
    const double offset = floorOffset + first.bottom + b->barSet.dowelDepth - (static_cast<double>(d) - floorBottom) -
                          CurrentColumnSettings().foundationBottomCover;
    foundationMarkOffset = static_cast<std::int32_t>(std::clamp(offset, -2147483647.0, 2147483647.0));
    const double depth = static_cast<double>(column->section.BottomElevation(floor)) - d -
                         CurrentColumnSettings().foundationBottomCover;
    supportDepth = static_cast<std::int32_t>(std::clamp(depth, -2147483647.0, 2147483647.0));
}

const CZhuGouJian* ZhuBarRun::Column() const { return ColumnOf(bar); }

// Leans are compared per unit of height, so columns of unequal height but equal lean count as
// alike. The tolerance of 0.001 is 1 mm in a metre.
const CZhuGouJian* ZhuBarRun::DisplacedColumn() const {
    const CZhuGouJian* column = ColumnOf(bar);
    if (column == nullptr || bar->runs.empty() || bar->runs.front().upperBarId == 0) return nullptr;
    const auto* upper = dynamic_cast<const CZhuJin_GangJin*>(ReadObject(nullptr, bar->runs.front().upperBarId));
    const CZhuGouJian* other = ColumnOf(upper);
    if (other == nullptr) return nullptr;
    const sys::Point2d a = TopShift(*other), b = TopShift(*column);
    return std::abs(a.x - b.x) > 0.001 || std::abs(a.y - b.y) > 0.001 ? other : nullptr;
}

// A second call is harmless: the first leaves the bar null, while sourceBar stays set.
void ZhuBarRun::Release() {
    if (bar != nullptr && bar != sourceBar) delete bar;
    if (bar != sourceBar) bar = nullptr;
}

// Ownership is told only by bar differing from sourceBar, so sourceBar must keep pointing at the
// editor's bar.
void ZhuBarRun::TakePrivateCopy() {
    if (bar == nullptr) return;
    bar = static_cast<CZhuJin_GangJin*>(bar->Clone(nullptr));
}

// With an offset of 3000 and a segment from 500 to 3500, a level of 3501 is inside and 3500 is
// not.
bool ZhuBarRun::SpansLevel(double level) const {
    if (bar == nullptr || bar->runs.empty()) return false;
    return floorOffset + bar->runs.front().bottom < level && level < floorOffset + bar->RunTopLevel(0);
}

std::optional<std::int32_t> ZhuBarRun::ReadText(int code, const std::wstring& text) const {
    if (ColumnOf(bar) == nullptr || bar->runs.empty()) return std::nullopt;
    if (!IsRunTextCode(code)) return std::nullopt;
    // The number the text begins with, cut to the millimetre, 0 when there is none; held off
    // the least int, whose length no int holds.
    const std::int32_t v = sys::ReadTypedWhole(text.c_str(), -std::numeric_limits<std::int32_t>::max(),
                                               std::numeric_limits<std::int32_t>::max());
    if ((code == kRunBottomHook || code == kRunTopHook) && std::abs(v) > kMostHook) {
        SayTypedOutOfRange(L"弯钩", std::to_wstring(v).c_str(),
                           (std::to_wstring(-kMostHook) + L"～" + std::to_wstring(kMostHook)).c_str());
        return std::nullopt;
    }
    if (code == kRunBottomOverlap && (v < 0 || v > kMostOverlap)) {
        SayTypedOutOfRange(L"搭接长度", std::to_wstring(v).c_str(), L"0～65535");
        return std::nullopt;
    }
    return v;
}

void ZhuBarRun::ApplyText(int code, const std::wstring& text) {
    if (const std::optional<std::int32_t> v = ReadText(code, text)) ApplyNumber(code, *v);
}

// Does no range check of its own: a caller that skips ReadText must keep to the same limits.
void ZhuBarRun::ApplyNumber(int code, std::int32_t v) {
    const CZhuGouJian* column = ColumnOf(bar);
    if (column == nullptr || bar->runs.empty()) return;
    S_X_ZhuJin& set = bar->barSet;
    ZhuJinRun& first = bar->runs.front();
    // A bar continuing into a column that leans otherwise reaches its top along that column.
    const CZhuGouJian* displaced = DisplacedColumn();
    switch (code) {
    case kRunDowelLength:
        set.jointHeight = v;
        // The bottom stays and the top moves: from -600 with a depth of 600, an upright dowel
        // given 500 ends at 500.
        first.top = first.bottom + column->TiltedVertical(v) + column->TiltedVertical(set.dowelDepth);
        break;
    case kRunTopExtension:
        first.top = (displaced != nullptr ? displaced : column)->TiltedVertical(v) + bar->OwnerTopOffset();
        break;
    case kRunLength:
        // The top counts from the storey's top, so the storey height comes off: bottom 500, length
        // 3200, storey 3000 and overlap 200 give a top of 500.
        first.top = first.bottom + v - bar->OwnerStoreyHeight() - set.jointLength;
        break;
    case kRunBottomHook:
        // The sign is a command to flip, not a stored direction: entering -150 twice turns the
        // hook back to where it was.
        if (v < 0) first.bottomBendPositive = !first.bottomBendPositive;
        set.dowelBend = std::abs(v);
        break;
    case kRunTopHook:
        if (v < 0) first.topBendPositive = !first.topBendPositive;
        // A top hook of 0 caps the bar.
        set.topHook = v == 0 ? kTopStraight : std::abs(v);
        break;
    case kRunEmbedment:
        set.dowelDepth = v;
        // The reverse of the dowel length: the top stays and the bottom moves. A top of 500 with a
        // joint height of 500 and a new depth of 1000 puts an upright dowel's bottom at -1000.
        first.bottom = first.top - column->TiltedVertical(v) - column->TiltedVertical(set.jointHeight);
        break;
    case kRunBottomOverlap:
        // The field has 16 bits, so 65536 would be stored as 0. The ends stay put, and the length
        // that includes the overlap changes with it.
        set.jointLength = static_cast<std::uint16_t>(v);
        break;
    default:
        break;
    }
}

} // namespace pellimor
