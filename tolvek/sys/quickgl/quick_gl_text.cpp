// sys::Quick_GL_Draw: texts stroked by the host's text style into the OpenGL stroke sink,
// the in-place text box drawn over the text it edits, and text measuring.
#include "tolvek/sys/quickgl/quick_gl_draw.h"

#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/gl/text_draw.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

void Quick_GL_Draw::SetTextKey(std::uint64_t key) {
    textTag_ = key;
}

QuickDraw::IRender* Quick_GL_Draw::DrawText(const wchar_t* text, int, const Point2d& position,
                                            double height, double angle, int alignment, double widthFactor) {
    return Text(text, &position, height, angle, alignment, widthFactor, height, false);
}

QuickDraw::IRender* Quick_GL_Draw::DrawMText(const wchar_t* text, unsigned, const Point2d* position,
                                             double height, double angle, int alignment, double widthFactor,
                                             double linePitch) {
    return Text(text, position, height, angle, alignment, widthFactor, linePitch, true);
}

double Quick_GL_Draw::MeasureText(const wchar_t* text, double height, double widthFactor) {
    if (text == nullptr || text[0] == 0) return 0.0;
    return GlobalTextType.MeasureText(text, static_cast<float>(height), static_cast<float>(widthFactor),
                                      true);
}

// The length is not used: the text is read up to its terminating zero.
QuickDraw::IRender* Quick_GL_Draw::Text(const wchar_t* text, const Point2d* position, double height,
                                        double angle, int alignment, double widthFactor, double linePitch,
                                        bool multiLine) {
    if (position == nullptr) {
        textTag_ = 0;
        return this;
    }
    PushMatrix();
    Translate(position->x, position->y);
    if (angle != 0.0) Rotate(angle);
    if (textBox_ != nullptr && static_cast<Quick_TextBox*>(textBox_)->Tag() == textTag_) {
        // The text being edited shows the box's raw text (codes not expanded) and then the
        // box's frame, selection and caret; only the first text with the tag gets it.
        const auto& box = *static_cast<Quick_TextBox*>(textBox_);
        const float h = static_cast<float>(box.Height()), factor = static_cast<float>(box.WidthFactor());
        const auto align = static_cast<unsigned>(box.Alignment());
        if (multiLine)
            GlobalTextType.DrawTextLines(&GlobalTextDraw, box.Text().c_str(), h, align, factor,
                                         static_cast<float>(box.LinePitch()), false);
        else
            GlobalTextType.DrawText(&GlobalTextDraw, box.Text().c_str(), h, align, factor, false);
        glPushAttrib(GL_CURRENT_BIT);
        DrawTextBoxOverlay(box);
        glPopAttrib();
        textBox_ = nullptr;
    } else if (multiLine) {
        GlobalTextType.DrawTextLines(&GlobalTextDraw, text, static_cast<float>(height),
                                     static_cast<unsigned>(alignment), static_cast<float>(widthFactor),
                                     static_cast<float>(linePitch), true);
    } else {
        GlobalTextType.DrawText(&GlobalTextDraw, text, static_cast<float>(height),
                                static_cast<unsigned>(alignment), static_cast<float>(widthFactor), true);
    }
    PopMatrix();
    textTag_ = 0;
    return this;
}

// In the text's frame: the white frame, the selection filled translucent blue, and the caret
// as a white segment two pixels wide.
void Quick_GL_Draw::DrawTextBoxOverlay(const Quick_TextBox& box) {
    const Quick_TextBox::Overlay overlay = box.GetOverlay();
    const Quick_TextBox::Box& f = overlay.frame;
    glColor3ub(255, 255, 255);
    glBegin(GL_LINES);
    glVertex2d(f.left, f.bottom);
    glVertex2d(f.right, f.bottom);
    glVertex2d(f.right, f.bottom);
    glVertex2d(f.right, f.top);
    glVertex2d(f.right, f.top);
    glVertex2d(f.left, f.top);
    glVertex2d(f.left, f.top);
    glVertex2d(f.left, f.bottom);
    glEnd();

    for (const Quick_TextBox::Box& s : overlay.selection) {
        glEnable(GL_BLEND);
        glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
        glBegin(GL_QUADS);
        glVertex2d(s.left, s.bottom);
        glVertex2d(s.right, s.bottom);
        glVertex2d(s.right, s.top);
        glVertex2d(s.left, s.top);
        glEnd();
        glDisable(GL_BLEND);
    }

    glColor3ub(255, 255, 255);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    glVertex2d(overlay.caretFrom.x, overlay.caretFrom.y);
    glVertex2d(overlay.caretTo.x, overlay.caretTo.y);
    glEnd();
    glLineWidth(1.0f);
}

} // namespace sys
