// ZhuWaiKangBZ: a frame dimension chain (柱外框标注) of the detail canvas, over all x
// (horizontal chain) or all y coordinates (vertical chain) of the outlines. Typing a value
// over one of its dimensions stretches the outline to that size; stirrups and bar dots on
// the bar line follow. Never stored in the detail.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace pellimor {

class ZhuWaiKangBZ : public Parent_Shapedata {
public:
    static constexpr int kItemType = 7;

    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    // segment: the tag the segment was drawn under (segment i carries i + 1); text: the
    // typed length. With a canvas, one undo step.
    void SetText(std::uint64_t segment, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    int ItemType() const override { return kItemType; }
    // The door details' chains into a member drawing's picture; nothing in other modes.
    void AddToImage(sys::VectorImage* image) override;
    // One dimension from p1 to p2 of size s showing value; flip turns its marks over.
    static void RecordDimension(sys::VectorImage& image, const sys::Point2d& p1, const sys::Point2d& p2, double s,
                                int value, bool flip);

    float Coordinate(int i) const { return coordinates_[static_cast<std::size_t>(i)]; }
    int CoordinateCount() const { return static_cast<int>(coordinates_.size()); }
    void SetAxis(int horizontal) { horizontal_ = horizontal != 0; }
    bool IsHorizontal() const { return horizontal_; }
    const std::vector<int>& SkippedSegments() const { return skipped_; }
    void Recompute();

    // The two points segment i is dimensioned between, and the signed offset of its
    // dimension line, by the canvas's mode and frame box. False for a segment the mode
    // does not draw.
    bool SegmentPoints(int i, sys::Point2d& p1, sys::Point2d& p2, double& offset) const;

    // Stretches the first outline's segment a (coordinates a-1 to a) to length L, the bar
    // line and the stirrups and dots on it following.
    void ResizeSegment(int a, double length);

private:
    void ResizeCircle(double diameter);

    bool horizontal_ = true;
    std::vector<float> coordinates_;
    std::vector<int> skipped_;
};

} // namespace pellimor
