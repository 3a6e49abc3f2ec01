/*
 * Places strip footings in a picking loop that runs until a point is not picked or the jig cannot
 * finish. The form's record is copied once by window message, and one footing with its jig serves
 * as the preview through all passes. Each pass takes a start and an end, asks the form for the
 * name to use, writes it into the local record and the preview, and appends a separate footing to
 * the floor.
 */
#include "plugins/korvath/forms/strip_form/place_strip_footings.h"

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/entry/command_hints.h"
#include "plugins/korvath/forms/strip_form/shape_basic_form.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_jig.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;

// The jig works in plan, so the z of the picked point is dropped.
sys::Point2d Plan(const sys::PromptPointResult& answer) {
    sys::Point3d p;
    answer.GetPoint(p);
    return {p.x, p.y};
}

} // namespace

void PlaceStripFootings() {
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    const HWND form = ModuleShapeBasicForm().Hwnd();
    if (editor == nullptr || form == nullptr) return;
    ShowCommandHint(19); // 【空格键】切换插入点
    // The sizes and bars are the form's at the start; only the name moves on per footing.
    StripFootingParams record;
    // SendMessageW returns only after the form has handled the message, so the address of this
    // local record stays good for the whole call; a posted message could outlive it.
    SendMessageW(form, ShapeBasicForm::kCopyRecord, 0, reinterpret_cast<LPARAM>(&record));
    ZrdShapeBasic footing(record);
    ZrdShapeBasic::ZrdShapeBasicJig jig(&footing);
    for (;;) {
        sys::PromptPointResult first;
        editor->GetPointPlain(first, L"指定起点");
        if (first.Status() != kPicked) break;
        jig.AddPoint(Plan(first));
        sys::PromptPointResult second;
        // Space switches the jig's anchor and asks for the end again with the start kept. Any
        // other answer leaves this loop, a different key included, and only a picked point passes
        // the check after it.
        for (;;) {
            editor->GetPoint(second, L"指定终点", &jig);
            if (second.Status() != kKey || second.Key() != kSpace) break;
            jig.NextAnchor();
        }
        if (second.Status() != kPicked) break;
        jig.AddPoint(Plan(second));
        if (!jig.Finish()) break;
        // Sent only after both points are in and the jig has finished, so a footing given up
        // halfway uses no name. The form writes the produced name into record, from which the
        // preview and the placed footing both take it.
        SendMessageW(form, ShapeBasicForm::kAdvanceName, 0, reinterpret_cast<LPARAM>(&record));
        footing.params.Assign(record);
        // The command's own footing stays the preview; the floor receives a copy.
        ZrdShapeBasic placed(record);
        // The constructor is given only the record, so the two ends are carried over from the
        // footing the jig worked on before the new one is appended.
        placed.start = footing.start;
        placed.end = footing.end;
        AppendEntityToFloor(&placed, nullptr);
    }
    // The picking loop is left only by break, so this call runs whichever way the picking ends.
    ShowCommandHint(23);
}

} // namespace korvath
