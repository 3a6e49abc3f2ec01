// Interim bodies of the document's rendering members. The OpenGL context of the view
// window (made, drawn into, freed) arrives with the OpenGL services; until then no context
// can be made, and every member here does what the document does without a context:
// nothing is drawn and no display list exists. The rendering code replaces this file.
#include "tolvek/sys/document/document_a.h"

namespace sys {

void DocumentA::MakeGLContext() { glContext_ = nullptr; }

void DocumentA::FreeGLContext() { glContext_ = nullptr; }

void DocumentA::Redraw() {}

// The light positions belong to the GL context; without one there is nothing to light.
void DocumentA::SetLightPosition(int, float, float, float) {}

void DocumentA::SetSnapLabel(const wchar_t*) {
    // The command thread changes the snap label too: always under the critical section.
    EnterCriticalSection(&labelLock_);
    snapLabel_.Clear();
    LeaveCriticalSection(&labelLock_);
}

void DocumentA::SetToolLabel(const wchar_t*) { toolLabel_.Clear(); }

SIZE DocumentA::MeasureText(const wchar_t* text) {
    SIZE size{0, 0};
    if (!text)
        return size;
    HDC dc = GetDC(view_);
    if (!dc)
        return size;
    HGDIOBJ old = DocumentFont() ? SelectObject(dc, DocumentFont()) : nullptr;
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(view_, dc);
    return size;
}

void DocumentA::DropBuildingList() {}

void DocumentA::DeleteEntryList(std::int32_t& displayList) { displayList = 0; }

} // namespace sys
