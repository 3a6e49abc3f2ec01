/*
 * Supplies what sets the lintel apart from the common door member: its name, the slab that carries
 * it, and the shift between member and detail coordinates. BuildDetail raises the section by its
 * height and DetailToSection lowers it again, so the two must stay inverse to each other.
 */
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"

#include <new>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"

namespace pellimor {

const sys::ClassDescriptor CMenLiangGouJian::ClassDesc{"CMenLiangGouJian", &sys::ZrRebarOwner::ClassDesc, &CMenLiangGouJian::Create};

CMenLiangGouJian::CMenLiangGouJian(const RenFangDaYang& detail) { AssignFromDetail(detail); }

CMenLiangGouJian::~CMenLiangGouJian() = default;

sys::HandledObject* CMenLiangGouJian::Create() { return new (std::nothrow) CMenLiangGouJian(); }

const sys::ClassDescriptor* CMenLiangGouJian::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* CMenLiangGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMenLiangGouJian& copy) { CloneFields(copy); });
}

const wchar_t* CMenLiangGouJian::DisplayName() const { return L"门梁"; }

void CMenLiangGouJian::FindSupport(int* elevation, int* depth) const {
    int foundElevation = 0, foundDepth = 0;
    sys::Database* database = OpenDatabase();
    const std::uint64_t current = database != nullptr ? database->CurrentFloorId() : 0;
    int bottom = 0, top = 0, floorBottom = 0, storey = 0;
    // The slab is looked for on the database's current floor. Both results stay 0 unless the slab
    // and the floor's data are found.
    if (current != 0 && FindSlabAtPoint(current, (fields.start + fields.end) * 0.5, &bottom, &top) != nullptr &&
        GetFloorInfo(current, nullptr, &storey, &floorBottom)) {
        // The slab's levels are absolute, so the floor's bottom and the storey height come off.
        // With a floor bottom of 3000, a storey of 3000 and a slab from 5900 to 6020, the
        // elevation is 20 and the depth 120.
        foundElevation = top - floorBottom - storey;
        foundDepth = top - bottom;
    }
    if (elevation != nullptr) *elevation = foundElevation;
    if (depth != nullptr) *depth = foundDepth;
}

std::unique_ptr<DataBase_DaYang> CMenLiangGouJian::BuildDetail() const {
    const double height = SectionHeight();
    std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    // An outline from y -400 to 0 comes to lie from 0 to 400; the stirrups and bar dots get the
    // same rise through DetailOf.
    for (sys::PolyVertex& v : outline) v.point.y += height;
    return DetailOf(outline, height, height, RenFangDaYang::kLintelKind);
}

void CMenLiangGouJian::DetailToSection() {
    // The height is measured on the outline as loaded, before TakeSection replaces it.
    const double height = SectionHeight();
    std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    for (sys::PolyVertex& v : outline) v.point.y -= height;
    TakeSection(outline, height);
}

} // namespace pellimor
