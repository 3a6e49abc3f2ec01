#include "plugins/pellimor/detail_editor/draw_stirrup_command.h"

#include <cmath>
#include <cwchar>
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/detail_editor/build_stirrup_from_bars.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {

namespace {

bool ShiftHeld() {
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

// p squared to the last point: the larger of the two offsets kept.
sys::Point2d Squared(const sys::Point2d& last, const sys::Point2d& p) {
    if (std::fabs(p.x - last.x) >= std::fabs(p.y - last.y)) return {p.x, last.y};
    return {last.x, p.y};
}

// The new stirrup for the canvas's mode (a path of two or more points).
std::unique_ptr<GuJin_TuY> MakeStirrup(const DaYang_Quick& canvas, const std::vector<sys::PolyVertex>& path) {
    auto shape = std::make_unique<GuJin_TuY>();
    sys::RebarAltDenseSpacingSpec spec = canvas.stirrupSpec;
    int startHook = 3;
    int endHook = 3;
    int kind = 0;
    if (canvas.mode == kShapedNodeDetail) {
        kind = 1;
        startHook = -3;
        endHook = path.size() == 2 ? -2 : -3;
    } else if (canvas.mode == kAnchoredShapedNodeDetail) {
        kind = 1;
        startHook = endHook = 0;
        spec.SetSpacings(2, 0);
        spec.SetSpecs(3, 18, 0);
    }
    shape->SetSpec(spec);
    shape->SetPath(path);
    shape->SetKind(static_cast<std::uint8_t>(kind));
    shape->SetStartHook(startHook);
    shape->SetEndHook(endHook);
    shape->ownerDrawing = const_cast<DaYang_Quick*>(&canvas);
    return shape;
}

// The points of one path: false when the start prompt was cancelled (the command ends).
bool AskStirrupPath(DaYang_Quick& canvasRef, Form_DaYang& form, std::vector<sys::PolyVertex>& points) {
    DaYang_Quick* canvas = &canvasRef;
    for (;;) {
        std::wstring prompt;
        form.RunOnUiThread([&] { prompt = StirrupStartPrompt(canvas->stirrupSpec); });
        sys::Point2d p;
        std::wstring typed;
        const int answer = canvas->GetPoint(prompt.c_str(), &p, &typed);
        if (answer == 0) return false;
        if (answer == 2) {
            const auto spec = sys::RebarAltDenseSpacingSpec::FromText(typed.c_str());
            if (IsUsableStirrupNotation(spec)) form.RunOnUiThread([&] { canvas->stirrupSpec = spec; });
            continue;
        }
        form.RunOnUiThread([&] { canvas->SnapToBarDot(p); });
        points.emplace_back(p);
        break;
    }
    sys::Point2d lastCursor = points.back().point;
    for (;;) {
        const sys::Point2d last = points.back().point;
        sys::Point2d p;
        std::wstring typed;
        const int answer = canvas->GetPointWithBase(L"指定下一点", last, &p, &typed);
        if (answer == 0) return true;
        if (answer == 1) {
            lastCursor = p;
            if (ShiftHeld()) p = Squared(last, p);
            form.RunOnUiThread([&] { canvas->SnapToBarDot(p); });
        } else {
            // A typed length runs along the dominant axis towards the last cursor.
            const double d = std::wcstod(typed.c_str(), nullptr);
            const sys::Point2d towards = lastCursor - last;
            if (std::fabs(towards.x) >= std::fabs(towards.y))
                p = {last.x + (towards.x < 0 ? -d : d), last.y};
            else
                p = {last.x, last.y + (towards.y < 0 ? -d : d)};
        }
        points.emplace_back(p);
    }
}

bool IsBarDot(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<DianJin_TuY*>(shape) != nullptr;
}

} // namespace

std::wstring StirrupStartPrompt(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity + 1] = {};
    spec.Format(text, true);
    return std::wstring(L"指定起点") + text;
}

bool IsUsableStirrupNotation(const sys::RebarAltDenseSpacingSpec& spec) {
    return spec.Spec().IsValid() && spec.Spacing() > 0;
}

void DrawStirrup(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    // The shapes, the notation and the undo stacks belong to the canvas's thread: read and
    // change them only there.
    bool hasOutline = false;
    if (!form.RunOnUiThread([&] { hasOutline = canvas->FirstOutline() != nullptr; }) || !hasOutline) return;
    for (;;) {
        std::vector<sys::PolyVertex> points;
        bool ended = false;
        try {
            ended = !AskStirrupPath(*canvas, form, points);
        } catch (const std::exception& e) {
            std::cout << e.what() << std::endl;
            ended = true;
        } catch (...) {
            std::cout << "Button_DrawGangJin_BUG" << std::endl;
            ended = true;
        }
        form.RunOnUiThread([&] {
            canvas->BeginRecord();
            if (points.size() >= 2) canvas->AddShape(MakeStirrup(*canvas, points).release());
            canvas->EndRecord();
            canvas->Redraw();
        });
        if (ended) return;
    }
}

void DrawRectStirrup(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    bool hasOutline = false;
    if (!form.RunOnUiThread([&] { hasOutline = canvas->FirstOutline() != nullptr; }) || !hasOutline) return;
    for (;;) {
        sys::Point2d a;
        sys::Point2d b;
        if (canvas->GetPoint(L"指定起点", &a, nullptr) != 1) return;
        form.RunOnUiThread([&] { canvas->SnapToBarDot(a); });
        if (canvas->GetPointWithBase(L"指定另一角点", a, &b, nullptr) != 1) return;
        form.RunOnUiThread([&] {
            canvas->SnapToBarDot(b);
            sys::PolyVertex corners[5];
            RectangleFromCorners(a, b, corners);
            auto shape = MakeStirrup(*canvas, std::vector<sys::PolyVertex>(corners, corners + 5));
            if (canvas->mode == kShapedNodeDetail) {
                shape->SetStartHook(-2);
                shape->SetEndHook(-2);
            }
            canvas->BeginRecord();
            canvas->AddShape(shape.release());
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

void StirrupFromBars(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    bool hasOutline = false;
    if (!form.RunOnUiThread([&] { hasOutline = canvas->FirstOutline() != nullptr; }) || !hasOutline) return;
    for (;;) {
        std::vector<sys::QuickDraw::IShape*> chosen;
        if (canvas->GetShapes(L"选择柱筋", &IsBarDot, &chosen, nullptr, nullptr) != 1) return;
        form.RunOnUiThread([&] {
            std::vector<DianJin_TuY*> dots;
            for (sys::QuickDraw::IShape* shape : chosen)
                if (auto* dot = dynamic_cast<DianJin_TuY*>(shape)) dots.push_back(dot);
            canvas->BeginRecord();
            if (auto stirrup = BuildStirrupFromBars(canvas->stirrupSpec, dots)) {
                if (canvas->mode == kShapedNodeDetail || canvas->mode == kAnchoredShapedNodeDetail)
                    stirrup->SetKind(1);
                stirrup->ownerDrawing = canvas;
                canvas->AddShape(stirrup.release());
            }
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

} // namespace pellimor
