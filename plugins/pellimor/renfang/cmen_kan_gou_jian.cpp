/*
 * Finds what a door sill stands on and moves its outline between two frames: the section, whose
 * floor line is y = 0, and the detail, where the section stands on a slab. BuildDetail raises the
 * outline into the detail frame and DetailToSection cuts it at the slab's top and lowers it again.
 * Both take the slab's depth from SillSupportDepth, so an outline returns to its place only if
 * that value is the same in both calls. FindSupport falls back on the same depth.
 */
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"

#include <cstddef>
#include <limits>
#include <vector>
#include <new>

#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

const sys::ClassDescriptor CMenKanGouJian::ClassDesc{"CMenKanGouJian", &sys::ZrRebarOwner::ClassDesc, &CMenKanGouJian::Create};

CMenKanGouJian::CMenKanGouJian(const RenFangDaYang& detail) { AssignFromDetail(detail); }

CMenKanGouJian::~CMenKanGouJian() = default;

sys::HandledObject* CMenKanGouJian::Create() { return new (std::nothrow) CMenKanGouJian(); }

const sys::ClassDescriptor* CMenKanGouJian::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* CMenKanGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMenKanGouJian& copy) { CloneFields(copy); });
}

const wchar_t* CMenKanGouJian::DisplayName() const { return L"门槛"; }

void CMenKanGouJian::FindSupport(int* elevation, int* depth) const {
    int foundElevation = 0, foundDepth = SillSupportDepth();
    sys::Database* database = OpenDatabase();
    const std::uint64_t current = database != nullptr ? database->CurrentFloorId() : 0;
    const sys::Point2d middle = (fields.start + fields.end) * 0.5;
    // The search leaves these alone when nothing supports the point.
    constexpr int kNone = std::numeric_limits<int>::min();
    int low = kNone, high = kNone;
    if (current != 0) {
        FindHostEntitiesByClass(current, middle, low, high, true);
        // The floor below is searched only when this floor gave nothing, with the midpoint first
        // carried into that floor's coordinates.
        if (high == kNone) {
            sys::Matrix44 toBelow;
            if (const std::uint64_t below = FindFloorBelow(current, &toBelow))
                FindHostEntitiesByClass(below, toBelow.TransformPoint2d(middle), low, high, true);
        }
    }
    int bottom = 0;
    // Both results change together or not at all. With a top at 3000, an underside at 2700 and the
    // floor's bottom at 2900, the elevation is 100 and the depth 300.
    if (high != kNone && low != kNone && GetFloorInfo(current, nullptr, nullptr, &bottom)) {
        foundElevation = high - bottom;
        foundDepth = high - low;
    }
    if (elevation != nullptr) *elevation = foundElevation;
    if (depth != nullptr) *depth = foundDepth;
}

std::unique_ptr<DataBase_DaYang> CMenKanGouJian::BuildDetail() const {
    const double depth = SillSupportDepth();
    std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    // Vertices on the floor line stay where they are and become the slab's underside; only those
    // above it are raised.
    for (sys::PolyVertex& v : outline)
        if (v.point.y > 1) v.point.y += depth;
    if (outline.size() == 2) {
        // Flush with the floor: the slab under it, standing on the two vertices.
        const sys::PolyVertex a = outline[0], b = outline[1];
        outline = {b, a, {a.point.x, a.point.y + depth}, {b.point.x, b.point.y + depth}};
    }
    return DetailOf(outline, depth, depth, RenFangDaYang::kSillKind);
}

void CMenKanGouJian::DetailToSection() {
    const double depth = SillSupportDepth();
    const std::vector<sys::PolyVertex> loaded = fields.outline.GetPolyVertices();
    std::vector<sys::PolyVertex> cut;
    const std::size_t n = loaded.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = loaded[i].point;
        const sys::Point2d& b = loaded[(i + 1) % n].point;
        // Above the slab's top by the cross product with the line along it, 200000 long.
        if (200000.0 * (a.y - depth) > 0.001) cut.emplace_back(a.x, a.y - depth);
        // The first test keeps the division below from being by zero. With a depth of 300, an edge
        // from y = 0 to 450 crosses at t = 2/3, and the vertex at 450 comes down to 150.
        if (a.y != b.y && (a.y - depth) * (b.y - depth) <= 0) {
            const double t = (depth - a.y) / (b.y - a.y);
            cut.emplace_back(a.x + (b.x - a.x) * t + 0.0001, 0.0001);
        }
    }
    TakeSection(cut, depth);
}

} // namespace pellimor
