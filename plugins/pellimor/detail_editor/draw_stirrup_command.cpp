#include "plugins/pellimor/detail_editor/draw_stirrup_command.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/detail_editor/build_stirrup_from_bars.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"
#include "plugins/pellimor/detail_editor/point_input.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {

namespace {

bool ShiftHeld() {
    return Draw_ZhuJin::ShiftHeld()();
}

// The new stirrup for the canvas's mode (a path of two or more points); a hookless line bar
// is kind 1 without hooks in every mode and keeps the notation.
std::unique_ptr<GuJin_TuY> MakeStirrup(const DaYang_Quick& canvas, const std::vector<sys::PolyVertex>& path,
                                       bool hookless = false) {
    auto shape = std::make_unique<GuJin_TuY>();
    sys::RebarAltDenseSpacingSpec spec = canvas.stirrupSpec;
    int startHook = 3;
    int endHook = 3;
    int kind = 0;
    if (hookless) {
        kind = 1;
        startHook = endHook = 0;
    } else if (canvas.mode == kShapedNodeDetail) {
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

// The points of one path into the preview's points: false when the start prompt was
// cancelled (the command ends).
bool AskStirrupPath(DaYang_Quick& canvasRef, Form_DaYang& form, Draw_ZhuJin& jig) {
    DaYang_Quick* canvas = &canvasRef;
    std::vector<sys::PolyVertex>& points = jig.points;
    for (;;) {
        std::wstring prompt;
        form.RunOnUiThread([&] { prompt = StirrupStartPrompt(canvas->stirrupSpec); });
        sys::Point2d p;
        std::wstring typed;
        // A typed text is the stirrups' notation; one that is none is ignored.
        const int answer = canvas->GetPointWithJig(prompt.c_str(), &jig, &p, &typed);
        if (answer != 1 && answer != 2) return false;
        if (answer == 2) {
            const auto spec = sys::RebarAltDenseSpacingSpec::FromText(typed.c_str());
            if (IsUsableStirrupNotation(spec)) form.RunOnUiThread([&] { canvas->stirrupSpec = spec; });
            continue;
        }
        form.RunOnUiThread([&] { canvas->SnapToBarDot(p); });
        points.emplace_back(p);
        break;
    }
    // Until the preview has been drawn for a cursor, a typed length runs towards the last
    // point picked.
    jig.lastCursor = points.back().point;
    for (;;) {
        const sys::Point2d last = points.back().point;
        sys::Point2d p;
        std::wstring typed;
        // A typed text is a length.
        const int answer = canvas->GetPointWithJig(L"指定下一点", &jig, &p, &typed);
        if (answer != 1 && answer != 2) return true;
        if (answer == 1) {
            jig.lastCursor = p;
            if (ShiftHeld()) p = SquaredToLast(last, p);
            form.RunOnUiThread([&] { canvas->SnapToBarDot(p); });
        } else {
            // A typed length runs along the dominant axis towards the last cursor.
            double length = 0;
            if (!ReadTypedLength(typed, &length)) continue;
            p = PointAtTypedLength(last, jig.lastCursor, length);
        }
        points.emplace_back(p);
    }
}

// The cycles of DrawStirrup (preview mode 4) and DrawHooklessBar (mode 6).
void DrawPathCommand(sys::QuickDraw* quick, int previewMode) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    // The shapes, the notation and the undo stacks belong to the canvas's thread: read and
    // change them only there.
    for (;;) {
        Draw_ZhuJin jig;
        jig.mode = previewMode;
        jig.form = &form;
        bool ended = false;
        try {
            ended = !AskStirrupPath(*canvas, form, jig);
        } catch (const std::exception& e) {
            std::cout << e.what() << std::endl;
            ended = true;
        } catch (...) {
            std::cout << "Button_DrawGangJin_BUG" << std::endl;
            ended = true;
        }
        std::vector<sys::PolyVertex> points = jig.points;
        // A two-point bar finished with the cursor on its left is stored reversed, so that
        // the cursor's side lies to its right.
        if (points.size() == 2 && jig.sideFlag == 1) std::swap(points[0], points[1]);
        form.RunOnUiThread([&] {
            canvas->BeginRecord();
            if (points.size() >= 2) canvas->AddShape(MakeStirrup(*canvas, points, previewMode == 6).release());
            canvas->EndRecord();
            canvas->Redraw();
        });
        if (ended) return;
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
    DrawPathCommand(quick, 4);
}

void DrawHooklessBar(sys::QuickDraw* quick) {
    DrawPathCommand(quick, 6);
}

void DrawRectStirrup(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        Draw_ZhuJin jig;
        jig.mode = 5;
        jig.form = &form;
        sys::Point2d a;
        sys::Point2d b;
        if (canvas->GetPointWithJig(L"指定起点", &jig, &a, nullptr) != 1) return;
        form.RunOnUiThread([&] { canvas->SnapToBarDot(a); });
        jig.points.emplace_back(a);
        if (canvas->GetPointWithJig(L"指定另一角点", &jig, &b, nullptr) != 1) return;
        form.RunOnUiThread([&] {
            canvas->SnapToBarDot(b);
            sys::PolyVertex corners[5];
            RectangleFromCorners(a, b, corners);
            const std::vector<sys::PolyVertex> path(corners, corners + 5);
            // In the anchored node the rectangle is a line bar without hooks that keeps the
            // drawing's notation.
            auto shape = MakeStirrup(*canvas, path, canvas->mode == kAnchoredShapedNodeDetail);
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
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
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
