#include "plugins/korvath/roof/zrd_roof_ban.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/lay_roof_slab_top_bars.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kSlabFamily = 6;
// More corners than this are not made from a roof (its record holds 16 bits of them).
constexpr std::uint32_t kMaxCorners = 65535;
constexpr std::uint32_t kMaxIds = 1u << 20;
constexpr double kDegrees = 57.29578;

void AddRow(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name,
            const std::wstring& value, const wchar_t* description, const wchar_t* choices) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, description, choices);
}

bool Is(const wchar_t* name, const wchar_t* expected) {
    return std::wcscmp(name, expected) == 0;
}

std::wstring SpecText(const AltBarSpec& spec) {
    return spec.IsEmpty() ? std::wstring() : spec.Format();
}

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
    double eLength = 0, fLength = 0, dLength = 0;
    sys::Point2d e, f, d;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = corners[i == 0 ? n - 1 : i - 1];
        const sys::Point3d& b = corners[i];
        const double length = b.Subtract(a).Length();
        const sys::Point2d plan = sys::Point2d(b.x - a.x, b.y - a.y).Normalized();
        if (std::abs(a.z - low) < 1 && std::abs(b.z - low) < 1 && length > eLength) {
            eLength = length;
            e = plan;
        }
        if (std::abs(plan.Dot(sys::Point2d(1, 0))) > 0.997 && length > fLength) {
            fLength = length;
            f = plan;
        }
        if (length > dLength) {
            dLength = length;
            d = plan;
        }
    }
    sys::Point2d chosen = eLength > 1 ? e : (fLength > 1 ? f : d);
    chosen = chosen.Normalized();
    if (chosen.x < 0 || chosen.y < 0) chosen = chosen.Multiply(-1.0);
    int o = static_cast<int>(kDegrees * std::atan2(chosen.y, chosen.x));
    if (o < 0) o += 180;
    if (o < 3) o = 0;
    if (std::abs(o - 90) < 3 && std::abs(low - high) < 2 && n > 3) o = 0;
    return std::clamp(o, 0, 180);
}

const sys::ClassDescriptor ZrdRoofBan::ClassDesc{"ZrdRoofBan", &sys::ZrRebarOwner::ClassDesc,
                                                 &ZrdRoofBan::Create};

ZrdRoofBan::ZrdRoofBan(const RoofSlabBarSet& settings, std::vector<sys::Point3d> corners)
    : outline(std::move(corners)), barSettings(settings) {
    barAngle = static_cast<std::uint8_t>(RoofBarAngle(outline));
}

ZrdRoofBan::~ZrdRoofBan() = default;

sys::HandledObject* ZrdRoofBan::Create() {
    return new (std::nothrow) ZrdRoofBan;
}

const sys::ClassDescriptor* ZrdRoofBan::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdRoofBan::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    if (target != nullptr && !target->IsKindOf(&ClassDesc)) throw "ZrdRoofBan err !";
    if (target == nullptr) {
        target = Create();
        if (target == nullptr) throw std::bad_alloc();
    }
    auto& t = *static_cast<ZrdRoofBan*>(target);
    sys::Entity::Clone(&t);
    t.rebarIds = rebarIds;
    t.barSettings = barSettings;
    t.outline = outline;
    t.locked = locked;
    t.barAngle = barAngle;
    return target;
}

bool ZrdRoofBan::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ZrdRoofBan*>(other);
    if (outline.size() != o.outline.size()) return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (outline[i].x != o.outline[i].x || outline[i].y != o.outline[i].y ||
            outline[i].z != o.outline[i].z)
            return false;
    }
    return rebarIds == o.rebarIds && barSettings.Equals(o.barSettings) && locked == o.locked &&
           barAngle == o.barAngle;
}

void ZrdRoofBan::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    stream->WriteByte(static_cast<int>(layer_ & 0xFF));
    stream->WriteByte(locked != 0 ? 1 : 0);
    stream->WriteByte(barAngle);
    stream->WriteVarUInt(static_cast<std::uint32_t>(rebarIds.size()));
    for (std::uint64_t id : rebarIds)
        stream->WriteUInt64(id);
    barSettings.Write(*stream);
    const std::size_t n = std::min<std::size_t>(outline.size(), kMaxCorners);
    stream->WriteVarUInt(static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        stream->WritePoint3d(outline[i]);
}

void ZrdRoofBan::Read(sys::ReadStream* stream) {
    const std::uint8_t v = stream->ReadByte();
    const int layer = v < 4 ? 1 : stream->ReadByte();
    const std::uint8_t lock = v > 0 ? (stream->ReadByte() != 0 ? 1 : 0) : 0;
    const std::uint8_t angle = stream->ReadByte();
    if (v < 3) stream->ReadUInt32(); // a colour value the older records carried
    const std::uint32_t idCount = stream->ReadVarUInt();
    if (idCount > kMaxIds) throw "err";
    std::vector<std::uint64_t> ids;
    for (std::uint32_t i = 0; i < idCount; ++i)
        ids.push_back(stream->ReadUInt64());
    RoofSlabBarSet settings;
    settings.Read(*stream, v > 4 ? 4 : 3);
    const std::uint32_t corners = stream->ReadVarUInt();
    if (corners > kMaxCorners) throw "err";
    std::vector<sys::Point3d> points;
    for (std::uint32_t i = 0; i < corners; ++i)
        points.push_back(stream->ReadPoint3d());
    SetLayer(layer);
    locked = lock;
    barAngle = std::min<std::uint8_t>(angle, 180);
    rebarIds = std::move(ids);
    barSettings = std::move(settings);
    outline = std::move(points);
}

const wchar_t* ZrdRoofBan::DisplayName() const {
    return L"屋面板面筋";
}

int ZrdRoofBan::Layer() const {
    const int layer = sys::ZrRebarOwner::Layer();
    return layer == 0 ? 2 : layer;
}

void ZrdRoofBan::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    for (const sys::Point3d& c : outline)
        out->emplace_back(c.x, c.y);
}

sys::Point2d ZrdRoofBan::BarDirection() const {
    const float radians = static_cast<float>(barAngle) * 0.017453292f;
    return sys::Point2d(std::cos(radians), std::sin(radians));
}

bool ZrdRoofBan::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1: {
        auto* levels = static_cast<std::int32_t*>(out);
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
        for (const sys::Point3d& c : outline)
            static_cast<sys::Bound2d*>(out)->Extend(sys::Point2d(c.x, c.y));
        return true;
    case 4: {
        std::vector<sys::PolyVertex> vertices;
        for (const sys::Point3d& c : outline)
            vertices.emplace_back(c.x, c.y);
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(std::move(vertices));
        return true;
    }
    case 7:
        *static_cast<RoofSlabBarSet*>(out) = barSettings;
        return true;
    case 1001:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case 1002:
        *static_cast<std::int32_t*>(out) = FloorConcreteGrade(BlockId(), kSlabFamily);
        return true;
    default:
        return false;
    }
}

void ZrdRoofBan::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    AddRow(list, L"构件", L"类型", L"屋面板面筋", L"无法修改", nullptr);
    AddRow(list, L"构件", L"编号", barSettings.number, L"", L"");
    AddRow(list, L"构件", L"锁定状态", locked != 0 ? L"锁定" : L"未锁定", L"下拉选择", L"锁定\n未锁定\n");
    AddRow(list, L"配筋", L"布筋角度", std::to_wstring(barAngle), L"支持格式：数字\n范围：[0,180]", L"");
    AddRow(list, L"配筋", L"X向", SpecText(barSettings.xBars), L"支持格式：\nC8@100", L"");
    AddRow(list, L"配筋", L"Y向", SpecText(barSettings.yBars), L"支持格式：\nC8@100", L"");
}

bool ZrdRoofBan::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    const std::wstring typed = text != nullptr ? text : L"";
    if (Is(name, L"锁定状态")) {
        locked = typed == L"锁定" ? 1 : 0;
        return true;
    }
    if (locked != 0) return false;
    if (Is(name, L"布筋角度")) {
        const double number = std::wcstod(typed.c_str(), nullptr);
        const double whole = std::isfinite(number) ? std::trunc(number) : 0.0;
        barAngle = static_cast<std::uint8_t>(std::clamp(whole, 0.0, 180.0));
        value->AssignString(std::to_wstring(barAngle).c_str());
        return true;
    }
    if (Is(name, L"编号")) {
        barSettings.number = typed.substr(0, 254);
        value->AssignString(barSettings.number.c_str());
        return true;
    }
    if (Is(name, L"X向") || Is(name, L"Y向")) {
        AltBarSpec& spec = Is(name, L"X向") ? barSettings.xBars : barSettings.yBars;
        AltBarSpec parsed;
        if (ParseRoofBars(typed, &parsed))
            spec = parsed;
        else
            spec = AltBarSpec{};
        value->AssignString(SpecText(spec).c_str());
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
    if (locked != 0) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    BuildRoofMemberCache(transaction, startTick);
    LayRoofSlabTopBars(*this, BarDirection(), transaction, &rebarIds);
}

int ZrdRoofBan::CollectRebar(sys::HandledTableOnlyAdd* list, int) {
    if (list == nullptr) return 0;
    for (std::uint64_t id : rebarIds)
        list->AddRebarId(id);
    return static_cast<int>(rebarIds.size());
}

void ZrdRoofBan::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
}

void ZrdRoofBan::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = L"面筋" + barSettings.number;
}

bool ZrdRoofBan::SetLocked(bool value) {
    locked = value ? 1 : 0;
    return true;
}

} // namespace korvath
