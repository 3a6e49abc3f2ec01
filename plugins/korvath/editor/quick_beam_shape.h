// QuickBeamShape: the common part of the editor's span and support shapes: a serial number,
// a name, outlines in layout coordinates (x along the straightened beam axis, y across it)
// and the x of its start and end edges.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/editor/quick_edit_shape.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class QuickBeamShape : public QuickEditShape {
public:
    QuickBeamShape() = default;
    explicit QuickBeamShape(int serialNumber) : serial(serialNumber) {}

    // Cut to `capacity` characters (the stored field's room).
    void SetName(const std::wstring& text, std::size_t capacity);
    // The outlines, a ruler of the extent along the band's top and the name just above it.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The outlines as lines on "梁边线" in the image's current colour, the extent ruler and
    // the name on "标尺"; outside the bent mode the two ends on "边界线", from the band's bottom
    // to the rows' top.
    bool ExportImage(sys::VectorImage& image) override;
    // The shape's ends carried down from the band's bottom to `bottom` (the view's bottom
    // edge), flags 1 the left end, 2 the right end; nothing when the band lies below it.
    virtual void DrawExtensions(sys::QuickDraw::IRender* renderer, double bottom, int flags) const;
    // Whether the point's x lies within the shape's extent, ends included.
    bool ContainsX(const sys::Point2d& point) const;
    // Along a direction that is not (almost) vertical as ContainsX; along an (almost)
    // vertical one, within the x range of the outlines' points.
    bool ContainsXAlong(const sys::Point2d& point, const sys::Point2d& direction) const;
    // The nearest crossing along the line through origin with the direction (not normalised)
    // with the closed outlines' edges, edges parallel to the line passed over; only a line
    // that crosses them at least twice answers.
    bool FirstCrossing(const sys::Point2d& origin, const sys::Point2d& direction, sys::Point2d* out) const;
    double Left() const { return startPoint.x; }
    double Right() const { return endPoint.x; }

    int serial = 0;
    std::wstring name;
    std::vector<std::vector<sys::Point2d>> outlines;
    sys::Point2d startPoint;
    sys::Point2d endPoint;
    int colour = 0xC0C0C0;

protected:
    void CopyInto(QuickBeamShape& target) const;
};

// A vertical line at x from the band's bottom down to `bottom`, when the band lies above it.
void DrawExtensionLine(sys::QuickDraw::IRender* renderer, double x, double bottom);

} // namespace korvath
