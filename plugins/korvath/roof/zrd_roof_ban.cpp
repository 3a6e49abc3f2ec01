/*
 * Turns the corners of one sloped roof into the member that lays the top bars of its slab.
 * Building it from corners derives the X bar angle once, from the outline; later the angle changes
 * through its property row or a record read back. ComputeRebar erases the old bars, lays new ones
 * along BarDirection and gathers their handles in rebarIds. The lock stops that step and the
 * property edits other than the lock row itself. Write and Read mirror each other field by field,
 * with Read also taking the older record layouts.
 */
#include "plugins/korvath/roof/zrd_roof_ban.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/lay_roof_slab_top_bars.h"
#include "plugins/korvath/roof/roof_lock_row.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// More corners than this are not made from a roof (its record holds 16 bits of them).
constexpr std::uint32_t kMaxCorners = 65535;
// Slightly more than 180/π (57.2957795), so an exact right angle gives 90.0000008 and the cut to a
// whole number keeps 90 instead of falling to 89.
constexpr double kDegrees = 57.29578;

} // namespace

int RoofBarAngle(const std::vector<sys::Point3d>& corners) {
    const std::size_t n = corners.size();
    if (n < 2) return 0;
    double low = corners.front().z;
    double high = low;
    for (const sys::Point3d& c : corners) {
        low = std::min(low, c.z);
        high = std::max(high, c.z);
    }
    sys::Point2d chosen = LowestEdgeDirection(corners);
    // An edge and its reverse must give one angle: (1,-1) is flipped to (-1,1) and yields 135,
    // while (-1,1) is flipped to (1,-1), yields -45 and has 180 added, again 135.
    if (chosen.x < 0 || chosen.y < 0) chosen = chosen.Multiply(-1.0);
    int o = static_cast<int>(kDegrees * std::atan2(chosen.y, chosen.x));
    if (o < 0) o += 180;
    if (o < 3) o = 0;
    // When the corner heights differ by less than 2 there is no slope to follow, so 88 to 92
    // degrees becomes 0. A sloped roof keeps such an angle, and so does a triangle.
    if (std::abs(o - 90) < 3 && std::abs(low - high) < 2 && n > 3) o = 0;
    return std::clamp(o, 0, 180);
}

const sys::ClassDescriptor ZrdRoofBan::ClassDesc{"ZrdRoofBan", &sys::ZrRebarOwner::ClassDesc,
                                                 &ZrdRoofBan::Create};

ZrdRoofBan::ZrdRoofBan(const RoofSlabBarSet& settings, std::vector<sys::Point3d> corners)
    : RoofSlabMember(settings), outline(std::move(corners)) {
    // Works on the outline member because the corners parameter was already moved from in the
    // initializer list.
    barAngle = static_cast<std::uint8_t>(RoofBarAngle(outline));
}

ZrdRoofBan::~ZrdRoofBan() = default;

sys::HandledObject* ZrdRoofBan::Create() {
    // Gives null instead of throwing when the memory for the object can't be had.
    return new (std::nothrow) ZrdRoofBan;
}

const sys::ClassDescriptor* ZrdRoofBan::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdRoofBan::Clone(sys::HandledObject* target) const {
    // A new stored field belongs in this copy list and in IsEqual, Write and Read as well; left
    // out here, it would fall back to its default in a fresh clone.
    return sys::CloneWith(*this, target, "ZrdRoofBan err !", [this](ZrdRoofBan& t) {
        CopySlabPart(t);
        t.outline = outline;
        t.locked = locked;
        t.barAngle = barAngle;
    });
}

bool ZrdRoofBan::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdRoofBan& o) {
        // Corners are compared exactly and in order, so the same polygon listed from another
        // corner counts as different. The sizes go first to keep the index inside both lists.
        if (outline.size() != o.outline.size()) return false;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            if (outline[i].x != o.outline[i].x || outline[i].y != o.outline[i].y ||
                outline[i].z != o.outline[i].z)
                return false;
        }
        return SameSlabPart(o) && locked == o.locked && barAngle == o.barAngle;
    });
}

void ZrdRoofBan::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    stream->WriteByte(static_cast<int>(layer_ & 0xFF));
    stream->WriteByte(locked != 0 ? 1 : 0);
    stream->WriteByte(barAngle);
    WriteIdsAndBars(*stream);
    // The cap equals the limit Read enforces: a longer outline loses its corners past 65535, but
    // the record still loads.
    const std::size_t n = std::min<std::size_t>(outline.size(), kMaxCorners);
    stream->WriteVarUInt(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        stream->WritePoint3d(outline[i]);
}

void ZrdRoofBan::Read(sys::ReadStream* stream) {
    const std::uint8_t v = stream->ReadByte();
    // The layer byte exists from version 4 and the lock byte from version 1. A version 2 record
    // therefore runs version, lock, angle, colour, and gets layer 1.
    const int layer = v < 4 ? 1 : stream->ReadByte();
    const std::uint8_t lock = v > 0 ? (stream->ReadByte() != 0 ? 1 : 0) : 0;
    const std::uint8_t angle = stream->ReadByte();
    if (v < 3) stream->ReadUInt32(); // a colour value the older records carried
    std::vector<std::uint64_t> ids;
    RoofSlabBarSet settings;
    // The block of ids and bars has a format number of its own: 4 from record version 5 on, 3
    // before.
    ReadIdsAndBars(*stream, v > 4 ? 4 : 3, &ids, &settings);
    const std::uint32_t corners = stream->ReadVarUInt();
    // Refused before the loop, so a damaged count can't ask for billions of points.
    if (corners > kMaxCorners) throw "err";
    std::vector<sys::Point3d> points;
    for (std::uint32_t i = 0; i < corners; ++i)
        points.push_back(stream->ReadPoint3d());
    // The stream isn't touched from here on, so a record that ends early has thrown before the
    // first field changes. Read new fields above this line.
    SetLayer(layer);
    locked = lock;
    // The byte could hold up to 255; a stored 200 becomes 180, the top of the range.
    barAngle = std::min<std::uint8_t>(angle, 180);
    rebarIds = std::move(ids);
    barSettings = std::move(settings);
    outline = std::move(points);
}

const wchar_t* ZrdRoofBan::DisplayName() const {
    return L"屋面板面筋";
}

int ZrdRoofBan::Layer() const {
    return LayerOr(2);
}

// Appends without clearing, unlike GetOutline, so the callers here pass an empty vector.
void ZrdRoofBan::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    for (const sys::Point3d& c : outline)
        out->emplace_back(c.x, c.y);
}

sys::Point2d ZrdRoofBan::BarDirection() const {
    return DirectionAt(barAngle);
}

bool ZrdRoofBan::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1: {
        // Key 1 needs room for two 32-bit values at out: the highest level, then the lowest.
        auto* levels = static_cast<std::int32_t*>(out);
        // Heights are cut toward zero before they are compared: 2999.8 counts as 2999 and -0.5 as
        // 0.
        int high = outline.empty() ? 0 : static_cast<int>(std::trunc(outline.front().z));
        int low = high;
        for (const sys::Point3d& c : outline) {
            high = std::max(high, static_cast<int>(std::trunc(c.z)));
            low = std::min(low, static_cast<int>(std::trunc(c.z)));
        }
        // The corners are measured from the floor's base: the base elevation makes them
        // absolute, as every member answers key 1.
        const int base = FloorTopElevation(BlockId()) - FloorElevation(BlockId());
        levels[0] = high + base;
        levels[1] = low + base;
        return true;
    }
    case 2:
    case 4: {
        std::vector<sys::Point2d> plan;
        GetPlanOutline(&plan);
        return GetPlanProperty(key, plan, out);
    }
    default:
        return GetFloorProperty(key, out);
    }
}

void ZrdRoofBan::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    AddNameRows(list, L"屋面板面筋");
    AddRoofLockRow(list, locked != 0);
    // SetProperty finds a row by this same text, so a row renamed here has to be renamed there
    // too.
    sys::AddTextRow(list, sys::kBarsCategory, L"布筋角度", std::to_wstring(barAngle),
                    L"支持格式：数字\n范围：[0,180]", L"");
    AddBarsRow(list, L"X向", barSettings.xBars);
    AddBarsRow(list, L"Y向", barSettings.yBars);
}

bool ZrdRoofBan::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    // The lock row is tried before the lock test; the other way round, a locked member couldn't be
    // unlocked from its properties.
    if (TakeRoofLockRow(name, typed, &locked)) return true;
    if (locked != 0) return false;
    if (sys::RowIs(name, L"布筋角度")) {
        // The cast checks nothing, so the 0 to 180 range rests on what TakeAngle returns. The bars
        // take the new direction when ComputeRebar next runs.
        barAngle = static_cast<std::uint8_t>(TakeAngle(value));
        return true;
    }
    if (sys::RowIs(name, L"编号")) {
        EditNumber(typed, value);
        return true;
    }
    if (sys::RowIs(name, L"X向") || sys::RowIs(name, L"Y向")) {
        EditBars(typed, sys::RowIs(name, L"X向") ? &barSettings.xBars : &barSettings.yBars, value);
        return true;
    }
    return false;
}

void ZrdRoofBan::TransformBy(const sys::Matrix44& matrix) {
    for (sys::Point3d& c : outline)
        c = matrix.TransformPoint3d(c);
}

void ZrdRoofBan::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                              sys::PartitionObj*, int startTick) {
    // Tested before the erase, so a locked member keeps the bars it already has.
    if (locked != 0) return;
    EraseComputedRebar(transaction);
    BuildRoofMemberCache(transaction, startTick);
    LayRoofSlabTopBars(*this, BarDirection(), transaction, &rebarIds);
}

void ZrdRoofBan::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = L"面筋" + barSettings.number;
}

bool ZrdRoofBan::SetLocked(bool value) {
    locked = value ? 1 : 0;
    return true;
}

} // namespace korvath
