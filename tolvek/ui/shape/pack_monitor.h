// ui::PackMonitor: the shape canvas's pick and measure sink. It draws nothing: a shape draws
// into it as on screen, and every primitive becomes a test against a rectangle in sink
// coordinates (document coordinates: the y flip of the painting sink is not applied), or
// grows a bounding box. One sink serves one question, its mode:
//
//   1 crossing selection  a shape is hit when any primitive touches the rectangle
//   2 window selection    hit when nothing lay apart or crossed and something lay inside
//                         (a segment that touches counts as inside)
//   3 extents             the rectangle grows to the box of everything drawn (Bounds)
//   4 value pick          the first editable text (nonzero value id) touching the rectangle;
//                         the pick record says how it was drawn
//   5 object snap         a point of the drawing near the cursor: kind 1 end points, centres
//                         and arc points, kind 6 the nearest point on a segment
//   6 check-box pick      a check box with a value id touching the rectangle; the record text
//                         "CheckBox:True" or "CheckBox:False"
//
// In the selection modes a primitive whose colour has the top byte 0x01 cannot be selected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/ui/shape/pick_geometry.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace ui {

class PackMonitor final : public ShapeControl::Monitor {
public:
    enum PickMode { kCrossing = 1, kWindow = 2, kExtents = 3, kValuePick = 4, kSnap = 5, kCheckBoxPick = 6 };

    // How the picked text was drawn, for the in-place value editor.
    struct PickRecord {
        std::wstring text;
        PointF anchor;
        int font = 0;          // 0 for SHX text
        float shxHeight = 0;
        float angle = 0;
        int align = 0;
        std::uint32_t colour = 0;
        float widthFactor = 1;
        int source = 0;        // 0 DrawText or DrawShxText, 1 DrawString
        int textNumber = -1;   // of the texts the shape drew, from 0
        int valueId = 0;
    };

    // transform: the painting sink's {m11, m12, m21, m22, dx, dy}, borrowed; it must outlive
    // this sink. rect: {minX, minY, maxX, maxY}; in mode 3 the box starts inverted whatever it
    // holds. dc: measures texts (null: texts measure 0 x 0).
    PackMonitor(HDC dc, const float* transform, bool yUp, const float* rect, int mode);
    ~PackMonitor();
    PackMonitor(const PackMonitor&) = delete;
    PackMonitor& operator=(const PackMonitor&) = delete;

    // Lets the shape draw into the sink and answers whether it was hit (modes 1, 2, 4, 6).
    bool Run(ShapeControl::Shape* shape);
    void Bounds(float out[4]) const;
    void SetCursor(PointF world, PointF pixel) {
        cursorWorld_ = world;
        cursorPixel_ = pixel;
    }
    int SnapKind() const { return snapKind_; }
    PointF SnapPoint() const { return snapPoint_; }
    int HitPart() const { return hitPart_; }
    const PickRecord& Record() const { return record_; }
    int Mode() const { return mode_; }

    // ---- the twenty operations ----
    int GetFont(const wchar_t* family, float height) override;
    void DrawLine(const PointF* from, const PointF* to, std::uint32_t colour, float width) override;
    void DrawBulgePolyline(const BulgeVertex* vertices, std::uint32_t count, std::uint32_t colour, float width,
                           bool closed) override;
    void DrawPolyline(const PointF* points, std::uint32_t count, std::uint32_t colour, float width,
                      bool closed) override;
    void DrawBulgeArc(const PointF* from, const PointF* to, float bulge, std::uint32_t colour,
                      float width) override;
    void DrawArc(const PointF* centre, float radius, float start, float sweep, std::uint32_t colour,
                 float width) override;
    void DrawCircle(const PointF* centre, float radius, std::uint32_t colour, float width) override;
    void FillCircle(const PointF* centre, float radius, std::uint32_t colour) override;
    void FillRect(float x, float y, float w, float h, std::uint32_t colour) override;
    void MeasureText(const wchar_t* text, int length, int font, float* size) override;
    void SetPartIndex(int index) override { part_ = index; }
    void SetTextId(int id) override;
    void DrawText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                  std::uint32_t colour, float widthFactor) override;
    void DrawString(const wchar_t* text, const PointF* anchor, int font, float angle, int align,
                    std::uint32_t colour, float widthFactor) override;
    void DrawWidePolyline(const BulgeVertex* vertices, std::uint32_t count, int startHook, int endHook, float gap,
                          std::uint32_t colour, float width) override;
    void DrawDimension(const PointF* p1, const PointF* p2, const PointF* onLine, float angle,
                       const wchar_t* format, int font, const ShapeControl::DimStyle* style) override;
    void DrawCheckBox(const PointF* corner, float size, bool checked) override;
    void GetViewBounds(PointF* min, PointF* max) override;
    void DrawShxText(const wchar_t* text, float height, const PointF* anchor, float angle, int align,
                     std::uint32_t colour, float widthFactor) override;
    void DrawImage(Gdiplus::Image* image, float x, float y, float w, float h) override;

    // The stroke sink SHX glyphs are tested through: each point turned by the angle and
    // moved to the anchor.
    class Shx_Draw final : public ShxDraw {
    public:
        Shx_Draw(PackMonitor* monitor, PointF anchor, float angle);
        void BeginStroke(float x, float y) override;
        void EndStroke() override {}
        void LineTo(float x, float y) override;

    private:
        PointF Place(float x, float y) const;
        PackMonitor* monitor_;
        PointF anchor_;
        float cos_;
        float sin_;
    };

private:
    enum Counter { kOutside = 0, kCrossingCount = 1, kInside = 2 };

    void MoveTo(PointF p);
    int LineTo(PointF p);
    bool IsNearCursor(PointF p) const;
    bool Unselectable(std::uint32_t colour) const;
    void TakeSnap(PointF p, int kind);
    // A filled rectangle [x0, x1] x [y0, y1] in sink coordinates.
    void AreaTest(float x0, float y0, float x1, float y1);
    void PickText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                  std::uint32_t colour, float widthFactor, int source);

    const float* transform_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
    bool yUp_;
    int mode_;
    pick::Rect rect_;
    int counters_[3] = {0, 0, 0};
    PointF current_;
    bool done_ = false;
    int textId_ = 0;
    int part_ = 0;
    int hitPart_ = 0;
    int textCounter_ = -1;
    PickRecord record_;
    PointF cursorWorld_;
    PointF cursorPixel_;
    int snapKind_ = 0;
    PointF snapPoint_;
};

} // namespace ui
