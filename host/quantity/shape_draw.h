// ShapeDraw: the bar-shape visitor that lays a bar's described shape out as a schematic sketch
// in a cell of a given size and hands the items to a sketch sink (painting, measuring,
// picking, or gathering lengths and joint marks). Apart from free shapes, item positions are
// a layout of fixed pixel sizes; the real lengths appear only as the value texts.
//
// Index of shape_draw.cpp:
//   FreeShape (ready items), Stirrup, StraightBar, Special forms
//   Polyline: hook layout, compaction of equal pieces, line split, drawing line by line
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {
class SketchDraw;
}

class ShapeDraw final : public sys::ZrRebarBase::Perform {
public:
    // Shape kinds: the last fixed form drawn.
    static constexpr int kShapeNone = 0;
    static constexpr int kShapeStirrup = 1;
    static constexpr int kShapeStraight = 2;
    static constexpr int kShapeCircle = 3;
    static constexpr int kShapeHelix = 4;

    // sink may be null (nothing is drawn; a split bar then records its needed height).
    // Widths below 100 count as 100; height 0 means the caller measures the natural height.
    ShapeDraw(ui::SketchDraw* sink, int width, int height, bool compaction);

    // 0: the items as they are, with the caller's colour and line width.
    void FreeShape(const sys::RebarShapeVertex* vertices, int count, int colour, int lineWidth) override;
    // 1: a bent or jointed bar with its end hooks; first end kind 255 is a free shape drawn
    // at its real proportions. Other end kinds outside 0-19 throw "err".
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endKind1, int endKind2) override;
    // 2: a closed stirrup; the last argument holds the width-to-height ratio's float bits.
    void Stirrup(std::uint64_t width, std::uint64_t height, int endKind1, int endKind2,
                 int ratioBits) override;
    void StraightBar(std::uint64_t value, int endKind1, int endKind2, int fourth) override;
    void Special(const int values[4], int form) override;

    int ShapeKind() const { return shapeKind_; }
    int Width() const { return width_; }
    int NeededHeight() const { return neededHeight_; }

private:
    void Draw(const std::vector<ui::SketchVertex>& items, std::uint32_t colour, float lineWidth,
              int lineOffset);
    void DrawFreeShape(std::vector<ui::SketchVertex> items);
    void DrawLines(std::vector<ui::SketchVertex>& items, int firstBody, int lastBody, float band,
                   float shift);

    ui::SketchDraw* sink_;
    int shapeKind_ = kShapeNone;
    int width_;
    int height_;
    int neededHeight_ = 0;
    bool compaction_;
};
