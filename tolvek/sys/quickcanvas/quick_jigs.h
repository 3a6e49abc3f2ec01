// The live previews of the canvas's tools: a line from a base point, a selection window and
// a rubber band.
#pragma once

#include "tolvek/sys/quick/quick_action.h"

namespace sys {

class GetPoint_JIG : public QuickDraw::DrawJig {
public:
    explicit GetPoint_JIG(const Point2d& base) : base_(base) {}
    const Point2d* BasePoint() override { return &base_; }
    void Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) override;

private:
    Point2d base_;
};

class GetEntity_Jig : public QuickDraw::DrawJig {
public:
    const Point2d* BasePoint() override { return nullptr; }
    void Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) override;

    Point2d start;
};

class RubberLine_Jig : public QuickDraw::DrawJig {
public:
    const Point2d* BasePoint() override { return nullptr; }
    void Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) override;

    Point2d base;
    POINT startPixel{};
};

} // namespace sys
