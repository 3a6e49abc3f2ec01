/*
 * Holds one plane roof face as a ring of 3D corners plus the plane's normal, and answers height,
 * box and outline queries about it. Corner heights are stored relative to the floor, and queries
 * that need absolute levels add an elevation looked up through the owning block. PlaneHeightAt
 * serves both ElevationOnOutline and GetProperty and needs a normal that fits the corners, so
 * TransformBy works the normal out again after moving them.
 */
#include "plugins/korvath/roof/zrd_roof.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <new>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/roof/roof_plan_polygon.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The key decides what GetProperty's untyped out must point to: two 32-bit integers, a Bound2d, a
// Bound3d, a list of vertex lists, or a Point3d that is both input and result. A wrong pairing
// cannot be detected there.
constexpr int kKeyElevations = 1;
constexpr int kKeyPlanBox = 2;
constexpr int kKeyBox3d = 3;
constexpr int kKeyOutlines = 4;
constexpr int kKeyHeightAt = 9;

// A corner this close on both axes is the point itself.
constexpr double kCornerReach = 3.0;
// A point lies on an edge when its direction from the edge's start is this close to the edge's.
constexpr double kOnEdgeCosine = 0.999;

constexpr const wchar_t* kShowName = L"标高标注";

// Cuts toward zero, so -2.7 gives -2. Infinities and NaN give 0 and larger values stop at plus or
// minus 2147483647, because casting a double outside the range of int is undefined.
int Truncated(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483647.0) return -2147483647;
    return static_cast<int>(std::trunc(v));
}

void AddRow(sys::EntityPropertyList* list, const wchar_t* name, const wchar_t* value, const wchar_t* mode,
            const wchar_t* choices) {
    const sys::Variant v = sys::Variant::FromString(value);
    list->Add(sys::kMemberCategory, name, &v, mode, choices);
}

} // namespace

const sys::ClassDescriptor ZrdRoof::ClassDesc{"ZrdRoof", &sys::Entity::ClassDesc, &ZrdRoof::Create};

// The base part is copied by the qualified call. Without the qualifier the virtual call would land
// in ZrdRoof::Clone instead of the base version.
ZrdRoof::ZrdRoof(const ZrdRoof& other) : sys::Entity() {
    other.sys::Entity::Clone(this);
    CopyFrom(other);
}

ZrdRoof& ZrdRoof::operator=(const ZrdRoof& other) {
    if (this != &other) {
        other.sys::Entity::Clone(this);
        CopyFrom(other);
    }
    return *this;
}

ZrdRoof::~ZrdRoof() = default;

// The one list of this class's own fields for the copy constructor, assignment and Clone. The base
// part is not included, so each caller has to see to it separately.
void ZrdRoof::CopyFrom(const ZrdRoof& other) {
    outline = other.outline;
    showElevations = other.showElevations;
    normal = other.normal;
}

sys::HandledObject* ZrdRoof::Create() {
    return new (std::nothrow) ZrdRoof;
}

const sys::ClassDescriptor* ZrdRoof::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdRoof::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRoof err !", [this](ZrdRoof& roof) { roof.CopyFrom(*this); });
}

// Corners are compared exactly and in order, so the same ring started at another corner counts as
// different.
bool ZrdRoof::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ZrdRoof*>(other);
    if (outline.size() != o.outline.size() || showElevations != o.showElevations) return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Point3d& a = outline[i];
        const sys::Point3d& b = o.outline[i];
        if (a.x != b.x || a.y != b.y || a.z != b.z) return false;
    }
    return normal.x == o.normal.x && normal.y == o.normal.y && normal.z == o.normal.z;
}

void ZrdRoof::Write(sys::WriteStream* stream) const {
    stream->WriteByte(1);
    stream->WriteByte(static_cast<int>(layer_ & 0xFF));
    stream->WriteUInt32(color_.Value());
    stream->WritePoint3d(normal);
    // The count written is the count after the cut, so it matches the corners that follow even for
    // an outline above kMaxCorners.
    const std::size_t count = std::min(outline.size(), kMaxCorners);
    stream->WriteUInt16(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        stream->WritePoint3d(outline[i]);
}

void ZrdRoof::Read(sys::ReadStream* stream) {
    // Every version above 0 reads as version 1; version 0 has no layer byte.
    const std::uint8_t version = stream->ReadByte();
    const int layer = version == 0 ? 1 : stream->ReadByte();
    const std::uint32_t colour = stream->ReadUInt32();
    const sys::Point3d n = stream->ReadPoint3d();
    const std::uint16_t count = stream->ReadUInt16();
    std::vector<sys::Point3d> corners;
    // The reservation is capped, so a wrong count in a short record does not claim much memory up
    // front; longer outlines simply grow.
    corners.reserve(std::min<std::size_t>(count, 1024));
    for (std::uint16_t i = 0; i < count; ++i)
        corners.push_back(stream->ReadPoint3d());
    // The roof changes only from here on, so a read that throws earlier leaves it as it was.
    SetLayer(layer);
    color_ = sys::Color(colour);
    normal = n;
    outline = std::move(corners);
}

const wchar_t* ZrdRoof::DisplayName() const {
    return L"屋面";
}

int ZrdRoof::StoreyHeight() const {
    return FloorElevation(BlockId());
}

int ZrdRoof::FloorTop() const {
    return FloorTopElevation(BlockId());
}

// Solves the plane through the first corner for z. With that corner at (0, 0, 3000) and normal
// (-0.6, 0, 0.8), x 401 gives 3300.75, cut to 3300. An empty outline or an upright plane leaves
// p.z alone. The result is in the stored frame, without the floor's elevation.
void ZrdRoof::PlaneHeightAt(sys::Point3d& p) const {
    if (outline.empty() || normal.z == 0.0 || !std::isfinite(normal.z)) return;
    const sys::Point3d& p0 = outline.front();
    const sys::Point3d q(p.x - p0.x, p.y - p0.y, -p0.z);
    p.z = static_cast<double>(Truncated(-normal.Dot(q) / normal.z));
}

// Replaces the contents of out, whereas GetPlanOutline appends. floorFrame true adds the floor's
// elevation to each height; false gives the heights as stored.
void ZrdRoof::GetPoints(std::vector<sys::Point3d>* out, bool floorFrame) const {
    out->clear();
    const double raise = floorFrame ? StoreyHeight() : 0;
    for (const sys::Point3d& c : outline)
        out->emplace_back(c.x, c.y, c.z + raise);
}

void ZrdRoof::GetFloorPointsAndNormal(std::vector<sys::Point3d>* out, sys::Point3d* n) const {
    GetPoints(out, true);
    *n = normal;
}

void ZrdRoof::GetPlanOutline(std::vector<sys::Point2d>* out) const {
    for (const sys::Point3d& c : outline)
        out->emplace_back(c.x, c.y);
}

// Gives the stored-frame height at a point on the ring, and leaves z untouched when the point is
// not on it. For an edge from (0, 0) to (4000, 0), the point (2000, 2) is inside the widened box
// and nearly in line, so it gets the plane's height there.
bool ZrdRoof::ElevationOnOutline(const sys::Point2d& p, int* z) const {
    if (outline.empty()) return false;
    const auto near = [&](const sys::Point3d& c) {
        return std::abs(c.x - p.x) < kCornerReach && std::abs(c.y - p.y) < kCornerReach;
    };
    // Starting with the last corner as the previous one makes the closing edge part of the loop.
    const sys::Point3d* r = &outline.back();
    if (near(*r)) {
        *z = Truncated(r->z);
        return true;
    }
    for (const sys::Point3d& s : outline) {
        if (near(s)) {
            *z = Truncated(s.z);
            return true;
        }
        const bool inBox =
            p.x >= std::min(r->x, s.x) - kCornerReach && p.x < std::max(r->x, s.x) + kCornerReach &&
            p.y >= std::min(r->y, s.y) - kCornerReach && p.y < std::max(r->y, s.y) + kCornerReach;
        if (inBox) {
            const sys::Point2d toPoint = sys::Point2d(p.x - r->x, p.y - r->y).Normalized();
            const sys::Point2d edge = sys::Point2d(s.x - r->x, s.y - r->y).Normalized();
            // The cosine limit allows about 2.6 degrees seen from the edge's start. The box test
            // before it keeps out points that are in line but beyond the edge's ends.
            if (toPoint.Dot(edge) > kOnEdgeCosine) {
                sys::Point3d at(p.x, p.y, 0.0);
                PlaneHeightAt(at);
                *z = Truncated(at.z);
                return true;
            }
        }
        r = &s;
    }
    return false;
}

bool ZrdRoof::GetProperty(int key, void* out) const {
    switch (key) {
    case kKeyElevations: {
        auto* levels = static_cast<std::int32_t*>(out);
        if (outline.empty()) {
            levels[0] = levels[1] = FloorTop();
            return true;
        }
        double high = outline.front().z;
        double low = high;
        for (const sys::Point3d& c : outline) {
            high = std::max(high, c.z);
            low = std::min(low, c.z);
        }
        // The lower level is taken from the cut upper one. Corners at 0 and 1500 with a floor top
        // of 3000 give 4500 and 3000.
        levels[0] = Truncated(high + FloorTop());
        levels[1] = Truncated(levels[0] - (high - low));
        return true;
    }
    case kKeyPlanBox: {
        auto* box = static_cast<sys::Bound2d*>(out);
        // The caller's box is extended, not reset, so boxes of several roofs can be gathered in
        // one. An empty outline leaves it unchanged and still returns true.
        for (const sys::Point3d& c : outline)
            box->Extend(sys::Point2d(c.x, c.y));
        return true;
    }
    case kKeyBox3d: {
        auto* box = static_cast<sys::Bound3d*>(out);
        const double raise = StoreyHeight();
        for (const sys::Point3d& c : outline)
            box->Extend(sys::Point3d(c.x, c.y, c.z + raise));
        return true;
    }
    case kKeyOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        std::vector<sys::PolyVertex> vertices;
        for (const sys::Point3d& c : outline)
            vertices.emplace_back(c.x, c.y);
        lists->push_back(std::move(vertices));
        return true;
    }
    case kKeyHeightAt: {
        auto* point = static_cast<sys::Point3d*>(out);
        std::vector<sys::Point2d> plan;
        // Corners and point are both cut to whole numbers, so fractions do not push a point on the
        // border outside.
        for (const sys::Point3d& c : outline)
            plan.emplace_back(std::trunc(c.x), std::trunc(c.y));
        if (!InsideOrOnPolygon(plan, sys::Point2d(std::trunc(point->x), std::trunc(point->y)))) return false;
        // PlaneHeightAt would leave the caller's z as it is for an upright plane, and the
        // elevation would then be added to that.
        if (normal.z == 0.0) return false;
        PlaneHeightAt(*point);
        point->z += StoreyHeight();
        return true;
    }
    default:
        return false;
    }
}

void ZrdRoof::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    AddRow(list, L"类型", L"屋面", L"无法修改", nullptr);
    AddRow(list, kShowName, showElevations ? L"是" : L"否", L"下拉选择状态", L"是\n否\n");
}

// Only the first character decides: text starting with 是 turns the display on, and other text or
// none turns it off. The variant then gets the plain form.
bool ZrdRoof::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr || std::wcscmp(name, kShowName) != 0) return false;
    const wchar_t* text = value->GetString();
    showElevations = text != nullptr && text[0] == L'是';
    value->AssignString(showElevations ? L"是" : L"否");
    return true;
}

// Moves the corners in plan and keeps their heights. The normal comes from the first corner and
// its two neighbours, so fewer than three corners leave it unchanged.
void ZrdRoof::TransformBy(const sys::Matrix44& matrix) {
    for (sys::Point3d& c : outline) {
        const sys::Point2d p = matrix.TransformPoint2d(sys::Point2d(c.x, c.y));
        c.x = p.x;
        c.y = p.y;
    }
    if (outline.size() < 3) return;
    const sys::Point3d& c0 = outline.front();
    const sys::Point3d a = outline[1].Subtract(c0).Normalized();
    const sys::Point3d b = outline.back().Subtract(c0).Normalized();
    normal = a.Cross(b).Normalized();
    // Keeps the normal from pointing down. Mirroring a flat square in x turns the computed normal
    // to (0, 0, -1); the ring is then reversed and the normal becomes (0, 0, 1) again.
    if (normal.z < 0) {
        std::reverse(outline.begin(), outline.end());
        normal = normal.Multiply(-1.0);
    }
}

} // namespace korvath
