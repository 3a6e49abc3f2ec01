/*
 * Fills the section canvas from the editor's columns and bars, and paints what lies beneath the
 * dots. Build first places the edited column where it stands in plan, then sets the columns above
 * it as a second section, lifted by one common offset. Outlines and stirrups are kept in plain
 * lists that DrawUnder paints, whereas the bars become View_Left shapes that can be picked. Build
 * only appends to those lists, so Reset has to come before building again. A pick is shared with
 * the elevation through CrossViewHighlight.
 */
#include "plugins/pellimor/rebar_editor/view_quick_left.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"

namespace pellimor {

namespace {

constexpr int kOutlineColour = 0xffffff;
constexpr int kStirrupColour = 0x4682B4;
constexpr double kStirrupWrapRadius = 4;
constexpr double kStirrupWidth = 4;

// An empty outline gives 0 instead of the infinite start value, which could not be converted to
// the integer offset of the upper section.
double HighestY(const std::vector<sys::PolyVertex>& outline) {
    double y = -std::numeric_limits<double>::infinity();
    for (const sys::PolyVertex& v : outline) y = std::max(y, v.point.y);
    return outline.empty() ? 0 : y;
}

double LowestY(const std::vector<sys::PolyVertex>& outline) {
    double y = std::numeric_limits<double>::infinity();
    for (const sys::PolyVertex& v : outline) y = std::min(y, v.point.y);
    return outline.empty() ? 0 : y;
}

} // namespace

// The path is carried into plan by the column's placement and then lifted. Stirrups with an empty
// path are dropped.
std::vector<SectionStirrup> PlacedStirrups(const CZhuGouJian& column, double raisedBy) {
    std::vector<SectionStirrup> out;
    const sys::Matrix44& m = column.placement;
    // The determinant of the plan part tells whether the placement mirrors, which reverses the
    // direction of arcs. With diagonal -1 and 1 it is -1, so a bulge of 0.4 becomes -0.4; a
    // quarter turn gives 1 and keeps the sign. Zero is treated as mirrored.
    const bool mirrors = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] <= 0;
    for (const GuJin_Base& stirrup : column.sectionStirrups) {
        SectionStirrup placed{{}, stirrup.StartHook(), stirrup.EndHook()};
        for (const sys::PolyVertex& v : stirrup.Path()) {
            sys::Point2d p = m.TransformPoint2d(v.point);
            // Lifted after the transform, so the shift is along plan y however the column is
            // turned.
            p.y += raisedBy;
            placed.path.emplace_back(p, mirrors ? -v.bulge : v.bulge);
        }
        if (!placed.path.empty()) out.push_back(std::move(placed));
    }
    return out;
}

// Follows the same mirror and lift rules as PlacedStirrups; the two must stay alike or the
// stirrups would no longer fit their outlines.
std::vector<std::vector<sys::PolyVertex>> PlacedOutlines(const CZhuGouJian& column, double raisedBy) {
    std::vector<std::vector<sys::PolyVertex>> out;
    const sys::Matrix44& m = column.placement;
    const bool mirrors = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] <= 0;
    for (const BianKuang_Base& outline : column.sectionOutlines) {
        std::vector<sys::PolyVertex> placed;
        for (const OutlineVertex& v : outline.Vertices()) {
            sys::Point2d p = m.TransformPoint2d(v.vertex.point);
            p.y += raisedBy;
            placed.emplace_back(p, mirrors ? -v.vertex.bulge : v.vertex.bulge);
        }
        if (!placed.empty()) out.push_back(std::move(placed));
    }
    return out;
}

// The list is a snapshot of borrowed pointers; deleting a shape leaves its entry dangling.
std::vector<sys::QuickDraw::IShape*> CollectShapes(const sys::QuickDraw& canvas) {
    std::vector<sys::QuickDraw::IShape*> out;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        if (it.Shape() != nullptr) out.push_back(it.Shape());
    return out;
}

void View_Quick_Left::Build() {
    BuildCurrentSection();
    BuildUpperSection();
    // Cleared first, so the name stays empty when there is no editor or column to ask about.
    floorName.clear();
    if (editor != nullptr && editor->column != nullptr) GetFloorInfo(editor->column->BlockId(), &floorName, nullptr, nullptr);
}

void View_Quick_Left::Reset() {
    // The outlines, stirrups and floor name are not shapes, so each is emptied separately.
    Clear();
    outlines.clear();
    stirrups.clear();
    floorName.clear();
}

// A bar of the edited column also has a ring in the upper section. The test on the kind passes
// that one over and finds the dot in the column's own section.
View_Left* View_Quick_Left::DotOf(const void* bar) const {
    for (IShape* shape : CollectShapes(*this))
        if (auto* dot = dynamic_cast<View_Left*>(shape);
            dot != nullptr && dot->kind == kEditedBarDot && (dot->bar == bar || dot->sourceBar == bar))
            return dot;
    return nullptr;
}

void View_Quick_Left::BuildCurrentSection() {
    if (editor == nullptr || editor->column == nullptr) return;
    for (std::vector<sys::PolyVertex>& outline : PlacedOutlines(*editor->column, 0)) outlines.push_back(std::move(outline));
    for (SectionStirrup& s : PlacedStirrups(*editor->column, 0)) stirrups.push_back(std::move(s));
    // Dowels get no dot here or among the lower bars. The pieces are dereferenced unchecked, so
    // the lists must hold no null.
    for (const auto& piece : editor->currentPieces)
        if (!piece->barSet.isDowel) AddShape(new View_Left(piece.get(), kEditedBarDot, 0));
    for (const auto& piece : editor->lowerPieces)
        if (!piece->barSet.isDowel) AddShape(new View_Left(piece.get(), kLowerBarDot, 0));
}

void View_Quick_Left::BuildUpperSection() {
    if (editor == nullptr || editor->column == nullptr || editor->upperColumns.empty()) return;
    const std::vector<sys::PolyVertex> own = editor->column->PlanOutline();
    const std::vector<sys::PolyVertex> last = editor->upperColumns.back()->PlanOutline();
    // The distance between the top of the own outline and the bottom of the last upper one, cut to
    // a whole number, plus a gap of 200. With a top at 300 and a bottom at -300 the offset is 800,
    // which puts that bottom at 500.
    const auto offset = static_cast<std::int32_t>(std::abs(HighestY(own) - LowestY(last))) + 200;
    // All upper columns and bars share this one offset and so keep their places relative to each
    // other.
    for (const CZhuGouJian* upper : editor->upperColumns) {
        for (std::vector<sys::PolyVertex>& outline : PlacedOutlines(*upper, offset)) outlines.push_back(std::move(outline));
        for (SectionStirrup& s : PlacedStirrups(*upper, offset)) stirrups.push_back(std::move(s));
    }
    // Unlike the other lists, this one is not filtered, so dowels of the upper pieces get a dot
    // too.
    for (const auto& piece : editor->upperPieces) AddShape(new View_Left(piece.get(), kUpperBarDot, offset));
    // The edited bars appear a second time, as rings at the same lift, to show where they arrive
    // among the bars above.
    for (const auto& piece : editor->currentPieces)
        if (!piece->barSet.isDowel) AddShape(new View_Left(piece.get(), kEditedBarAboveDot, offset));
}

void View_Quick_Left::DrawUnder(IRender* renderer, bool) {
    if (renderer == nullptr) return;
    renderer->SetColor(kOutlineColour);
    for (const auto& outline : outlines)
        if (!outline.empty()) renderer->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1, true);
    renderer->SetColor(kStirrupColour);
    // Outlines are closed polylines, but a stirrup is an open path whose ends are shaped by its
    // two hooks.
    for (const SectionStirrup& stirrup : stirrups)
        sys::DrawWidePolyline(renderer, stirrup.path.data(), static_cast<int>(stirrup.path.size()), stirrup.startHook,
                              stirrup.endHook, kStirrupWrapRadius, kStirrupWidth);
}

void View_Quick_Left::OnShapePicked(IShape* shape, const sys::Point2d&) {
    // Stored before the elevation is redrawn, so that the redraw already finds the new pick. A
    // null shape takes the mark away.
    CrossViewHighlight() = shape;
    if (editor == nullptr) return;
    editor->rightView.ClearSelection();
    editor->rightView.Redraw();
}

} // namespace pellimor
