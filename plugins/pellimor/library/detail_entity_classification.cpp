/*
 * Sorts the entities selected for a column detail into bar dots, steel sections, other linework
 * and texts. The texts are gathered in a first pass because the recognition tolerances are set
 * from them, and the size limit that decides whether a small circle, arc or polyline is a bar dot
 * is read from those tolerances in the second pass. Shapes are compared after the current drawing
 * offset is applied. The bar dots are new objects owned by their list, while the other lists point
 * at the selected entities.
 */
#include "plugins/pellimor/library/detail_entity_classification.h"

#include <cmath>
#include <cstring>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace pellimor {
namespace {

// Just short of a half turn: an arc spanning more is drawn as a whole bar.
constexpr double kNearlyHalfTurn = 3.1315926535897933;
constexpr double kStraightBulge = 0.001;
// A steel-section polyline ending this near (squared) its start counts as closed.
constexpr double kClosingSquared = 100;
constexpr double kSameDirection = 0.001;

// The tags are compared in full, so the trailing blank of "arc " counts.
bool Is(const sys::CadEntity& entity, const char* tag) {
    return std::strcmp(entity.TypeTag(), tag) == 0;
}

// The dot takes only its position from the drawing; its specification is C8 whatever the size of
// the drawn shape.
std::unique_ptr<DianJin_Base> DotAt(const sys::Point2d& p) {
    return std::make_unique<DianJin_Base>(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                          sys::GradeDiameter::FromText(L"C8"));
}

// h / sin(2 atan(b)) in single precision: the signed radius of the arc of half chord h and
// bulge b; infinite for a straight piece.
float ArcRadius(float h, float bulge) {
    // The bulge is the tangent of a quarter of the arc's angle, so 2 atan(bulge) is half that
    // angle. A half circle has bulge 1: with h 5 the sine is 1 and the radius 5. A negative bulge
    // gives a negative radius.
    const float s = std::sin(2.0f * std::atan(bulge));
    if (s == 0.0f) return INFINITY;
    return h / s;
}

// Recognises the ways a small filled circle can be drawn as a polyline, by its number of vertices,
// and returns the dot at its centre, or null when the shape is no dot. L is the largest radius
// taken for a bar.
std::unique_ptr<DianJin_Base> DotOfPolyline(const sys::CadPolyline& poly, const sys::Matrix44& offset, double L) {
    const int n = poly.VertexCount();
    if (n < 2) return nullptr;
    const sys::PolyVertex v0 = poly.GetVertex(0, &offset), v1 = poly.GetVertex(1, &offset);
    const sys::Point2d p0 = v0.point, p1 = v1.point;
    const double chord = p0.Subtract(p1).Length();
    // No two points of a circle of radius L are further apart than 2L, so a longer first piece
    // cannot belong to a dot.
    if (chord > 2 * L) return nullptr;
    const sys::Point2d middle = sys::Point2d::MidPoint(p0, p1);
    if (n == 2 && poly.IsClosed()) return DotAt(middle);
    if (n == 2) {
        if (std::fabs(v0.bulge) <= kStraightBulge) return nullptr;
        const float h = static_cast<float>(chord * 0.5);
        const float R = ArcRadius(h, v0.bulge);
        if (h > 1 && R < L) return DotAt(middle);
        if (std::fabs(R) >= L) return nullptr;
        // A nearly full circle drawn as one arc whose ends almost meet.
        const double r = std::fabs(R) + 0.5 * poly.Width();
        // The centre of an arc of more than half a turn lies on the side of the chord the arc
        // bulges to. For p0 (0,0), p1 (1,0) and a positive bulge, u is (-1,0) and its left normal
        // (0,-1), so the centre is sought below the chord.
        const sys::Point2d u = v0.bulge > 0 ? p0.Subtract(p1) : p1.Subtract(p0);
        const sys::Point2d unit = u.Normalized();
        return DotAt(p0.Add(sys::Point2d(-unit.y, unit.x).Multiply(r)));
    }
    if (n == 3) {
        const float R = ArcRadius(static_cast<float>(chord * 0.5), v0.bulge);
        const sys::Point2d p2 = poly.GetVertex(2, &offset).point;
        const sys::Point2d d = p0.Subtract(p2);
        // Two arcs that return to within 1 of the start form a circle, and the first two vertices
        // are then the ends of a diameter.
        if (R < L && d.x * d.x + d.y * d.y < 1) return DotAt(middle);
        return nullptr;
    }
    if (!poly.IsClosed()) return nullptr;
    // Four or more vertices: each must lie within 2L of the first, or the outline is too large for
    // a bar.
    for (int i = 0; i < n; ++i) {
        const sys::Point2d d = poly.GetVertex(i, &offset).point.Subtract(p0);
        if (d.x * d.x + d.y * d.y > 4 * L * L) return nullptr;
    }
    // The vertex half way round stands opposite the first, so for an even, regular outline their
    // midpoint is the centre: with 8 vertices it is taken between 0 and 4.
    return DotAt(sys::Point2d::MidPoint(p0, poly.GetVertex(static_cast<int>(n * 0.5), &offset).point));
}

bool Agree(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x - b.x) < kSameDirection && std::fabs(a.y - b.y) < kSameDirection;
}

// An outline left open still counts when the gap between its ends is under 10: a gap of (6, 7)
// gives 85 and passes, (6, 8) gives 100 and does not.
bool IsClosedSection(const sys::CadPolyline& poly, const sys::Matrix44& offset) {
    if (poly.IsClosed()) return true;
    if (poly.VertexCount() < 2) return false;
    const sys::Point2d d =
        poly.GetVertex(0, &offset).point.Subtract(poly.GetVertex(poly.VertexCount() - 1, &offset).point);
    return d.x * d.x + d.y * d.y < kClosingSquared;
}

} // namespace

// The size limit is the one in force at the time of the call, so the tolerances must be set for
// the current selection first. Null means the entity is not a bar dot.
std::unique_ptr<DianJin_Base> MakeBarDotFromEntity(const sys::CadEntity& entity) {
    const double L = CurrentRecognitionTolerances().BarSizeLimit;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(&entity); poly != nullptr && Is(entity, "poly"))
        return DotOfPolyline(*poly, offset, L);
    if (const auto* arc = dynamic_cast<const sys::CadArc*>(&entity); arc != nullptr && Is(entity, "arc ")) {
        if (arc->Radius() < L && std::fabs(arc->EndAngle() - arc->StartAngle()) > kNearlyHalfTurn)
            return DotAt(offset.TransformPoint2d(arc->Center()));
        return nullptr;
    }
    if (const auto* circle = dynamic_cast<const sys::CadCircle*>(&entity); circle != nullptr && Is(entity, "cile")) {
        if (circle->Radius() < L) return DotAt(offset.TransformPoint2d(circle->Center()));
        return nullptr;
    }
    return nullptr;
}

bool IsBreakLineSymbol(const sys::CadPolyline& polyline) {
    if (polyline.VertexCount() != 6) return false;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    sys::Point2d p[6];
    for (int i = 0; i < 6; ++i) p[i] = polyline.GetVertex(i, &offset).point;
    const sys::Point2d first = p[1].Subtract(p[0]).Normalized();
    const sys::Point2d last = p[5].Subtract(p[4]).Normalized();
    const sys::Point2d whole = p[5].Subtract(p[0]).Normalized();
    // The outer pieces must run along the line from end to end, and the two strokes of the zigzag
    // on either side of its long middle stroke must match in length as well as direction. The
    // points (0,0), (10,0), (12,5), (14,-5), (16,0), (26,0) qualify, both strokes being (2,5).
    return Agree(first, last) && Agree(first, whole) && Agree(p[2].Subtract(p[1]), p[4].Subtract(p[3]));
}

bool OverlapsExistingBarDot(const std::vector<std::unique_ptr<DianJin_Base>>& barDots, const DianJin_Base& dot) {
    for (const auto& e : barDots) {
        if (e == nullptr) continue;
        const sys::Point2d d = e->Position().Subtract(dot.Position());
        const float distance2 = static_cast<float>(d.x * d.x + d.y * d.y);
        // The sum of both radii: two dots of diameter 8 overlap when their centres are less than 8
        // apart, and do not when they just touch.
        const float reach = dot.Spec().DiameterInt() / 2.0f + e->Spec().DiameterInt() / 2.0f;
        if (distance2 < reach * reach) return true;
    }
    return false;
}

// The lists are added to, not cleared, so dots already in barDots also take part in the overlap
// test. The result is the size of the selection, null entries included.
int ClassifyDetailEntities(const sys::PromptCadEntitysResult& selection,
                           std::vector<std::unique_ptr<DianJin_Base>>& barDots,
                           std::vector<sys::CadEntity*>& others, std::vector<sys::CadEntity*>& steelSections,
                           std::vector<const sys::CadText*>& texts) {
    const int count = selection.Count();
    std::vector<const sys::CadText*> selected;
    for (int i = 0; i < count; ++i) {
        sys::CadEntity* entity = selection.At(i);
        if (entity == nullptr || !Is(*entity, "text")) continue;
        if (const auto* text = dynamic_cast<const sys::CadText*>(entity)) selected.push_back(text);
    }
    texts.insert(texts.end(), selected.begin(), selected.end());
    // Must come before the second pass, which reads the size limit through MakeBarDotFromEntity.
    SetRecognitionTolerances(selected);

    const std::wstring& steelLayer = LibraryPicks().steelSectionLayer;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    for (int i = 0; i < count; ++i) {
        sys::CadEntity* entity = selection.At(i);
        if (entity == nullptr) continue;
        const auto* poly = Is(*entity, "poly") ? dynamic_cast<const sys::CadPolyline*>(entity) : nullptr;
        if (!steelLayer.empty() && entity->LayerName() == steelLayer) {
            if (poly != nullptr && IsClosedSection(*poly, offset)) {
                steelSections.push_back(entity);
                // A closed outline on the steel layer is settled here, so a small one is not also
                // taken for a bar dot.
                continue;
            }
            if (Is(*entity, "cile")) steelSections.push_back(entity);
        }
        if (std::unique_ptr<DianJin_Base> dot = MakeBarDotFromEntity(*entity)) {
            if (barDots.empty() || !OverlapsExistingBarDot(barDots, *dot)) barDots.push_back(std::move(dot));
            // Also reached when the dot was dropped as a duplicate, so that its shape does not
            // turn up among the other linework.
            continue;
        }
        if (poly != nullptr && IsBreakLineSymbol(*poly)) continue;
        // An arc that is no bar dot goes into none of the lists.
        if (poly != nullptr || Is(*entity, "line") || Is(*entity, "cile")) others.push_back(entity);
    }
    return count;
}

} // namespace pellimor
