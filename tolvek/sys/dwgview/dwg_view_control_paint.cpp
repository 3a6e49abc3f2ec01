// DwgViewControl: the frame of the current sheet (objects, marks, rubber cursor, prompt
// label).
#include "tolvek/sys/dwgview/dwg_view_control.h"

#include <GL/gl.h>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/gl/gl_context.h"

namespace {

// An imported object's colour word keeps red in bits 0-7, green in 8-15 and blue in 16-23
// (0x00BBGGRR), as the floor drawing reads the same objects: a sheet must look the same in
// both views.
void SetObjectPen(sys::WorldDraw* draw, std::int32_t color) {
    const auto c = static_cast<std::uint32_t>(color);
    draw->SetColor(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                   static_cast<std::uint8_t>((c >> 16) & 0xFF));
}

} // namespace

void DwgViewControl::DrawObjects(bool selectedOnly, bool direct) {
    sys::GLContext* const gl = gl_.get();
    const bool cutting = tool_ == &cutTool_;
    if (selectedOnly) {
        if (!cutting) return;
        gl->SetLineWidth(3.0f);
        for (const sys::CadEntry& entry : current_->objects) {
            if (!entry.entity || entry.flags == 0) continue;
            SetObjectPen(gl, entry.entity->Color());
            entry.entity->Draw(gl);
        }
        gl->SetLineWidth(1.0f);
        return;
    }
    for (const sys::CadEntry& entry : current_->objects) {
        if (!entry.entity) continue;
        SetObjectPen(gl, entry.entity->Color());
        const bool thick = direct && cutting && entry.flags == 1;
        if (thick) gl->SetLineWidth(3.0f);
        entry.entity->Draw(gl);
        if (thick) gl->SetLineWidth(1.0f);
    }
}

void DwgViewControl::Paint() {
    if (!gl_ || window_ == nullptr) return;
    sys::GLContext* const gl = gl_.get();
    const SIZE size = ClientSize();
    const double width = size.cx;
    const double height = size.cy;
    if (current_ == nullptr) {
        gl->BeginFrame(&ownView_, 0.0, 0.0, width, height);
        gl->EndFrame();
        return;
    }
    if (fitPending_) Fit(true);
    gl->BeginFrame(&current_->view, 0.0, 0.0, width, height);
    if (displayListMode_) {
        // The marks are drawn apart from the list, so marking never compiles it again.
        DrawObjects(true, false);
        if (!current_->objects.empty() && current_->displayList == 0) {
            const int list = gl->NewListName();
            if (list != 0) {
                gl->BeginList(list, GL_COMPILE);
                DrawObjects(false, false);
                gl->EndList();
                current_->displayList = list;
            }
        }
        if (current_->displayList != 0)
            gl->CallList(current_->displayList);
        else
            DrawObjects(false, false); // OpenGL gave no list: the sheet is drawn all the same
    } else {
        DrawObjects(false, true);
    }

    const POINT cursor = CursorInWindow();
    if (rubberCursor_ != nullptr) {
        sys::JigCursor at;
        at.x = cursor.x;
        at.y = cursor.y;
        at.pixelSize = current_->view.pixelSize;
        PixelToModel(cursor.x, cursor.y, &at.point);
        // The sheet is flat: the near plane's depth would put the point on the clipping edge.
        at.point.z = 0.0;
        gl->SetColor(255, 255, 255);
        rubberCursor_->Draw(at, gl);
    }
    if (!labelPixels_.empty()) {
        gl->BeginOverlay();
        gl->DrawPixels(cursor.x + 20.0, height - cursor.y - labelHeight_ - 50.0, labelPixels_.data(),
                       labelWidth_, labelHeight_);
        gl->EndOverlay();
    }
    gl->EndFrame();
}
