// The wall's placement data and the values derived from its fields, its floor, the wall
// settings and the section table.
#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

// The local starts at 0, so 0 is the answer when GetFloorInfo writes nothing. The null arguments
// skip the floor values this method does not need.
int CQiangGouJian::FloorBottom() const {
    int bottom = 0;
    GetFloorInfo(BlockId(), nullptr, nullptr, &bottom);
    return bottom;
}

// Read from the floor on each call and not stored in the wall, so a changed storey height shows at
// once in Height() and TopElevation().
int CQiangGouJian::StoreyHeight() const {
    int height = 0;
    GetFloorInfo(BlockId(), nullptr, &height, nullptr);
    return height;
}

// The top offset counts from the top of the storey: a floor at 6000 with a storey of 3000 and an
// offset of -100 gives 8900.
int CQiangGouJian::TopElevation() const {
    return FloorBottom() + StoreyHeight() + topOffset;
}

// Counts from the floor's bottom, not from the storey's top as topOffset does, so the two offsets
// cannot be swapped or compared directly.
int CQiangGouJian::BottomElevation() const {
    return FloorBottom() + bottomOffset;
}

// Equals TopElevation() minus BottomElevation(); the floor's bottom cancels out. A storey of 3000
// with offsets -100 at the top and -50 at the bottom gives 2950.
int CQiangGouJian::Height() const {
    return StoreyHeight() + topOffset - bottomOffset;
}

// A stored 0 means the wall has no cover of its own and follows the wall settings, so code that
// needs a usable number must call this and not read the field.
int CQiangGouJian::InnerCover() const {
    return innerCover != 0 ? innerCover : ModuleWallSettings().InnerCover();
}

int CQiangGouJian::OuterCover() const {
    return outerCover != 0 ? outerCover : ModuleWallSettings().OuterCover();
}

// Here 255 is the mark for following the floor, because 0 is a real choice (10d in the property
// pane).
int CQiangGouJian::EffectiveTieHookMode() const {
    return tieHook != 255 ? tieHook : FindWallFloorRecord(BlockId()).TieHook;
}

// Same mark as the tie hook, but 255 falls back on the wall settings and not on the floor's
// record.
int CQiangGouJian::EffectiveDowelMode() const {
    return dowelMode != 255 ? dowelMode : ModuleWallSettings().DowelMode;
}

// Stores the count unchecked and returns the wall so that calls can be chained. Code that indexes
// rows by this count has to bound it itself.
CQiangGouJian& CQiangGouJian::SetRowCount(int count) {
    rowCount = count;
    return *this;
}

// An index out of range answers with the first row's bars instead of failing, so a caller cannot
// tell from the result that its index was wrong.
QiangLayerSpec CQiangGouJian::LayerSpecAt(int row) const {
    if (row < 0 || row >= kMaxRows) row = 0;
    return rows[static_cast<std::size_t>(row)];
}

namespace {

// The level for the floor of the first section named `name` that has one.
const WallSectionLevel* SectionLevelOnFloor(const std::wstring& name, std::uint64_t floor,
                                            const WallSectionRecord** row) {
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    for (const WallSectionRecord& section : CurrentSectionList()) {
        if (section.name != name) continue;
        // A section of the right name without a level for this floor does not end the search; a
        // later one of the same name may have it. The row is written only on a hit and points into
        // the section list, not to a copy.
        if (const WallSectionLevel* level = section.LevelOfFloor(floor, floors)) {
            if (row != nullptr) *row = &section;
            return level;
        }
    }
    return nullptr;
}

} // namespace

// Null when the wall does not take its data from a section or no section of its name covers its
// floor. In both cases the caller's row pointer keeps its old value.
const WallSectionLevel* CQiangGouJian::WallTableEntry(const WallSectionRecord** row) const {
    if (fromSection == 0) return nullptr;
    return SectionLevelOnFloor(memberName, BlockId(), row);
}

const WallSectionLevel* CQiangGouJian::WallTableEntryAbove(const WallSectionRecord** row) const {
    sys::Database* database = OpenDatabase();
    // With no database or no floor of its own the wall has no floor above, and 0 stands for that.
    const std::uint64_t above = database != nullptr && BlockId() != 0 ? database->NextFloorId(BlockId()) : 0;
    if (fromSection == 0 || above == 0) return nullptr;
    return SectionLevelOnFloor(memberName, above, row);
}

QiangCopingSpec CQiangGouJian::CopingSpecOf() const {
    // The wall's own coping wins; the section table is asked only when the wall has none. If
    // neither gives one, the returned spec is of kind kNone.
    if (coping.Kind() == QiangCopingSpec::kNone)
        if (const WallSectionLevel* level = WallTableEntry()) return level->coping;
    return coping;
}

void CQiangGouJian::FollowRampBottoms() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    // Ramps are collected on the database's current floor, not on the wall's BlockId(), and the
    // levels below are taken relative to that same floor.
    const std::uint64_t floor = database->CurrentFloorId();
    EntityList ramps;
    CollectFloorEntities(floor, "CPaoDao_GouJian", ramps);
    if (ramps.empty()) return;
    int bottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &bottom);
    // In: the plan point; out, when the slab lies there: x its top level, y its bottom level.
    constexpr int kLevelsAtKey = 9;
    // Where slabs overlap, the last one of the floor gives the vertex its bottom.
    for (WallPathVertex& v : path) {
        for (const sys::HandledObject* ramp : ramps) {
            // Built anew for each ramp because GetProperty overwrites the plan point with levels;
            // a reused point would send the next ramp the wrong place.
            sys::Point3d levels(v.point.x, v.point.y, 0.0);
            // A vertex outside every ramp is never assigned and keeps its bottom offset.
            if (!ramp->GetProperty(kLevelsAtKey, &levels)) continue;
            v.bottomOffset = static_cast<std::int32_t>(levels.x - bottom + 0.1);
        }
    }
}

void CQiangGouJian::ApplyPlacementData(const QiangPlacementData& data) {
    memberName = data.memberName;
    thickness = data.thickness;
    rowCount = data.rowCount;
    // Only the copying is bounded, so that neither array is read or written past kMaxRows;
    // rowCount itself keeps the value handed in. Rows past the count keep their earlier bars.
    const int n = rowCount < 0 ? 0 : (rowCount > kMaxRows ? kMaxRows : rowCount);
    for (int i = 0; i < n; ++i) rows[static_cast<std::size_t>(i)] = data.rows[static_cast<std::size_t>(i)];
    tieSpec = data.tieSpec;
}

// Collects all complaints first, so the user sees them in one message box, and answers false only
// after the box is closed.
bool CQiangGouJian::CheckPlacementData() const {
    std::wstring text;
    if (thickness > 10000) text += L"墙厚度应小于10000\n";
    if (rows[0].horizontal.Spacing() > 700) text += L"墙水平筋间距应小于700\n";
    if (rows[0].vertical.Spacing() > 700) text += L"墙立筋间距应小于700\n";
    if (text.empty()) return true;
    sys::Application* app = Host();
    MessageBoxW(app != nullptr ? app->GetMainWindow() : nullptr, text.c_str(), L"放置墙数据不合理", MB_OK | MB_ICONERROR);
    return false;
}

int WallHookStyleOf(std::uint64_t wallId) {
    sys::Database* database = OpenDatabase();
    sys::HandledObject* object = database != nullptr && wallId != 0 ? database->GetObject(wallId) : nullptr;
    // The kind is checked before the cast, since the id may belong to another sort of object. A
    // zero id, a missing object or another kind all answer -1.
    if (object == nullptr || !object->IsKindOf(&CQiangGouJian::ClassDesc)) return -1;
    return static_cast<const CQiangGouJian*>(object)->hookStyle;
}

} // namespace durvane
