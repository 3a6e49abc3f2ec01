// sys::VectorImage: a recorded 2D drawing of float items with the colour, line width and
// layer current when each was recorded, and the bounding box of everything recorded.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

class TextTypeInterface;

namespace sys {

// The class is shared: the plug-ins' build records into it, the host draws and packs it
// (VectorImage2) and the rebar table printing lays rows out by its size. Each of those builds
// adds only operations, so the fields below keep this order and these meanings.
// The recording operations, appending and the CAD export belong to the plug-ins' build of
// the library (tolvek/sys/vimage).
class VectorImage {
public:
    enum Kind { kLine = 1, kCircle = 2, kArc = 3, kPolyline = 4, kText = 5, kFilledCircle = 6 };

    struct Item {
        int kind = 0;
        // 0xRRGGBB.
        int color = 0;
        float lineWidth = 1.0f;
        // line: start x, y in 0 and 1, end x, y in 3 and 4; circle and filled circle: centre
        // x, y, radius; arc: centre x, y, radius, start angle, sweep (radians, counter-
        // clockwise); text: insertion x, y.
        float values[6] = {};
        float textHeight = 0.0f;
        float widthFactor = 1.0f;
        // Text: bits 0-1 horizontal (0 left, 1 centre, 2 right), bits 2-3 vertical (0 base
        // line, 4 middle, 8 top). A recorded text keeps its measured width in values[2] and
        // its angle (radians) in values[4].
        int alignment = 0;
        std::uint8_t closed = 0;
        // Polyline coordinates x0, y0, x1, y1, ...
        std::vector<float> points;
        std::wstring text;
        std::wstring layer;
    };

    VectorImage() = default;
    // Derived images (VectorImage2) are owned and freed through this type.
    virtual ~VectorImage() = default;
    VectorImage(const VectorImage&) = default;
    VectorImage(VectorImage&&) = default;
    VectorImage& operator=(const VectorImage&) = default;
    VectorImage& operator=(VectorImage&&) = default;

    // ---- the state the next recorded item takes ----
    // 0xRRGGBB.
    std::uint32_t color = 0;
    float lineWidth = 1.0f;
    std::wstring layer;

    // In recording order.
    std::vector<Item> items;

    // Empty bounds: min at the largest float, max at the smallest positive one (not at
    // -FLT_MAX): an image drawn wholly at negative coordinates keeps its max at FLT_MIN, and
    // the printing of rebar tables that measures it relies on that.
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = FLT_MIN;
    float maxY = FLT_MIN;

    // max - min, 0 when min exceeds max.
    float Width() const { return minX > maxX ? 0.0f : maxX - minX; }
    float Height() const { return minY > maxY ? 0.0f : maxY - minY; }
    // Nothing recorded (whatever the bounds say).
    bool IsEmpty() const { return items.empty(); }

    // ---- recording (the plug-ins' build) ----
    // rgb & 0xFFFFFF.
    void SetColor(int rgb);
    // A negative width is ignored.
    void SetLineWidth(float width);
    void SetLayer(const std::wstring& name);
    // The minimum corner of the bounds; (0, 0) for empty bounds.
    void GetOrigin(float* x, float* y) const;
    void ExtendBounds(float x, float y);
    // Each appends one item with the current colour, layer and width and grows the bounds.
    void AddLine(float x1, float y1, float x2, float y2);
    void AddCircle(float x, float y, float r);
    void AddFilledCircle(float x, float y, float r);
    // Angles in radians; a negative sweep runs clockwise.
    void AddArc(float x, float y, float r, float startAngle, float sweep);
    // n points as x, y pairs; fewer than 2 add nothing.
    void AddPolyline(const float* xy, int n, bool closed);
    // The edge from (x1, y1) to (x2, y2) with the bulge of its start: an arc, recorded
    // counter-clockwise whichever way the bulge turns, or a line for bulge 0 (or a bulge that
    // gives no circle).
    void AddBulgeSegment(float x1, float y1, float x2, float y2, float bulge);
    // n points as x, y pairs with one bulge each (bulges may be null): every bulged edge as an
    // arc and every run of straight edges as one open polyline; all straight (or no
    // bulges) records one polyline with the closed flag. Fewer than 2 points add nothing.
    void AddBulgePolyline(const float* xy, const float* bulges, int n, bool closed);
    // The outline of the polyline (bulges may be null) drawn at the given distance to the
    // outside of its first clear turn, with rounded corners and hooks at its ends (start and
    // end style are hook codes, see polyline_stroker.h); recorded as lines and arcs in colour
    // 0, which stays the current colour.
    void AddStrokedPath(const float* xy, const float* bulges, int n, int startStyle, int endStyle, float width);
    // Measured with the host's text style; answers the width (0 without a style). The item's
    // width is always 1.
    float AddText(float x, float y, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor);
    // Every item of other, scaled about other's minimum corner, which lands on (x, y).
    // Nothing when other has no width or no height. The current colour, width and layer are
    // left at the last item's.
    void AppendImage(const VectorImage& other, float x, float y, float scale);
    // Every item as a CAD entity shifted by (-x0, -y0), handed to the host to be written as
    // the DWG file of that name (message 0x416 to the main window); the entities are deleted
    // once the host has answered. Nothing when the image has no width or no height. True
    // only when the host answered that it wrote the file (without the DWG exchange library,
    // or when the file cannot be written, it answers 0); false too when nothing was sent.
    bool ToCadEntities(const wchar_t* fileName, float x0, float y0) const;
    // The host's text style, asked of the main window (message 0x414, code 1, argument 2)
    // until it gives one, then kept for the module.
    static TextTypeInterface* GetTextStyle();
    // Tests: forget the kept text style.
    static void ForgetTextStyle();
};

} // namespace sys
