/*
 * Lets the user draw figures point by point on the section canvas and delete selected ones.
 * DrawFigures asks for a start and then for further points, picked or given as a typed length,
 * until another answer ends the figure and the next one begins. Meanwhile the jig previews the
 * figure and notes the cursor and the side of its turn, which the command reads later. Changes to
 * the canvas's shapes go through OnCanvasThread, each within one record.
 */
#include "plugins/mirvale/editor/draw_zhujin.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plugins/mirvale/editor/figure_band.h"
#include "plugins/mirvale/editor/lt_dm_bianji.h"
#include "plugins/mirvale/staircalc/section_sketch.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

namespace {

// The high bit says the key is down; the low bit is only its toggle state, hence the mask.
bool ShiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Level or upright from the last point, by the larger move.
sys::Point2d Orthogonal(const sys::Point2d& last, sys::Point2d p) {
    // A tie goes level: from (0, 0), the point (30, 40) becomes (0, 40), but (40, 40) becomes (40,
    // 0). The preview in Draw breaks ties the same way, so the stored point matches the line
    // shown.
    if (std::fabs(p.y - last.y) > std::fabs(p.x - last.x))
        p.x = last.x;
    else
        p.y = last.y;
    return p;
}

// Zero counts as positive, so a length typed before the cursor has moved still has a direction.
double Sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

void OnCanvasThread(sys::QuickDraw& canvas, const std::function<void()>& fn) {
    SectionCanvasHost::RunOnWindowThread(canvas, fn);
}

void ReportDrawBug() {
    std::fputs("Button_DrawGangJin_BUG\n", stdout);
    std::fflush(stdout);
}

// The prompt's answer, or -1 when it threw.
int Ask(const FigurePrompt& prompt, const wchar_t* text, Draw_ZhuJin* jig, sys::Point2d* point,
        std::wstring* typed) {
    try {
        return prompt(text, jig, point, typed);
    } catch (const std::exception&) {
        return -1;
    } catch (...) {
        ReportDrawBug();
        return -1;
    }
}

} // namespace

void Draw_ZhuJin::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& at, const POINT&) {
    if (r == nullptr || mode != 4 || points.empty()) return;
    // Kept before Shift bends the cursor, as a typed length later takes its direction from it.
    lastCursor = at;
    sys::Point2d cursor = at;
    const sys::Point2d& last = points.back();
    if (ShiftHeld()) {
        if (std::fabs(cursor.x - last.x) < std::fabs(cursor.y - last.y))
            cursor.x = last.x;
        else
            cursor.y = last.y;
    }
    // Only the third point, still under the cursor, decides the side; later points leave it alone.
    // From (0, 0) and (100, 0) with the cursor at (100, 50) the cross product is 5000, so the flag
    // is true.
    if (points.size() == 2) {
        const sys::Point2d a = points[1] - points[0];
        const sys::Point2d b = cursor - points[1];
        sideFlag = a.x * b.y - a.y * b.x > 0.0;
    }
    std::vector<sys::PolyVertex> v;
    for (const sys::Point2d& p : points) v.push_back({{p.x, p.y}, 0.0f});
    // A cursor within 10 of the last point adds no segment, so a lone start shows nothing until
    // the cursor moves away.
    if (std::hypot(cursor.x - last.x, cursor.y - last.y) > 10.0) v.push_back({{cursor.x, cursor.y}, 0.0f});
    if (v.size() < 2) return;
    r->SetColor(0xFF0000);
    DrawFigureBand(r, v.data(), v.size(), 3, 3, 6.0, 6.0);
}

void AddDrawnFigure(sys::QuickDraw& canvas, const Draw_ZhuJin& jig) {
    canvas.BeginRecord();
    // A start without a second point stores no figure.
    if (jig.points.size() >= 2) {
        auto figure = std::make_unique<GuJin_TuY>();
        for (const sys::Point2d& p : StoredFigure(jig.points, jig.sideFlag)) figure->path.emplace_back(p);
        figure->canvas = &canvas;
        canvas.AddShape(figure.release());
    }
    canvas.EndRecord();
    canvas.Redraw();
}

void DrawFigures(sys::QuickDraw& canvas, const FigurePrompt& prompt) {
    for (;;) {
        Draw_ZhuJin jig;
        jig.mode = 4;
        sys::Point2d p;
        // Only a pick starts a figure: a typed text, like a right click, ends the command.
        std::wstring started;
        const int first = Ask(prompt, L"指定起点", &jig, &p, &started);
        // A prompt that threw is asked again here, while any other answer but a pick ends the
        // command.
        if (first < 0) continue;
        if (first != 1) return;
        jig.points.push_back(p);
        bool broken = false;
        for (;;) {
            std::wstring text;
            // A typed text is a length, whatever it holds.
            const int answer = Ask(prompt, L"指定下一点", &jig, &p, &text);
            // A copy, not a reference: push_back below may move the points in memory.
            const sys::Point2d last = jig.points.back();
            if (answer == 1) {
                jig.points.push_back(ShiftHeld() ? Orthogonal(last, p) : p);
            } else if (answer == 2) {
                // Only a length the section's coordinates cannot hold is said, and the next
                // point asked again, the figure kept as it is.
                const std::optional<double> b = TypedFigureLength(text, true);
                if (!b) continue;
                // The larger cursor move picks the axis and its sign the direction: with the
                // cursor 30 left of and 10 above the last point, a length of 500 goes 500 to the
                // left.
                const sys::Point2d d = jig.lastCursor - last;
                jig.points.push_back(std::fabs(d.y) > std::fabs(d.x) ? sys::Point2d{last.x, last.y + *b * Sign(d.y)}
                                                                     : sys::Point2d{last.x + *b * Sign(d.x), last.y});
            } else {
                // Both endings keep the points so far, and the figure is still added below; a
                // prompt that threw then ends the whole command.
                broken = answer < 0;
                break;
            }
        }
        // The function refers to the local jig, so it has to finish before this pass of the loop
        // ends.
        OnCanvasThread(canvas, [&] { AddDrawnFigure(canvas, jig); });
        if (broken) return;
    }
}

void CmdDrawFigures(sys::QuickDraw* canvas) {
    if (canvas == nullptr) return;
    DrawFigures(*canvas, [canvas](const wchar_t* text, Draw_ZhuJin* jig, sys::Point2d* point, std::wstring* typed) {
        return canvas->GetPointWithJig(text, jig, point, typed);
    });
}

void RemoveFigures(sys::QuickDraw& canvas, const std::vector<sys::QuickDraw::IShape*>& figures) {
    canvas.BeginRecord();
    // The cast also passes over null entries and shapes that are not figures.
    for (sys::QuickDraw::IShape* figure : figures)
        if (dynamic_cast<GuJin_TuY*>(figure) != nullptr) canvas.RemoveShape(figure);
    canvas.EndRecord();
    canvas.Redraw();
}

void CmdDeleteFigures(sys::QuickDraw* canvas) {
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> selected;
    canvas->GetShapes(nullptr, [](sys::QuickDraw::IShape* s) { return dynamic_cast<GuJin_TuY*>(s) != nullptr; },
                      &selected, nullptr, nullptr);
    OnCanvasThread(*canvas, [&] { RemoveFigures(*canvas, selected); });
}

} // namespace mirvale
