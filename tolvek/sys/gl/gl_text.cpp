// sys::GLContext: texts stroked with the text style, and the text edited in place.
#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/text_draw.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

void GLContext::StrokeText(const Point3d& position, const wchar_t* text, float height, float angle,
                           int alignment, float widthFactor, const float* linePitch) {
    SetLighting(false);
    PushMatrix();
    TranslateBy(position);
    if (angle != 0.0f) Rotate(angle, Point3d(0.0, 0.0, 1.0));
    // The strokes begin their primitives themselves.
    if (Compiling()) SyncList(true, Frames::IfMoved);
    const unsigned align = static_cast<unsigned>(alignment);
    auto stroke = [&](const wchar_t* t, bool codes) {
        if (linePitch != nullptr)
            GlobalTextType.DrawTextLines(&GlobalTextDraw, t, height, align, widthFactor, *linePitch, codes);
        else
            GlobalTextType.DrawText(&GlobalTextDraw, t, height, align, widthFactor, codes);
    };
    if (textEditor_ != nullptr && textEditor_->Key() == textKey_) {
        // The text being edited, as typed (codes not expanded), with the editor's frame,
        // selection and caret over it; only the first text of the key in a frame.
        stroke(textEditor_->Text(), false);
        float saved[4];
        SaveColour(saved);
        textEditor_->DrawDecorations();
        RestoreColour(saved);
        textEditor_ = nullptr;
    } else {
        stroke(text, true);
    }
    PopMatrix();
    textKey_ = 0;
}

void GLContext::DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                         float widthFactor) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawText(position, text, height, angle, alignment, widthFactor);
    StrokeText(position, text, height, angle, alignment, widthFactor, nullptr);
}

void GLContext::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                               int alignment, float widthFactor, float linePitch) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawTextScaled(position, text, height, angle, alignment, widthFactor, linePitch);
    StrokeText(position, text, height, angle, alignment, widthFactor, &linePitch);
}

} // namespace sys
