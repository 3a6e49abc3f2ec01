/*
 * Runs placement in cycles: points are asked for on the calling thread, with a Draw_ZhuJin jig as
 * preview, and the bars are laid through RunOnUiThread, followed by a redraw. PlacingForm opens
 * each command and ends it when there is no canvas, window or outline. The form's count, spacing
 * and bar type are shared state, read for the prompts, changed by typed answers and read again
 * when laying. The count and spacing commands share PlaceBarsAlongLines; the bar-line and swap
 * commands have loops of their own.
 */
#include "plugins/pellimor/detail_editor/bar_placement_commands.h"

#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/bar_answers.h"
#include "plugins/pellimor/detail_editor/bar_laying.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/editor_prompts.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/placement_edge.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace pellimor {

namespace {

// The canvas and its window when the canvas has an outline to place on; null otherwise.
Form_DaYang* PlacingForm(sys::QuickDraw* quick, DaYang_Quick** canvas) {
    *canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (*canvas == nullptr || (*canvas)->ownerWindow == nullptr) return nullptr;
    Form_DaYang* form = (*canvas)->ownerWindow;
    bool hasOutline = false;
    // hasOutline starts false, and a false result of RunOnUiThread also counts as no outline, so
    // the form is returned only after the lambda has found one.
    if (!form->RunOnUiThread([&] { hasOutline = (*canvas)->FirstOutline() != nullptr; }) || !hasOutline)
        return nullptr;
    return form;
}

// One point of a line, typed answers applied until a point is picked; false when cancelled.
bool AskLinePoint(DaYang_Quick& canvas, Form_DaYang& form, Draw_ZhuJin& jig, bool start, bool bySpacing,
                  sys::Point2d& out) {
    // Answer 1 is a pick, 2 is typed text, and anything else cancels. The prompt is built anew on
    // each pass, so it can show the value just typed.
    for (;;) {
        std::wstring prompt;
        form.RunOnUiThread([&] {
            prompt = bySpacing ? SpacingLinePrompt(start, form.barType, form.barSpacing)
                               : CountLinePrompt(start, form.barCount, form.barType);
        });
        std::wstring typed;
        // A typed text is the spacing or count answer.
        const int answer = canvas.GetPointWithJig(prompt.c_str(), &jig, &out, &typed);
        if (answer == 1) return true;
        if (answer != 2) return false;
        form.RunOnUiThread([&] {
            std::wstring said;
            if (bySpacing)
                ParseSpacingAnswer(form.barSpacing, form.barType, typed.c_str(), &said);
            else
                ParseCountAnswer(form.barCount, form.barType, typed.c_str(), &said);
            if (!said.empty()) sys::ShowHostPrompt(said.c_str());
        });
    }
}

void PlaceBarsAlongLines(sys::QuickDraw* quick, bool bySpacing) {
    DaYang_Quick* canvas = nullptr;
    Form_DaYang* form = PlacingForm(quick, &canvas);
    if (form == nullptr) return;
    for (;;) {
        // A fresh jig for each line keeps the first point of the previous line out of the new
        // preview.
        Draw_ZhuJin jig;
        jig.mode = bySpacing ? 26 : 2;
        jig.form = form;
        sys::Point2d a;
        sys::Point2d b;
        if (!AskLinePoint(*canvas, *form, jig, true, bySpacing, a)) return;
        // The first point must be in the jig before the second is asked for, so that the preview
        // has it.
        jig.points.emplace_back(a);
        if (!AskLinePoint(*canvas, *form, jig, false, bySpacing, b)) return;
        // Count, spacing and bar type are read now rather than at the first prompt, so an answer
        // typed at either point applies to this line. The undo record is opened inside the laying
        // functions.
        form->RunOnUiThread([&] {
            if (bySpacing)
                LayBarsBySpacing(*canvas, form->barType, a, b, form->barSpacing);
            else
                LayBarsByCount(*canvas, form->barType, a, b, form->barCount);
            canvas->Redraw();
        });
    }
}

bool IsBarDot(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<DianJin_TuY*>(shape) != nullptr;
}

} // namespace

void PlaceBarsByCount(sys::QuickDraw* canvas) {
    PlaceBarsAlongLines(canvas, false);
}

void PlaceBarsBySpacing(sys::QuickDraw* canvas) {
    PlaceBarsAlongLines(canvas, true);
}

void PlaceBarsOnBarLine(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = nullptr;
    Form_DaYang* form = PlacingForm(quick, &canvas);
    if (form == nullptr) return;
    for (;;) {
        Draw_ZhuJin jig;
        jig.mode = 3;
        jig.form = form;
        sys::Point2d p;
        // The inner loop repeats for typed answers with the same jig; a pick breaks out to the
        // laying below, and any other answer ends the command.
        for (;;) {
            std::wstring prompt;
            form->RunOnUiThread([&] { prompt = PlacementLinePrompt(form->barCount, form->barType); });
            std::wstring typed;
            // A typed text is the count answer.
            const int answer = canvas->GetPointWithJig(prompt.c_str(), &jig, &p, &typed);
            if (answer == 1) break;
            if (answer != 2) return;
            form->RunOnUiThread([&] {
                std::wstring said;
                ParseCountAnswer(form->barCount, form->barType, typed.c_str(), &said);
                if (!said.empty()) sys::ShowHostPrompt(said.c_str());
            });
        }
        form->RunOnUiThread([&] {
            const BianKuang_TuY* outline = canvas->FirstOutline();
            PlacementEdge edge;
            // With no outline or no matching edge the laying function is still called, with a null
            // edge. PlacementEdgeOfPick also reads jig.points, which no statement in this function
            // fills.
            const bool found =
                outline != nullptr &&
                PlacementEdgeOfPick(jig.points, *outline, p, form->barCount, form->barType.Diameter(), edge);
            LayBarsOnPlacementEdge(*canvas, form->barType, found ? &edge : nullptr, form->barCount);
            canvas->Redraw();
        });
    }
}

void SwapStubLevels(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = nullptr;
    Form_DaYang* form = PlacingForm(quick, &canvas);
    if (form == nullptr) return;
    for (;;) {
        std::vector<sys::QuickDraw::IShape*> picked;
        if (canvas->GetShapes(L"选择对象", &IsBarDot, &picked, nullptr, nullptr) != 1) return;
        form->RunOnUiThread([&] {
            std::vector<DianJin_TuY*> dots;
            for (sys::QuickDraw::IShape* shape : picked)
                if (auto* dot = dynamic_cast<DianJin_TuY*>(shape)) dots.push_back(dot);
            // The canvas reference and the dot list select another overload of this name, so the
            // call is no recursion.
            SwapStubLevels(*canvas, dots);
            canvas->Redraw();
        });
    }
}

} // namespace pellimor
