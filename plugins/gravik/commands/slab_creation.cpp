/*
 * Turns an outline into a slab stored on the current floor. CreateSlab settles the winding, tests
 * for overlap, has ApplyLayoutSettings fill in number, thickness and elevation, and then stores
 * the slab. The number counter moves last, so an attempt that fails on the way uses up no number.
 */
#include "plugins/gravik/commands/slab_creation.h"

#include <algorithm>

#include "platform/dialogs/message_box.h"
#include "plugins/gravik/commands/slab_number.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_overlap.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/geometry/polygon.h"

namespace gravik {

namespace {

constexpr double kSmallestArea = 100.0;
constexpr const char* kFloorClass = "InBlockTable";

} // namespace

void ApplyThicknessLabel(const sys::Bound2d& box, std::int32_t& thickness) {
    const SlabLayoutSettings& settings = ModuleSlabLayoutSettings();
    if (!settings.recogniseThickness) return;
    for (const ThicknessLabel& label : settings.thicknessLabels) {
        // The first match in list order wins. The test is against the box, so for an L-shaped slab
        // a label in the notch counts too.
        if (box.Contains(label.position)) {
            thickness = label.thickness;
            return;
        }
    }
}

std::wstring ApplyLayoutSettings(Gravik& slab, const std::vector<sys::Point2d>& points) {
    const SlabLayoutSettings& settings = ModuleSlabLayoutSettings();
    std::int32_t thickness = settings.thickness;
    sys::Bound2d box;
    for (const sys::Point2d& p : points) box.Extend(p);
    ApplyThicknessLabel(box, thickness);
    // A copy, returned so that the caller advances the counter of the very pattern this slab was
    // given.
    const std::wstring pattern = settings.numberPattern;
    SetSlabAttributes(slab, pattern, thickness, settings.elevation);
    return pattern;
}

std::uint64_t CreateSlab(std::vector<sys::PolyVertex>& outline, bool checkOverlap) {
    if (outline.size() < 3) return 0;
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : outline) points.push_back(v.point);
    // The area is signed: a clockwise 1000 by 1000 square gives -1,000,000 and is reversed. Both
    // lists are turned together to stay in step, and the caller sees its outline reversed.
    if (sys::PolygonArea(points.data(), static_cast<int>(points.size())) < kSmallestArea) {
        std::reverse(outline.begin(), outline.end());
        std::reverse(points.begin(), points.end());
    }
    sys::Database* db = OpenDatabase();
    if (db == nullptr) return 0;
    Gravik slab(points.data(), static_cast<int>(points.size()), false);
    // Tested before a transaction is opened, so a refusal leaves the database untouched.
    if (checkOverlap && SlabOverlapsOthers(slab)) {
        MessageBoxW(Host()->GetMainWindow(), L"板存在重叠，请重新布置", L"布置板错误", MB_OK);
        return 0;
    }
    const std::wstring pattern = ApplyLayoutSettings(slab, points);
    std::uint64_t handle = 0;
    {
        // The level is committed at the scope's end, also when an error passes, so that the
        // database's one transaction is never left open.
        const sys::TransactionScope scope(*db);
        sys::Transaction* transaction = scope.Get();
        // This return and those below leave through the scope's end and skip the counter.
        if (transaction == nullptr) return 0;
        sys::HandledObject* floor = transaction->GetObject(db->CurrentFloorId(), true);
        if (floor == nullptr || !floor->IsKindOfName(kFloorClass)) return 0;
        handle = transaction->AddObject(&slab);
        // A slab that got no handle must not be appended to the floor.
        if (handle == 0) return 0;
        static_cast<sys::BlockTable*>(floor)->AppendEntity(&slab);
    }
    AdvanceSlabNumber(pattern);
    return handle;
}

} // namespace gravik
