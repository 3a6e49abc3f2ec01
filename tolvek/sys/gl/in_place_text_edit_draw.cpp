// sys::InPlaceTextEdit: the edited entity drawn through the screen context, and the frame,
// selection and caret over its text.
#include <algorithm>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/in_place_text_edit.h"

namespace sys {

void InPlaceTextEdit::DrawEntity(GLContext& context) {
    if (entity_ == nullptr) return;
    // The context takes the editor for this entity only, also when its drawing throws.
    struct Hand {
        GLContext& context;
        ~Hand() { context.SetTextEditor(nullptr); }
    } hand{context};
    context.SetTextEditor(this);
    const Color color = entity_->GetColor();
    context.SetColor(color.Red(), color.Green(), color.Blue());
    entity_->WorldDraw(&context, 1);
}

void InPlaceTextEdit::DrawDecorations() {
    // The frame as four separate edges.
    glColor3ub(255, 255, 255);
    glBegin(GL_LINES);
    glVertex2d(frameLeft_, frameBottom_);
    glVertex2d(frameRight_, frameBottom_);
    glVertex2d(frameRight_, frameBottom_);
    glVertex2d(frameRight_, frameTop_);
    glVertex2d(frameRight_, frameTop_);
    glVertex2d(frameLeft_, frameTop_);
    glVertex2d(frameLeft_, frameTop_);
    glVertex2d(frameLeft_, frameBottom_);
    glEnd();

    // The selected part of each line, translucent blue over the text.
    if (HasSelection()) {
        const int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
        for (const Line& line : lines_) {
            const int end = line.start + line.count;
            const double h = line.x + Advances(line.start, std::clamp(lo, line.start, end));
            const double g = line.x + line.width - Advances(std::clamp(hi, line.start, end), end);
            if (h < g) {
                glEnable(GL_BLEND);
                glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
                glBegin(GL_QUADS);
                glVertex2d(h, line.baseline);
                glVertex2d(g, line.baseline);
                glVertex2d(g, static_cast<double>(line.baseline) + lineHeight_);
                glVertex2d(h, static_cast<double>(line.baseline) + lineHeight_);
                glEnd();
                glDisable(GL_BLEND);
            }
            if (line.start > hi) break;
        }
    }

    // The caret: a segment two pixels wide up from the base line.
    const Point2d caret = CaretPoint(caret_);
    glColor3ub(255, 255, 255);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    glVertex2d(caret.x, caret.y);
    glVertex2d(caret.x, caret.y + lineHeight_);
    glEnd();
    glLineWidth(1.0f);
}

} // namespace sys
