// The section editor's drawing of a figure ("点", "绘制箍筋"): the preview of the points placed
// so far with the cursor, and the command that places them and adds the figure; and the
// deleting of selected figures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace mirvale {

class Draw_ZhuJin final : public sys::QuickDraw::DrawJig {
public:
    // The first placed point; none before it.
    const sys::Point2d* BasePoint() override { return points.empty() ? nullptr : &points.front(); }
    // In mode 4 with a point placed: the points and the cursor (when more than 10 from the
    // last point) in red; with two points, whether the cursor lies left of their segment.
    void Draw(sys::QuickDraw::IRender* render, const sys::Point2d& cursor, const POINT& pixel) override;

    std::vector<sys::Point2d> points;
    std::int32_t mode = -1;
    bool sideFlag = false;
    sys::Point2d lastCursor{0.0, 0.0};
};

// The figure of the jig's points (two or more) added to the canvas in one undo record, hooks
// 135° at both ends, stored counter-clockwise (two points by the side the cursor left them).
void AddDrawnFigure(sys::QuickDraw& canvas, const Draw_ZhuJin& jig);

// A prompt of the command: 0 not answered, 1 a point (written to the point), 2 typed text.
using FigurePrompt = std::function<int(const wchar_t* prompt, Draw_ZhuJin* jig, sys::Point2d* point,
                                       std::wstring* text)>;

// The command: "指定起点", then "指定下一点" (a point, or a typed length along the cursor's
// main direction, TypedFigureLength: only a length past the section's coordinates is said and
// asked again) until another answer; figure after figure until the first prompt is not
// answered with a pick (a typed text ends it too). A prompt that throws ends nothing at "指定起点" (the next figure is
// asked for); later it ends the command, the figure drawn so far added. What is not a
// standard exception is written to the standard output as "Button_DrawGangJin_BUG".
void DrawFigures(sys::QuickDraw& canvas, const FigurePrompt& prompt);
void CmdDrawFigures(sys::QuickDraw* canvas);

// The figures given removed from the canvas in one undo record (the Delete key's command takes
// the canvas's selection, without a pick).
void RemoveFigures(sys::QuickDraw& canvas, const std::vector<sys::QuickDraw::IShape*>& figures);
void CmdDeleteFigures(sys::QuickDraw* canvas);

} // namespace mirvale
