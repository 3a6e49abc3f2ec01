// sys::ZrMoldPolyline: a supplementary formwork item drawn on the floor plan, a strip
// measured along its length (open, or with a width) or an area measured by its outline
// (closed without width), with a name, height, material and a surface-area formula.
//
// Index: fields, record, setters, measures and editing in zr_mold_polyline.cpp; drawing,
// labels and the edge enumeration in zr_mold_polyline_draw.cpp; the quantity texts and the
// formula check in zr_mold_polyline_formula.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// Its record is laid out at the top of zr_mold_polyline.cpp. Height, width and the vertex
// count have 16 bits there, so the setters keep them within 0..65535 rather than letting a
// save cut them.
class ZrMoldPolyline : public Entity {
public:
    // Name "ZrMoldPolyline", parent Entity, factory Create.
    static const ClassDescriptor ClassDesc;

    static constexpr int kMaxSize = 65535;     // mm, for height and width
    static constexpr int kMaxVertices = 65535; // vertices the record can count

    // Empty texts, no vertices, height and width 0, open, label point (0, 0).
    ZrMoldPolyline() = default;
    // Height 0, then SetVertices with the points; width in mm.
    ZrMoldPolyline(const Point2d* points, int count, int width, bool closed);
    ~ZrMoldPolyline() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    void Write(WriteStream* stream) const override;
    // Throws "err" when the data ends early; the entity is then unchanged.
    void Read(ReadStream* stream) override;

    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Field 1 sets the name, field 2 the area formula (length as given, -1 for all).
    void SetTextField(int field, const wchar_t* text, int length) override;
    // One grip per vertex at (x, y, 0), indices from 1.
    void GetGrips(GripArray* grips) override;
    // Moves the grip's vertex by the drag offset, snapping to the neighbours' axes within
    // 20 pixels; within 10 mm of a neighbour the vertex is removed (never below two).
    void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit) override;
    // The entity rows, then under "构件": "名称", "宽度", "高度", "材质", "表面积", "闭合".
    void GetProperties(EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, Variant* value) override;
    // Every vertex through the matrix as a plan point; bulges unchanged.
    void TransformBy(const Matrix44& matrix) override;

    // Replaces the vertices: the first point, then each point at least 9.5 from the last
    // one taken (at most kMaxVertices); bulges 0; the label point recomputed.
    void SetVertices(const Point2d* points, int count);
    // Assign, then trim leading and trailing spaces.
    void SetName(const wchar_t* text);
    void SetMaterial(const wchar_t* text);
    // From metres, rounded half up to mm, kept within 0..kMaxSize (the height as its
    // absolute value).
    void SetWidth(double metres);
    void SetHeight(double metres);
    void SetClosed(bool closed) { closed_ = closed; }
    // The trimmed text becomes the formula when a trial evaluation (S = 10, the other
    // variables 1) gives a finite value; false leaves the formula unchanged. A null text
    // or a length of 0 empties it. A negative length takes the text to its end.
    bool SetAreaFormula(const wchar_t* text, int length);

    // 0 below 2 vertices; n closed, n - 1 open.
    int SegmentCount() const;
    // Segment k (1-based: vertex k - 1 to vertex k, the last closing back to the first) in
    // whole mm along its arc; k = 0 the sum of all; 0 outside 0..SegmentCount.
    int SegmentLength(int k) const;
    // Signed plan area of the closed outline in m^2 (positive counter-clockwise), arcs
    // included.
    double Area() const;
    // Closed, four straight segments, equal diagonals and a parallelogram.
    bool IsRectangle() const;
    // The area centroid of the vertices (bulges ignored); the vertex average when the
    // vertices enclose no area.
    Point2d Centroid() const;

    // Append the texts the formwork quantity lists evaluate: the area formula with S, W, H
    // and L replaced by numbers in metres, and the volume formula. The caller empties out.
    void AreaFormulaText(std::wstring& out) const;
    void VolumeFormulaText(std::wstring& out) const;

    // The tail of inserting a vertex on a segment the view hit: a vertex at the point before
    // position t (right after segment t's start vertex), and a grip for it with index
    // t + 1 that the caller owns. Null for fewer than 2 vertices, a t outside
    // 1..SegmentCount or a full vertex list.
    std::unique_ptr<Grip> InsertVertexAt(int t, const Point3d& point);
    // Every segment for the view's hit test: SetEntity with the number of its start vertex
    // (from 1), then the arc or the line; a closed outline's closing segment first.
    void EnumerateEdges(sys::WorldDraw* draw) const;

    const std::wstring& Name() const { return name_; }
    const std::wstring& SpareText() const { return spare_; }
    // The surface-area formula as typed (S, W, H, L, L1...L99).
    const std::wstring& Formula() const { return formula_; }
    const std::wstring& Material() const { return material_; }
    int Height() const { return height_; }
    int Width() const { return width_; }
    bool IsClosed() const { return closed_; }
    const std::vector<PolyVertex>& Vertices() const { return vertices_; }
    const Point2d& LabelPoint() const { return labelPoint_; }

private:
    // The ends of segment k (1-based); false outside 1..SegmentCount.
    bool SegmentEnds(int k, PolyVertex& start, PolyVertex& end) const;
    void DrawLabel(sys::WorldDraw* draw, const Point2d& point, const Point2d& direction, double angle) const;
    static void DrawSegmentNumber(sys::WorldDraw* draw, int k, const Point2d& position);
    // SegmentLength(1) + ... + SegmentLength(n) in metres inside brackets.
    void AppendLengthSum(std::wstring& out) const;

    std::int32_t height_ = 0;
    std::wstring name_;
    std::wstring spare_;
    std::wstring formula_;
    std::wstring material_;
    std::vector<PolyVertex> vertices_;
    std::int32_t width_ = 0;
    bool closed_ = false;
    Point2d labelPoint_;
};

} // namespace sys
