// The two labels drawn beside the cursor (the snap label, which the command thread's prompts
// change too, and the tool label), and the measure of a text in the document font.
#include <algorithm>
#include <vector>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

// Renders the text into the label (red on white, rows from the bottom, BGR); a null or empty
// text, or no context, leaves it empty.
void RenderLabel(GLContext* context, const wchar_t* text, LabelBitmap& label) {
    label.Clear();
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    if (!context || !context->RenderTextBitmap(DocumentA::DocumentFont(), text, &width, &height, &pixels))
        return;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 3) return;
    label.pixels = std::make_unique<std::uint8_t[]>(pixels.size());
    std::copy(pixels.begin(), pixels.end(), label.pixels.get());
    label.width = width;
    label.height = height;
}

} // namespace

void DocumentA::SetSnapLabel(const wchar_t* text) {
    // The command thread changes the snap label too: always under the critical section.
    EnterCriticalSection(&labelLock_);
    RenderLabel(glContext_, text, snapLabel_);
    LeaveCriticalSection(&labelLock_);
}

void DocumentA::SetToolLabel(const wchar_t* text) {
    RenderLabel(glContext_, text, toolLabel_);
}

SIZE DocumentA::SnapLabelSize() {
    EnterCriticalSection(&labelLock_);
    const SIZE size{snapLabel_.width, snapLabel_.height};
    LeaveCriticalSection(&labelLock_);
    return size;
}

SIZE DocumentA::MeasureText(const wchar_t* text) {
    SIZE size{0, 0};
    if (!text) return size;
    HDC dc = GetDC(view_);
    if (!dc) return size;
    HGDIOBJ old = DocumentFont() ? SelectObject(dc, DocumentFont()) : nullptr;
    RECT box{0, 0, 1000, 1000};
    DrawTextW(dc, text, -1, &box, DT_CALCRECT);
    size.cx = box.right - box.left;
    size.cy = box.bottom - box.top;
    if (old) SelectObject(dc, old);
    ReleaseDC(view_, dc);
    return size;
}

} // namespace sys
