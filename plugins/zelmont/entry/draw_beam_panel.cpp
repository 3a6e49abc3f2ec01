/*
 * Runs a panel of four buttons whose clicks start commands of the open document. Loading the form
 * gives the buttons one shared handler and makes the first layout; each WM_SIZE afterwards repeats
 * the layout. The handler tells the buttons apart by the control id it receives. The layout takes
 * its margins and rows from where the controls stand at that moment, so the dialog template's
 * placement is the starting point.
 */
#include "plugins/zelmont/entry/draw_beam_panel.h"

#include <algorithm>
#include <cstdint>

#include "platform/user/message.h"
#include "plugins/zelmont/commands/span_drawing_commands.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/ui/widgets/button.h"

namespace zelmont {

namespace {

// These must equal the control ids in dialog template 1006; a button that isn't found gets no
// handler, and OnSize then moves nothing.
enum ControlId : int {
    kGroup = 1011,
    kBeamLines = 1007,
    kAnnotations = 1008,
    kRecognise = 1009,
    kDrawByPoints = 1010,
};

} // namespace

DrawBeamFrom::DrawBeamFrom() : ui::Form(sys::ModuleInstance(), kTemplateId) {}

DrawBeamFrom::~DrawBeamFrom() = default;

LRESULT DrawBeamFrom::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class handles the message first and its result is returned unchanged; the layout
    // only follows it.
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    if (message == WM_SIZE) OnSize(LOWORD(lParam), HIWORD(lParam));
    return result;
}

void DrawBeamFrom::OnLoad() {
    SetText(L"绘制梁");
    for (const int id : {kBeamLines, kAnnotations, kRecognise, kDrawByPoints}) {
        if (auto* button = dynamic_cast<ui::Button*>(GetControl(id))) {
            button->Click = ui::MakeEventHandler(this, &DrawBeamFrom::OnButton);
        }
    }
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
    ui::Form::OnLoad();
}

void DrawBeamFrom::OnButton(ui::Control*, void* id) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    // The id travels in the pointer argument as a plain number, not as an address to be read.
    switch (static_cast<int>(reinterpret_cast<std::intptr_t>(id))) {
    case kBeamLines:
        document->RunCommand(PickBeamLineLayers);
        break;
    case kAnnotations:
        document->RunCommand(PickAnnotationLayers);
        break;
    case kRecognise:
        document->RunCommand(OnMBAutoDraw);
        break;
    case kDrawByPoints:
        document->RunCommand(OnMBBDrawPT);
        break;
    default:
        break;
    }
}

void DrawBeamFrom::OnSize(int width, int) {
    const int w = std::max(width, 150);
    ui::Control* group = GetControl(kGroup);
    ui::Control* lines = GetControl(kBeamLines);
    ui::Control* annotations = GetControl(kAnnotations);
    ui::Control* recognise = GetControl(kRecognise);
    ui::Control* draw = GetControl(kDrawByPoints);
    if (group == nullptr || lines == nullptr || annotations == nullptr || recognise == nullptr ||
        draw == nullptr)
        return;
    // The items answer screen positions; they are placed relative to the form's window.
    int left = 0, top = 0;
    GetLocation(&left, &top);
    // The left gap found here is used on the right as well.
    const int margin = group->GetLeft() - left;
    group->SetWidth(w - 2 * margin);
    const int x0 = lines->GetLeft() - left;
    const int y1 = lines->GetTop() - top;
    // What is left after both margins and the gap of 5 is halved. With w = 300 and x0 = 20, bw is
    // 255 / 2 = 127: the second button starts at 152 and ends at 279, the odd pixel staying at the
    // right. Since x0 is written back unchanged, repeated layouts don't drift.
    const int bw = (w - 2 * x0 - 5) / 2;
    lines->SetBounds(x0, y1, bw, lines->GetHeight());
    annotations->SetBounds(x0 + bw + 5, y1, bw, annotations->GetHeight());
    const int y2 = recognise->GetTop() - top;
    recognise->SetBounds(x0, y2, bw, recognise->GetHeight());
    draw->SetBounds(x0 + bw + 5, y2, bw, draw->GetHeight());
}

} // namespace zelmont
