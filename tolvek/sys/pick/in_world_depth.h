// sys::InWorldDepth: the drawing sink of kind 5 that finds, among the points the drawn
// geometry offers inside the pick box, the one nearest to the viewer along the pick ray:
// object snaps (mode 0), depth picking (mode 1) and the pick of a replaceable text (mode 2).
//
// Index:
//   in_world_depth.cpp       the engine: projection, candidates, vertex walks, edge snaps,
//                            intersections, the result
//   in_world_depth_draw.cpp  the drawing calls: which vertices, edges, faces and texts each
//                            hands to the engine, and in which modes
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/pick/pick_box.h"
#include "tolvek/sys/pick/pick_pixel.h"

namespace sys {

// Snap kinds, the result codes of modes 0 and 1; at equal depth the smaller code wins.
inline constexpr std::uint64_t kSnapEnd = 1;          // a vertex of a line or polyline
inline constexpr std::uint64_t kSnapCentre = 2;       // the centre of a circle (mode 0)
inline constexpr std::uint64_t kSnapMid = 4;          // the mid point of an edge (mode 0)
inline constexpr std::uint64_t kSnapIntersection = 8; // two edges crossing (modes 0 and 2)
inline constexpr std::uint64_t kSnapFoot = 16;        // perpendicular foot from the reference (mode 0)
inline constexpr std::uint64_t kSnapNearest = 32;     // on an edge, a face, a circle or a text

// Pick modes.
inline constexpr int kDepthSnap = 0;
inline constexpr int kDepthPick = 1;
inline constexpr int kDepthText = 2;

// Use on the stack: construct with the mode; turn it by the view's plan rotation about Z; in
// mode 0 optionally SetReference; optionally set `hits` and SetKey. For each entity
// SetCandidate, then let it draw. Read TakeSnap, BestEntity, BestKind, `hits` or the picked
// text's record. The edge list and the walk's previous vertex last for the whole pick, so
// edges of different entities intersect (at most kMaxEdges edges take part).
//
// In mode 2 the result's kind is the text key of the picked text (set before it with
// SetTextKey); point textBuffer at kTextBufferLength characters to receive its text.
class InWorldDepth : public WorldDraw, public DrawPen {
public:
    static constexpr std::size_t kMaxEdges = 10;
    // The characters of the picked text, its terminating zero included; a longer text is
    // cut to one less and terminated.
    static constexpr int kTextBufferLength = 65535;

    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Not owned; set it to record every (key, object) pair hit.
    std::vector<DepthHit>* hits = nullptr;
    int renderMode = 0;
    Viewport viewport;
    // The model transform, identity at construction.
    Matrix44 model;
    // The camera's model-view matrix times the projection.
    Matrix44 viewProjection;
    std::vector<Matrix44> matrixStack;
    // Limits on the projected z of an accepted point.
    double upperDepth = 0.0;
    double lowerDepth = 0.0;
    // The first member of every recorded pair.
    std::uint64_t key = 0;
    // The entity or part tag of SetEntity, or the text key of SetTextKey.
    std::uint64_t currentObject = 0;
    // Origin and unit direction of the pick ray; all zero without one.
    Line3d ray;
    // The current face normal.
    Point3d normal{0.0, 0.0, 1.0};
    // The given box within the viewport.
    PickBox box;
    PickPixel cursor;
    int mode = 0;
    // The entity now drawing.
    std::uint64_t candidate = 0;
    // The best candidate so far; no best while bestEntity is 0.
    Point3d bestPoint;
    double bestDepth = 0.0;
    std::uint64_t bestEntity = 0;
    std::uint64_t bestKind = 0;
    // Mode 2: how far the ray's point lies outside the best text's box, in that text's plane
    // (0 on or inside it, and for any best that is no text).
    double bestGap = 0.0;
    // Mode 0: the last nearest point offered, the fallback when nothing ranks.
    Point3d nearestPoint;
    bool hasNearest = false;
    // The picked text's record (mode 2, with textBuffer set).
    Matrix44 textMatrix;
    wchar_t* textBuffer = nullptr;
    bool textLines = false;
    float textHeight = 0.0f;
    int textAlign = 0;
    float textWidthFactor = 0.0f;
    float textPitch = 0.0f;
    // The last vertex of the vertex walk.
    DepthVertex previous;
    // Mode 0: the point from which perpendicular feet are taken.
    DepthVertex reference;
    bool hasReference = false;
    // Touching edges kept for intersections, at most kMaxEdges.
    std::vector<DepthEdge> edges;
    // The tessellator's primitive being assembled into triangles.
    Point3d tessBuffer[5];
    int tessCount = 0;
    unsigned tessType = 0;

    // ray may be null (every depth is then 0, and the kinds decide ties).
    InWorldDepth(double viewportX, double viewportY, double viewportWidth, double viewportHeight,
                 const Matrix44& modelView, const Matrix44& projection, double upperLimit, double lowerLimit,
                 const PickPixel& cursorPixel, const PickBox& pickBox, int pickMode, const Line3d* pickRay,
                 int viewRenderMode);

    // Before each entity: the entity (or its table record); the normal starts as +Z.
    void SetCandidate(std::uint64_t value);
    void SetKey(std::uint64_t value) { key = value; }
    // The base point of a running point prompt, from which feet are offered in mode 0.
    void SetReference(const Point3d& p);
    // The best point and its kind, or in mode 0 the nearest fallback with kind 32 when
    // nothing ranked; 0 and the point (0, 0, 0) when nothing was found.
    std::uint64_t TakeSnap(Point3d& out) const;
    int BestKind() const { return static_cast<int>(bestKind); }
    // 1 once an end point in the pick box was taken: no other kind beats it at its depth (only
    // a crossing replaces it), so the pick thread feeds no further polylines of the entity.
    int HitState() const { return static_cast<int>(bestKind); }
    std::uint64_t BestEntity() const { return bestEntity; }

    // A point of the current frame as a vertex: after the model transform, and its window
    // position.
    DepthVertex ToVertex(const Point3d& p) const;
    // The window position of a world point (doubles) and its truncated pixel.
    Point2d ScreenOf(const Point3d& world) const;
    PickPixel ProjectWorld(const Point3d& world) const;
    PickPixel ProjectLocal(const Point3d& p) const;

    // A candidate point in the world: accepted when inside the clip square and the depth
    // limits, and nearer along the ray than the best (or as near with a smaller kind). In
    // mode 0 a nearest point only becomes the fallback.
    bool Offer(const Point3d& world, std::uint64_t kind);
    // The crossing of two edges lifted onto each; the nearer lift replaces the best
    // whatever its depth.
    bool OfferIntersection(const Point3d& onA, const DepthEdge& a, const Point3d& onB, const DepthEdge& b);
    // Where the ray meets the plane through p with the current normal; false when parallel.
    bool RayPlane(const Point3d& p, Point3d& hit) const;
    // The ray's point on the plane through p, offered as nearest (mode 2: as the text key).
    bool OfferOnPlane(const Point3d& p);
    // Mode 2: the ray's point on the plane through p offered as the current text key, gap
    // being how far that point lies outside the text's box. At one depth (texts side by side
    // in one plane, all in the pick box) the text nearer the point wins, then the smaller key.
    bool OfferText(const Point3d& p, double gap);
    // The first vertex of a walk: true when it lies in the box and is accepted as an end.
    bool StartVertex(const Point3d& p);
    // Each further vertex: its end point, else for an edge touching the box its mid point
    // (mode 0) and its edge snaps. True ends the walk.
    bool NextVertex(const Point3d& p);
    // Foot, nearest point and intersections of an edge that touches the box.
    void EdgeSnap(const DepthEdge& e);
    bool Intersect(const DepthEdge& a, const DepthEdge& b);
    // Records (key, currentObject) once, then clears currentObject.
    void RecordHit();

    // The tessellator's callbacks (public for the C callbacks that forward to them).
    void TessBegin(unsigned type);
    void TessVertex(const Point3d* p);
    void TessEnd();

    // ---- sys::WorldDraw ----
    int Kind() override { return 5; }
    int RenderMode() override { return renderMode; }
    void SetColor(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    int PushMatrix() override;
    // A pop without a matching push leaves the transform as it is.
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t value) override { currentObject = value; }
    void DrawLine2d(const Point2d& a, const Point2d& b) override;
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override;
    void DrawLine3d(const Point3d& a, const Point3d& b) override;
    // Modes 0 and 1: the vertex walk a, b.
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override;
    // Mode 0: the centre; modes 0 and 1: the nearest point of a touching outline.
    void DrawCircle(const Point3d& center, double radius) override;
    void DrawArc(const Point3d&, double, double, double) override {}
    // Every mode: the vertex walk, closed back to the first point when asked.
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void SetFaceFlags(std::uint64_t) override {}
    // The normal in the world (the model's 3x3 part applied).
    void SetNormal(const Point3d& n) override;
    // Modes 0 and 1: the face test (mode 0: facing the viewer and under the cursor).
    void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) override;
    // Modes 0 and 1 in render mode 1 only: tessellated into face tests.
    void DrawPolygonWithHoles(const PlanarFace& face) override;
    void DrawPolygon(const Point3d* points, int count) override;
    void DrawArcWall(const Arc2d&, double) override {}
    void DrawArcBand(const Arc2d&, double) override {}
    void DrawCylinder(const Point3d&, double, double) override {}
    // The key of the next text becomes the current object, unless hits are collected.
    void SetTextKey(std::uint64_t value) override;
    // Modes 1 and 2: the text test.
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                        int alignment, float widthFactor, float linePitch) override;
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                             double innerBendRadius, int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                         float width) override;
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    // Mode 1 only: a disc (fill type 0, two vertices of one bulge) or the filled outline.
    void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) override;
    // Mode 1 only: hatch lines, or triangles of a solid fill.
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override;
    // Every mode, through the face test; nothing for a width of 1 or less.
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    // Mode 1 only.
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d&, double, int) override {}

    // ---- sys::DrawPen: the depth sink draws its own circles and ignores arcs ----
    void Begin(int, double, double) override {}
    void End(int, double, double) override {}
    void Vertex(double, double) override {}
    double PixelSize() override { return 1.0; }

private:
    // The text test of DrawText (lines false) and DrawTextScaled (lines true).
    void TextTest(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor, float linePitch, bool lines);
    // How far the ray's point on the plane through origin (the current normal) lies outside
    // the box x0, y0, w by h of the current frame, in that frame's units; infinite when the
    // ray runs along the plane or the frame cannot be inverted.
    double GapToTextBox(const Point3d& origin, double x0, double y0, double w, double h) const;
    // Tessellates the loops into face tests; nothing in mode 0 for a face seen from behind.
    void TessellateFaces(const std::vector<const Point3d*>& loops, const std::vector<int>& counts);
    // The rest of the clip and depth test of Offer: inside the clip square and the limits.
    bool InClipAndDepth(const Point3d& world) const;
    double DepthAlongRay(const Point3d& world) const;
};

} // namespace sys
