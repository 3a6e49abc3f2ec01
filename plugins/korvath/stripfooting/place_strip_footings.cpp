/*
 * Runs the interactive loop that draws strip footings one after another. One footing and one jig
 * serve the whole command: each round collects two points through the jig, finishes the shape,
 * gives it the next name and appends it. Any answer that is not a picked point leaves the loop, as
 * does a failed Finish, and the prompt is then cleared on the single way out.
 */
#include "plugins/korvath/stripfooting/place_strip_footings.h"

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/stripfooting/shape_basic_form.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kKey = 3;
constexpr int kSpace = 32;

// The form's window, reached by its two messages.
class FormSource final : public StripFootingSource {
public:
    explicit FormSource(HWND window) : window_(window) {}
    void TakeRecord(StripFootingParams* out) override {
        // SendMessageW returns after the window has handled the message, so the pointer to the
        // caller's record stays valid throughout. Without a window the record keeps the values it
        // had.
        if (window_ != nullptr) SendMessageW(window_, ShapeBasicForm::kTakeRecord, 0, reinterpret_cast<LPARAM>(out));
    }
    void AdvanceName(StripFootingParams* out) override {
        if (window_ != nullptr) SendMessageW(window_, ShapeBasicForm::kAdvanceName, 0, reinterpret_cast<LPARAM>(out));
    }

private:
    HWND window_;
};

} // namespace

int PlaceStripFootings(sys::Editor& editor, StripFootingSource& source, sys::Transaction* transaction) {
    sys::ShowHostPrompt(L"【空格键】切换插入点");
    StripFootingParams record;
    source.TakeRecord(&record);
    ZrdShapeBasic footing;
    footing.params.Assign(record);
    // The jig works on footing through a pointer, so footing has to be declared first and outlive
    // it.
    ZrdShapeBasic::ZrdShapeBasicJig jig(&footing);
    int placed = 0;
    // Only a picked point goes on; any other answer, a typed text too, ends the drawing.
    const auto picked = [](const sys::PromptPointResult& answer, sys::Point2d* point) {
        if (answer.Status() != 1) return false;
        sys::Point3d p;
        answer.GetPoint(p);
        *point = sys::Point2d(p.x, p.y);
        return true;
    };
    for (;;) {
        sys::PromptPointResult start;
        sys::Point2d at;
        editor.GetPointPlain(start, L"指定起点");
        if (!picked(start, &at)) break;
        // Drops the points of the previous footing before the new start point is added.
        jig.pointCount = 0;
        jig.AddPoint(at);
        sys::PromptPointResult end;
        for (;;) {
            end = sys::PromptPointResult();
            editor.GetPoint(end, L"指定终点", &jig);
            // The space key moves to the next anchor and asks for the end point again, keeping the
            // start point. Other answers go on to the check below.
            if (end.Status() != kKey || end.Key() != kSpace) break;
            jig.NextAnchor();
        }
        if (!picked(end, &at)) break;
        jig.AddPoint(at);
        if (!jig.Finish()) break;
        // The name advances after Finish has succeeded, so an abandoned footing does not use one
        // up.
        source.AdvanceName(&record);
        footing.params.Assign(record);
        footing.dirty = true;
        // A failed append is left out of the count, but the drawing goes on.
        if (AppendEntityToFloor(&footing, transaction) != 0) ++placed;
    }
    sys::ShowHostPrompt(L"");
    return placed;
}

void PlaceStripFootingsCommand() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    FormSource source(ModuleShapeBasicFormWindow());
    PlaceStripFootings(*editor, source, nullptr);
}

} // namespace korvath
