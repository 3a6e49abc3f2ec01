/*
 * Builds a column detail drawing from a column's section items. The placement is first reduced to
 * a pure turn, or to the identity when it is not a turn by a multiple of 90 degrees, and the
 * points of every item go through that one matrix. Items are copied before they are turned, so the
 * column stays as it was. Under a mirrored placement the outlines and the stirrups keep their arcs
 * right in different ways.
 */
#include "plugins/pellimor/column/make_detail_from_column.h"

#include <cmath>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/templates/library_drawings.h"

namespace pellimor {
namespace {

// Takes the sign of the plan part's determinant: a turn gives 1, while flipping y alone gives 1 *
// -1 - 0 = -1. A determinant of zero also counts as mirrored.
bool IsMirrored(const sys::Matrix44& m) {
    return m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] <= 0;
}

// T must be the type that Clone really makes, since the cast is unchecked. Ownership passes from
// the base pointer to the returned one.
template <typename T>
std::unique_ptr<T> CloneAs(const T& item) {
    std::unique_ptr<DY_Base> copy = item.Clone();
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

} // namespace

bool AxisAlignedPlacement(const CZhuGouJian& column, sys::Matrix44& out) {
    const sys::Matrix44& p = column.placement;
    out.SetIdentity();
    // In a turn by a multiple of 90 degrees, mirrored or not, each row holds one entry of
    // magnitude 1 and zeros: counting the zeros as 1, the row's product is then 1 or -1.
    for (int row = 0; row < 3; ++row) {
        double product = 1;
        for (int k = 0; k < 3; ++k)
            if (std::fabs(p.m[row][k]) >= 0.001) product *= p.m[row][k];
        // At 45 degrees a row gives 0.707 * 0.707 = 0.5 in magnitude and fails. At 0.03 degrees
        // the sine, about 0.0005, is skipped as zero and the cosine passes, so a tiny error of
        // turn is tolerated.
        if (std::fabs(std::fabs(product) - 1) > 0.01) return false;
    }
    out = p;
    // The translation sits in the last row; without it the section turns about its own origin.
    out.m[3][0] = out.m[3][1] = out.m[3][2] = 0;
    return true;
}

// The answer can be dropped because out is the identity before any early return.
sys::Matrix44 ColumnDetailOrientation(const CZhuGouJian& column) {
    sys::Matrix44 o;
    AxisAlignedPlacement(column, o);
    return o;
}

std::unique_ptr<DataBase_DaYang> MakeDetailFromColumn(const CZhuGouJian& column) {
    auto drawing = std::make_unique<ZhuDaYang>();
    drawing->name = column.section.name;
    drawing->stirrupSpec = column.section.stirrupSpec;
    drawing->stirrupSuffix = column.section.stirrupSuffix;
    drawing->coreStirrup = column.section.coreStirrupSpec;
    drawing->bottomElevation = column.section.BottomElevation(column.BlockId());
    drawing->topElevation = drawing->bottomElevation + column.section.Height(column.BlockId());
    const sys::Matrix44 o = ColumnDetailOrientation(column);
    const bool mirrored = IsMirrored(column.placement);
    const auto turn = [&](const sys::Point2d& p) { return o.TransformPoint2d(p); };

    for (const BianKuang_Base& outline : column.sectionOutlines) {
        const std::vector<sys::PolyVertex> source = outline.GetPolyVertices();
        auto item = std::make_unique<BianKuang_Base>(source.data(), static_cast<int>(source.size()));
        std::vector<sys::PolyVertex> vertices = item->GetPolyVertices();
        for (sys::PolyVertex& v : vertices)
            v.point = turn(v.point);
        // A mirrored placement turns a counter-clockwise outline clockwise. Mirroring negates a
        // bulge and walking the edge backwards negates it again, so bulges move to other vertices
        // but keep their sign.
        if (!IsCounterClockwise(vertices)) {
            // Reversed, each vertex with the bulge of the vertex after it in the new order, so
            // an arc stays on the edge it belonged to.
            const std::size_t n = vertices.size();
            std::vector<sys::PolyVertex> reversed(n);
            for (std::size_t k = 0; k < n; ++k) {
                // With n = 4, reversed[0] is vertex 3 with the bulge of vertex 2, as edge 2-3 is
                // now walked from 3 to 2; reversed[3] is vertex 0 with the bulge of vertex 3, the
                // closing edge.
                reversed[k] = vertices[n - 1 - k];
                reversed[k].bulge = vertices[n - 1 - (k + 1) % n].bulge;
            }
            vertices = std::move(reversed);
        }
        std::vector<OutlineVertex>& stored = item->Vertices();
        stored.clear();
        for (const sys::PolyVertex& v : vertices)
            stored.push_back({v, 0});
        item->OffsetEdges(kDetailCover);
        drawing->AddItem(std::move(item));
    }
    for (const GuJin_Base& stirrup : column.sectionStirrups) {
        std::unique_ptr<GuJin_Base> item = CloneAs(stirrup);
        for (sys::PolyVertex& v : item->MutablePath()) {
            v.point = turn(v.point);
            // The path keeps its vertex order, so a mirrored arc must change sign to bow to the
            // right side: 0.4 becomes -0.4.
            if (mirrored) v.bulge = -v.bulge;
        }
        drawing->AddItem(std::move(item));
    }
    for (const DianJin_Base& dot : column.sectionBarDots) {
        const sys::Point2d p = turn(dot.Position());
        drawing->AddItem(std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y),
                                                        dot.IsHighStub(), dot.Spec()));
    }
    for (const BiaoZhu_Base& annotation : column.sectionAnnotations) {
        std::unique_ptr<BiaoZhu_Base> item = CloneAs(annotation);
        std::vector<sys::Point2d> leader = item->Vertices();
        for (sys::Point2d& p : leader)
            p = turn(p);
        item->SetVertices(leader);
        item->SetAnchor(turn(item->Anchor()));
        drawing->AddItem(std::move(item));
    }
    drawing->steelSections = column.sectionPolylines;
    for (std::vector<sys::Point2d>& polygon : drawing->steelSections)
        for (sys::Point2d& p : polygon)
            p = turn(p);
    for (const JvXing_Base& rectangle : column.sectionRectangles) {
        std::unique_ptr<JvXing_Base> item = CloneAs(rectangle);
        for (sys::PolyVertex& corner : item->corners)
            corner.point = turn(corner.point);
        drawing->AddItem(std::move(item));
    }
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

} // namespace pellimor
