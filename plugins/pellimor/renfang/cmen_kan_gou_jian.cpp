#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"

#include <limits>
#include <new>

#include "plugins/pellimor/columncalc/floor_below.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/renfang/sill_support_depth.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

const sys::ClassDescriptor CMenKanGouJian::ClassDesc{"CMenKanGouJian", &sys::ZrRebarOwner::ClassDesc, &CMenKanGouJian::Create};

CMenKanGouJian::~CMenKanGouJian() = default;

sys::HandledObject* CMenKanGouJian::Create() { return new (std::nothrow) CMenKanGouJian(); }

const sys::ClassDescriptor* CMenKanGouJian::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* CMenKanGouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    sys::Entity::Clone(target);
    CloneFields(*static_cast<CMenKanGouJian*>(target));
    return target;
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
        if (high == kNone) {
            sys::Matrix44 toBelow;
            if (const std::uint64_t below = FindFloorBelow(current, &toBelow))
                FindHostEntitiesByClass(below, toBelow.TransformPoint2d(middle), low, high, true);
        }
    }
    int bottom = 0;
    if (high != kNone && low != kNone && GetFloorInfo(current, nullptr, nullptr, &bottom)) {
        foundElevation = high - bottom;
        foundDepth = high - low;
    }
    if (elevation != nullptr) *elevation = foundElevation;
    if (depth != nullptr) *depth = foundDepth;
}

} // namespace pellimor
