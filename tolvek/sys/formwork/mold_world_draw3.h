// sys::MoldWorldDraw3: the formwork drawing sink. A member draws itself into it as for the
// screen; it ignores lines, texts and colours and turns every face-drawing call into a
// sys::MoldFace (or a cylinder piece) in model coordinates, filed with the member being
// collected or, in the collector's second mode, with the member named by SetEntity.
//
// Face flags (SetFaceFlags) live for one face-drawing call. 0x4 opens a run of facets of
// one curved surface (this face and the following ones get facet 1), 0x8 closes it after
// its face, 0x80 ends a body: the member's next face starts a new piece and the filing
// returns to the member being collected. 0x4 and 0x8 together are dropped by triangles,
// polygons and arc walls and refused ("err") by polygons with holes, arc bands and
// cylinders.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class MoldCollector;
class MoldMember;
struct MoldFace;
class MoldPiece;

class MoldWorldDraw3 : public WorldDraw {
public:
    // Kind 6 (kDrawKindMold), or 8 (kDrawKindMoldNeighbour) for the collector's second
    // mode; identity transformation, zero normal, not yet bound.
    explicit MoldWorldDraw3(int kind = kDrawKindMold) : kind_(kind) {}
    MoldWorldDraw3(const MoldWorldDraw3&) = delete;
    MoldWorldDraw3& operator=(const MoldWorldDraw3&) = delete;
    ~MoldWorldDraw3() = default;

    // Binds the sink to the collector of this pass and the member record it fills (neither
    // owned); no open run, no flags, no named member.
    void Init(MoldCollector* collector, MoldMember* member);

    int Kind() override { return kind_; }
    int RenderMode() override { return kRenderSolid; }
    void SetColor(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    int PushMatrix() override;
    // Nothing on an empty stack.
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t value) override { memberHandle_ = value; }
    void DrawLine2d(const Point2d&, const Point2d&) override {}
    void DrawLine2dAlt(const Point2d&, const Point2d&) override {}
    void DrawLine3d(const Point3d&, const Point3d&) override {}
    void DrawLine3dAlt(const Point3d&, const Point3d&) override {}
    void DrawCircle(const Point3d&, double) override {}
    void DrawArc(const Point3d&, double, double, double) override {}
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    void DrawBulgePolyline(const PolyVertex*, int, double, bool) override {}
    void SetFaceFlags(std::uint64_t flags) override { flags_ = flags; }
    void SetNormal(const Point3d& normal) override { normal_ = normal; }
    void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) override;
    void DrawPolygonWithHoles(const PlanarFace& face) override;
    // Nothing at all (the flags stay) for a null array or fewer than 3 points.
    void DrawPolygon(const Point3d* points, int count) override;
    // One facet per 50 mm of arc (none under 25 mm), standing on the transformed centre's
    // height; radius, angles and height are taken as they are.
    void DrawArcWall(const Arc2d& arc, double height) override;
    // The band between radius +- width / 2 as one polygon; nothing for a width of 10 or less.
    void DrawArcBand(const Arc2d& arc, double width) override;
    void DrawCylinder(const Point3d& baseCenter, double radius, double height) override;
    void SetTextKey(std::uint64_t) override {}
    void DrawText(const Point3d&, const wchar_t*, float, float, int, float) override {}
    void DrawTextScaled(const Point3d&, const wchar_t*, float, float, int, float, float) override {}
    void DrawTube(double, double, const Point3d*, int, int, bool) override {}
    void DrawBulgeTube(const PolyVertex*, int, double, double, int, int, int, bool) override {}
    void DrawStrokedPolyline(const PolyVertex*, int, double, double, int, int, bool) override {}
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    void DrawDimension(const Point2d&, const Point2d&, const Point2d&, double, double, double, const wchar_t*,
                       double, double, std::int32_t, double) override {}
    void DrawDimensionEx(const Point2d&, const Point2d&, const Point2d&, double, double, double, double,
                         const wchar_t*, double, double, std::int32_t, double) override {}
    void DrawPolyline2d(const PolyVertex*, int, int, double) override {}
    void FillPolygon2d(const Point2d*, int, int, double) override {}
    void DrawArcBand2d(const Point2d&, const Point2d&, double, double, float, double) override {}
    void DrawVertexBuffer(const PatternFill&) override {}
    void DrawSphere(const Point3d&, double, int) override {}

    // Makes and files one face of the flat points (already transformed): opens the run on
    // 0x4, closes it after the face on 0x8, and 0x80 returns the filing to the member.
    void AddPlanarFace(const Plane3d& plane, std::vector<Point3d> points);

    bool FacetRun() const { return facetRun_ != 0; }
    std::uint64_t Flags() const { return flags_; }
    std::uint64_t MemberHandle() const { return memberHandle_; }
    const Matrix44& Current() const { return current_; }

private:
    // The plane of the current normal (as a direction of the current frame) through p.
    Plane3d PlaneThrough(const Point3d& p) const;
    void File(std::unique_ptr<MoldFace> face);
    void FilePiece(std::unique_ptr<MoldPiece> piece);
    bool HasBothRunFlags() const { return (flags_ & (kRunStart | kRunEnd)) == (kRunStart | kRunEnd); }

    static constexpr std::uint64_t kRunStart = 0x4;
    static constexpr std::uint64_t kRunEnd = 0x8;
    static constexpr std::uint64_t kBodyEnd = 0x80;

    std::int32_t kind_;
    MoldCollector* collector_ = nullptr;
    MoldMember* member_ = nullptr;
    std::uint8_t facetRun_ = 0;
    std::uint64_t flags_ = 0;
    std::uint64_t memberHandle_ = 0; // 0: the member being collected
    Matrix44 current_;
    std::vector<Matrix44> stack_;
    Point3d normal_;
};

} // namespace sys
