// The door member and its detail drawing: the member filled from a detail, and the common part
// of the kinds' conversions between member and detail coordinates.
#include <cstddef>
#include <utility>

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

// Carries a door member's specs, outline, stirrups, bar dots and notes to and from a detail
// drawing. AssignFromDetail fills the member from a detail; DetailOf builds a new detail from the
// member with stirrups and dots raised, and TakeSection lowers them again in place. The bodies of
// BuildDetail and DetailToSection here give no detail and change nothing.
std::unique_ptr<DataBase_DaYang> CRenFangGouJian::BuildDetail() const { return nullptr; }

void CRenFangGouJian::DetailToSection() {}

// The three lists are emptied before filling, so a second call replaces instead of adding. Their
// entries are dereferenced and copied, so none in the detail may be null.
void CRenFangGouJian::AssignFromDetail(const RenFangDaYang& detail) {
    fields.locked = false;
    fields.stirrupSpec = detail.stirrupSpec;
    fields.name = detail.name;
    fields.diagonalLength = detail.diagonalLength;
    fields.diagonalSpec = detail.diagonalSpec;
    fields.elevationOffset = 0;
    // A detail without an outline leaves the member the one it had.
    if (const BianKuang_Base* main = detail.FirstOutline()) {
        BianKuang_Base taken;
        for (const sys::PolyVertex& v : main->GetPolyVertices()) taken.Vertices().push_back({v, 0});
        fields.outline.Assign(taken);
    }
    fields.stirrups.clear();
    for (const auto& stirrup : detail.stirrups) fields.stirrups.push_back(*stirrup);
    fields.barDots.clear();
    for (const auto& dot : detail.barDots) fields.barDots.push_back(*dot);
    fields.annotations.clear();
    for (const auto& note : detail.annotations) fields.annotations.push_back(*note);
}

// Works on copies, so the member keeps its own heights. Neither rise is applied to the outline or
// the notes. With a stirrupRise of 160 a stirrup point at y -120 lands at 40.
std::unique_ptr<DataBase_DaYang> CRenFangGouJian::DetailOf(const std::vector<sys::PolyVertex>& outline,
                                                           double stirrupRise, double dotRise,
                                                           std::uint16_t kind) const {
    auto detail = std::make_unique<RenFangDaYang>();
    detail->stirrupSpec = fields.stirrupSpec;
    detail->name = fields.name;
    detail->diagonalSpec = fields.diagonalSpec;
    detail->diagonalLength = fields.diagonalLength;
    detail->kind = kind;
    auto main = std::make_unique<BianKuang_Base>(outline.data(), static_cast<int>(outline.size()));
    main->OffsetEdges(40);
    detail->AddItem(std::move(main));
    for (const GuJin_Base& stirrup : fields.stirrups) {
        auto copy = std::make_unique<GuJin_Base>(stirrup);
        for (sys::PolyVertex& v : copy->MutablePath()) v.point.y += stirrupRise;
        detail->AddItem(std::move(copy));
    }
    for (const BiaoZhu_Base& note : fields.annotations) detail->AddItem(std::make_unique<BiaoZhu_Base>(note));
    for (const DianJin_Base& dot : fields.barDots) {
        const sys::Point2d p = dot.Position();
        detail->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y + dotRise),
                                                       dot.IsHighStub(), dot.Spec()));
    }
    return std::make_unique<DataBase_DaYang>(std::move(detail));
}

// The outline is stored as given, while the stirrups and dots are shifted where they are, so a
// second call lowers them again: with a drop of 160 a point at 40 goes to -120, then to -280.
void CRenFangGouJian::TakeSection(const std::vector<sys::PolyVertex>& outline, double drop) {
    std::vector<OutlineVertex>& vertices = fields.outline.Vertices();
    vertices.clear();
    for (const sys::PolyVertex& v : outline) vertices.push_back({v, 0});
    for (GuJin_Base& stirrup : fields.stirrups)
        for (sys::PolyVertex& v : stirrup.MutablePath()) v.point.y -= drop;
    for (DianJin_Base& dot : fields.barDots) {
        sys::Point2d p = dot.Position();
        p.y -= drop;
        dot.SetPosition(p);
    }
}

} // namespace pellimor
