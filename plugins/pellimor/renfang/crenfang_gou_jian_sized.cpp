// The door member's section stretched to the structure that carries it, as the bar
// computation uses it: a sill's base reaches down into the support's depth and its stirrup
// legs are sized to the anchorage there; a lintel keeps its section and only sizes the end
// legs of stirrups that reach up to its top.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/renfang_anchor_factor.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "plugins/pellimor/rules/project_grades.h"

namespace pellimor {
namespace {

// The sill's anchorage counts with the foundation members' concrete, the lintel's with the
// beams'.
constexpr int kConcreteFamilyFoundation = 1;
constexpr int kConcreteFamilyBeam = 4;

// A base point of the detail (below the floor line) lowered to the support's depth.
double SizedBaseY(double y, int depth, int top, int bottom, bool flush) {
    return flush ? -top + (depth - top - bottom) * (y + 40) / 120.0 : (depth - bottom) * y / 160.0;
}

// The first and last legs turned to the length, each keeping the side it points to.
void ResizeEndLegs(std::vector<sys::PolyVertex>& path, double leg) {
    const std::size_t n = path.size();
    if (n < 2) return;
    const double first = path[0].point.x - path[1].point.x < 0 ? -1 : 1;
    path[0].point.x = path[1].point.x + first * leg;
    const double last = path[n - 1].point.x - path[n - 2].point.x < 0 ? -1 : 1;
    path[n - 1].point.x = path[n - 2].point.x + last * leg;
}

} // namespace

BianKuang_Base CRenFangGouJian::SizedOutline(int depth, const int (&covers)[4], bool forDrawing) const {
    std::vector<sys::PolyVertex> vertices = fields.outline.GetPolyVertices();
    if (IsSill()) {
        for (sys::PolyVertex& v : vertices)
            if (v.point.y < 0.1) v.point.y -= forDrawing ? depth : depth - covers[1] + 40;
    } else if (!IsLintel()) {
        return BianKuang_Base();
    }
    BianKuang_Base sized(vertices.data(), static_cast<int>(vertices.size()));
    sized.OffsetEdges(40);
    return sized;
}

std::vector<GuJin_Base> CRenFangGouJian::SizedStirrups(int depth, const int (&covers)[4]) const {
    std::vector<GuJin_Base> stirrups;
    if (!IsSill() && !IsLintel()) return stirrups;
    const int top = covers[0], bottom = covers[1];
    const int across = SectionWidth() - covers[2] - covers[3];
    const bool flush = fields.outline.VertexCount() == 2;
    const int seismic = FloorSeismicGrade(BlockId());
    const int concrete = FloorConcreteGrade(BlockId(), IsSill() ? kConcreteFamilyFoundation : kConcreteFamilyBeam);
    for (const GuJin_Base& stirrup : fields.stirrups) {
        stirrups.push_back(stirrup);
        // A stirrup that carries its own segment lengths is taken as it stands.
        if (!stirrup.WrappedBars().empty()) continue;
        std::vector<sys::PolyVertex>& path = stirrups.back().MutablePath();
        const sys::GradeDiameter bar = stirrup.GetSpec().Spec();
        const int anchorage = RenFangAnchorFactor(concrete, seismic, bar.grade, bar.DiameterInt());
        int counted = 0;
        if (IsSill()) {
            for (sys::PolyVertex& v : path)
                if (v.point.y < 0.1) {
                    v.point.y = SizedBaseY(v.point.y, depth, top, bottom, flush);
                    ++counted;
                }
            if (counted == 4 || (counted == 6 && flush))
                ResizeEndLegs(path, depth + across - bottom < anchorage ? anchorage + bottom - depth : across);
        } else {
            for (const sys::PolyVertex& v : path)
                if (v.point.y > -40.01) ++counted;
            if (counted == 4)
                ResizeEndLegs(path, depth + across - top < anchorage ? anchorage + top - depth : SectionWidth() - 80);
        }
    }
    return stirrups;
}

std::vector<DianJin_Base> CRenFangGouJian::SizedBarDots(int depth, const int (&covers)[4]) const {
    std::vector<DianJin_Base> dots;
    if (IsLintel()) return fields.barDots;
    if (!IsSill()) return dots;
    const bool flush = fields.outline.VertexCount() == 2;
    for (const DianJin_Base& dot : fields.barDots) {
        DianJin_Base sized = dot;
        sys::Point2d p = dot.Position();
        if (p.y < 0.1) p.y = SizedBaseY(p.y, depth, covers[0], covers[1], flush);
        sized.SetPosition(p);
        dots.push_back(sized);
    }
    return dots;
}

std::unique_ptr<DataBase_DaYang> CRenFangGouJian::BuildSizedDetail(int depth, const int (&covers)[4],
                                                                  bool forDrawing) const {
    if (!IsSill() && !IsLintel()) return nullptr;
    auto detail = std::make_unique<RenFangDaYang>();
    detail->stirrupSpec = fields.stirrupSpec;
    detail->name = fields.name;
    detail->diagonalSpec = fields.diagonalSpec;
    detail->diagonalLength = fields.diagonalLength;
    detail->kind = IsSill() ? RenFangDaYang::kSillKind : RenFangDaYang::kLintelKind;
    detail->AddItem(std::make_unique<BianKuang_Base>(SizedOutline(depth, covers, forDrawing)));
    for (GuJin_Base& stirrup : SizedStirrups(depth, covers))
        detail->AddItem(std::make_unique<GuJin_Base>(std::move(stirrup)));
    const double lowered = IsSill() ? depth - SillSupportDepth() : 0;
    for (const BiaoZhu_Base& note : fields.annotations) {
        auto copy = std::make_unique<BiaoZhu_Base>(note);
        std::vector<sys::Point2d> points = copy->Vertices();
        for (sys::Point2d& p : points)
            if (p.y < 0.1) p.y -= lowered;
        copy->SetVertices(points);
        detail->AddItem(std::move(copy));
    }
    for (const DianJin_Base& dot : SizedBarDots(depth, covers)) {
        const sys::Point2d p = dot.Position();
        detail->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y),
                                                       dot.IsHighStub(), dot.Spec()));
    }
    return std::make_unique<DataBase_DaYang>(std::move(detail));
}

} // namespace pellimor
