// Interim bodies of the document's view-input members: the cursor shapes, typed characters,
// the typing box and the in-view text editor arrive with view input. Until then the typing
// box is only ever hidden (the document's own starts of commands hide it) and typed
// characters go nowhere. The view-input code replaces this file.
#include "tolvek/sys/document/document_a.h"

namespace sys {

void DocumentA::UpdateCursor() {}

void DocumentA::OnChar(wchar_t) {}

void DocumentA::FitTypingBox() {}

void DocumentA::ShowTypingBox(bool show, int) {
    if (show || !typingShown_)
        return;
    if (typingBox_)
        ShowWindow(typingBox_, SW_HIDE);
    typingShown_ = false;
    SetFocus(view_);
}

void DocumentA::CloseTextEditor() { textEditor_ = nullptr; }

} // namespace sys
