#include "tolvek/sys/quickcanvas/tool_get_point.h"

#include "platform/windows.h"

namespace sys {

Tool_GetPoint::Tool_GetPoint(QuickDraw* c, HANDLE e, const wchar_t* prompt, QuickDraw::DrawJig* jig,
                             Point2d* point, std::wstring* text)
    : event(e), outPoint(point), outText(text), canvas(c), prompt_(prompt), jig_(jig) {}

void Tool_GetPoint::Install() {
    canvas->SetTipText(prompt_);
    canvas->jig = jig_;
    canvas->StopHoverThread();
    canvas->hover = QuickDraw::HoverResult{};
}

void Tool_GetPoint::Signal() {
    if (event == nullptr) return;
    HANDLE answered = event;
    event = nullptr;
    SetEvent(answered);
}

bool Tool_GetPoint::OnButtonDown(int button, int x, int y) {
    // Once answered, the answer is final: a later click must not change what the command reads.
    if (event == nullptr) return false;
    if (button == 1) {
        *outPoint = canvas->CursorToWorld(x, y);
        // The answer ends the waiting command and with it the jig on its stack: the hover
        // search must be done reading the jig first.
        canvas->StopHoverThread();
        canvas->jig = nullptr;
        status = 1;
    } else if (button == 2) {
        status = 0;
    } else {
        return false;
    }
    Signal();
    return false;
}

bool Tool_GetPoint::OnMouseMove(int, int, int) {
    if (!canvas->snapEnabled) return false;
    canvas->StartHoverThread();
    return true;
}

void Tool_GetPoint::OnText(const wchar_t* text, unsigned length) {
    if (event == nullptr) return;
    if (outText != nullptr) outText->assign(text, length);
    status = 2;
    Signal();
}

void Tool_GetPoint::Cancel() {
    canvas->SetTipText(nullptr);
    // The jig lives on the waiting command's stack, which this answer is about to end; the
    // hover search must be done reading it.
    canvas->StopHoverThread();
    canvas->jig = nullptr;
    canvas->typedText.clear();
    canvas->typedImage.Reset();
    if (canvas->action == this) canvas->action = nullptr;
    Signal();
}

} // namespace sys
