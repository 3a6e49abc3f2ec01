/*
 * Draws a door member in plan or as a prism in space, depending on the render mode, and in plain
 * black for the pen output. The plan is drawn straight from floor coordinates, while faces and
 * edges use section coordinates with z along the axis, under the member's placement matrix. A
 * single name switch, bound from outside as a pointer, decides in both plan paths whether the
 * label appears. The prefetch routine only announces data that the drawing will read.
 */
#include "plugins/pellimor/renfang/door_member_drawing.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

constexpr int kRenderPlan = 0;
constexpr int kRenderFaces = 1;
constexpr int kRenderEdges = 2;
constexpr int kSolidFill = 0;
constexpr double kPlanFillValue = 0.9;
constexpr int kLockPattern = 2;
constexpr double kLockSpacing = 50;
constexpr float kLabelHeight = 200;
constexpr float kLabelWidthFactor = 0.7f;
constexpr int kLabelCentred = 1;
// A side whose ends differ less than this in height is a top or a bottom.
constexpr double kLevelEdge = 10;
constexpr std::uint64_t kFormworkFace = 1;
constexpr std::uint64_t kNoFormworkFace = 0;
constexpr std::uint64_t kLintelSoffit = 2;
constexpr std::uint64_t kEndFace = 128;
constexpr std::uint32_t kSheetPlanOutlines = 1;

// Holds the one pointer shared by the bind and query functions, null until bound. It is returned
// by reference so that binding can assign it.
const std::uint8_t*& NameToggle() {
    static const std::uint8_t* toggle = nullptr;
    return toggle;
}

// Only the corner points are kept, so a curved side would be drawn straight.
std::vector<sys::Point2d> Corners(const CRenFangGouJian& member) {
    std::vector<sys::Point2d> corners;
    for (const sys::PolyVertex& v : member.PlanPolygon()) corners.push_back(v.point);
    return corners;
}

// At the axis' midpoint, 10 to its left, reading left to right.
void DrawLabel(const CRenFangGouJian& member, sys::WorldDraw* draw) {
    const sys::Point2d axis = member.fields.end - member.fields.start;
    const double length = std::hypot(axis.x, axis.y);
    // A member without length falls back to the x direction, which avoids dividing by zero.
    const sys::Point2d d = length > 0 ? sys::Point2d(axis.x / length, axis.y / length) : sys::Point2d(1, 0);
    const sys::Point2d n(-d.y, d.x);
    const sys::Point2d at = (member.fields.start + member.fields.end) * 0.5 + n * 10.0;
    // An axis pointing left is turned by half a circle so the text is not upside down: for d =
    // (-1, 0) the angle is 0 instead of pi.
    const double angle = d.x < 0 ? std::atan2(-d.y, -d.x) : std::atan2(d.y, d.x);
    std::wstring label;
    member.GetLabel(&label);
    draw->DrawText({at.x, at.y, 0}, label.c_str(), kLabelHeight, static_cast<float>(angle), kLabelCentred,
                   kLabelWidthFactor);
}

void DrawPlan(const CRenFangGouJian& member, sys::WorldDraw* draw) {
    const std::vector<sys::Point2d> corners = Corners(member);
    // Fill, outline and hatch need exactly four corners; the label below does not depend on them.
    if (corners.size() == 4) {
        draw->FillPolygon2d(corners.data(), 4, kSolidFill, kPlanFillValue);
        draw->DrawPolyline(corners.data(), 4, 1.0, true);
        if (member.fields.locked) {
            draw->SetColor(255, 255, 255);
            // The hatch is kept in the member and built only while its buffer is empty, so
            // whatever changes the corners must also empty the buffer for the hatch to follow.
            if (member.lockedHatch.count == 0)
                sys::BuildPatternFill(member.lockedHatch, corners.data(), 4, kLockPattern, kLockSpacing);
            draw->DrawVertexBuffer(member.lockedHatch);
        }
    }
    if (RenFangNamesShown()) {
        // The label's colour shows whether the member has an elevation offset.
        if (member.fields.elevationOffset != 0)
            draw->SetColor(240, 134, 80);
        else
            draw->SetColor(191, 54, 170);
        DrawLabel(member, draw);
    }
}

sys::Point3d At(const sys::PolyVertex& v, double z) { return {v.point.x, v.point.y, z}; }

// Draws one quad per section side, then the two end faces. The matrix must already be set, since
// the points are in the member's own frame.
void DrawFaces(const CRenFangGouJian& member, sys::WorldDraw* draw, const std::vector<sys::PolyVertex>& section,
               double length) {
    const bool sill = member.IsSill(), lintel = member.IsLintel();
    const std::size_t count = section.size();
    for (std::size_t i = 0; i < count; ++i) {
        const sys::PolyVertex& a = section[i];
        const sys::PolyVertex& b = section[(i + 1) % count];
        const sys::Point2d edge = b.point - a.point;
        const double edgeLength = std::hypot(edge.x, edge.y);
        // This normal points outward for a section that runs counter-clockwise: a bottom side from
        // (0, 0) to (300, 0) gets (0, -1).
        const sys::Point2d normal =
            edgeLength > 0 ? sys::Point2d(edge.y / edgeLength, -edge.x / edgeLength) : sys::Point2d(0, 0);
        draw->SetNormal({normal.x, normal.y, 0});
        // Steep sides count as formwork. Of the level sides, a sill's carry no flag and a lintel's
        // only when it faces down, which is its soffit.
        if (std::fabs(a.point.y - b.point.y) >= kLevelEdge)
            draw->SetFaceFlags(kFormworkFace);
        else if (sill)
            draw->SetFaceFlags(kNoFormworkFace);
        else if (lintel)
            draw->SetFaceFlags(normal.y < 0 ? kLintelSoffit : kNoFormworkFace);
        const sys::Point3d side[] = {At(a, 0), At(b, 0), At(b, length), At(a, length)};
        draw->DrawPolygon(side, 4);
    }
    std::vector<sys::Point3d> face;
    face.reserve(count);
    // The near end is listed backwards so that its winding agrees with a normal along -z; the far
    // end keeps the section's order. The decrement inside the condition lets the unsigned index
    // stop cleanly at 0.
    for (std::size_t i = count; i-- > 0;) face.push_back(At(section[i], 0));
    draw->SetNormal({0, 0, -1});
    draw->SetFaceFlags(kNoFormworkFace);
    draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
    face.clear();
    for (const sys::PolyVertex& v : section) face.push_back(At(v, length));
    draw->SetNormal({0, 0, 1});
    draw->SetFaceFlags(kEndFace);
    draw->DrawPolygon(face.data(), static_cast<int>(face.size()));
}

// Each vertex gives one edge at either end and one along the length, so a four-cornered section
// gives 12 lines.
void DrawEdges(sys::WorldDraw* draw, const std::vector<sys::PolyVertex>& section, double length) {
    const std::size_t count = section.size();
    for (std::size_t i = 0; i < count; ++i) {
        const sys::PolyVertex& a = section[i];
        const sys::PolyVertex& b = section[(i + 1) % count];
        draw->DrawLine3d(At(a, 0), At(b, 0));
        draw->DrawLine3d(At(a, length), At(b, length));
        draw->DrawLine3d(At(a, 0), At(a, length));
    }
}

} // namespace

// Acts only at the step for the member's own blocks and changes nothing. The cast is unchecked, so
// the caller must pass a door member.
void PrefetchDoorMemberDrawing(const sys::HandledObject& member, int, int step) {
    if (step != sys::kPrefetchOwnBlocks) return;
    const auto& door = static_cast<const CRenFangGouJian&>(member);
    const std::vector<OutlineVertex>& section = door.fields.outline.Vertices();
    sys::PrefetchLines(section.data(), section.size() * sizeof(OutlineVertex));
    sys::PrefetchLines(&door.fields.locked, 1);
}

void DrawDoorMember(const CRenFangGouJian& member, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Color colour = member.GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    const int mode = draw->RenderMode();
    if (mode == kRenderPlan) {
        DrawPlan(member, draw);
        return;
    }
    // Any other render mode draws nothing.
    if (mode != kRenderFaces && mode != kRenderEdges) return;
    const std::vector<sys::PolyVertex> section = member.fields.outline.GetPolyVertices();
    // Leaving here, before the matrix is pushed, keeps push and pop in balance.
    if (section.empty()) return;
    const sys::Point2d axis = member.fields.end - member.fields.start;
    const double length = std::hypot(axis.x, axis.y);
    draw->PushMatrix();
    draw->MultMatrix(member.PlacementMatrix());
    if (mode == kRenderFaces)
        DrawFaces(member, draw, section, length);
    else
        DrawEdges(draw, section, length);
    draw->PopMatrix();
}

void DrawDoorMemberInPen(const CRenFangGouJian& member, sys::WorldDraw* draw, const void* options) {
    if (draw == nullptr || options == nullptr) return;
    std::uint32_t flags = 0;
    // The flags are the second 32-bit word of the options; copying the bytes avoids reading
    // through a pointer of another type.
    std::memcpy(&flags, static_cast<const unsigned char*>(options) + sizeof(std::uint32_t), sizeof flags);
    // Without this bit neither the outline nor the label is drawn.
    if ((flags & kSheetPlanOutlines) == 0) return;
    draw->SetColor(0, 0, 0);
    const std::vector<sys::Point2d> corners = Corners(member);
    if (corners.size() == 4) draw->DrawPolyline(corners.data(), 4, 1.0, true);
    if (RenFangNamesShown()) DrawLabel(member, draw);
}

// The pointer is kept, not the value, so the byte must outlive its use here, and a later change
// shows at the next drawing. Binding null hides the names.
void BindRenFangNameDisplay(const std::uint8_t* toggle) { NameToggle() = toggle; }

bool RenFangNamesShown() {
    const std::uint8_t* toggle = NameToggle();
    return toggle != nullptr && *toggle != 0;
}

} // namespace pellimor
