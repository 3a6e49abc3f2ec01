// sys::_TextDraw: text strokes as OpenGL line strips.
#include "tolvek/sys/gl/text_draw.h"

#include "platform/windows.h"
#include <GL/gl.h>

namespace sys {

constinit _TextDraw GlobalTextDraw;

void _TextDraw::BeginStroke(float x, float y) {
    glBegin(GL_LINE_STRIP);
    glVertex2f(x, y);
}

void _TextDraw::EndStroke() {
    glEnd();
}

void _TextDraw::LineTo(float x, float y) {
    glVertex2f(x, y);
}

} // namespace sys
