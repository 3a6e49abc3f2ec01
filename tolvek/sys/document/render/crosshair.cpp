// The crosshair the document hands to the GL context at the cursor. The cursor shape itself
// comes from the view's cursors (UpdateCursor); the context's crosshair operation receives
// the style, the position and the two sizes.
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

// The library-wide sizes of the crosshair, in pixels.
constexpr std::int32_t kCrosshairSmall = 10;
constexpr std::int32_t kCrosshairLarge = 100;

} // namespace

void DocumentA::DrawCrosshair(int x, int y, bool erase) {
    if (textEditor_ || (currentTool_ && currentTool_->TypeTag() == &Tool_3DLook::kTypeTag)) return;
    if (erase && lastCrosshair_.style > 0 && glContext_)
        glContext_->DrawCursorMarker(lastCrosshair_.style, lastCrosshair_.x, lastCrosshair_.y);
    lastCrosshair_ = Crosshair{crosshairStyle_, x, y, kCrosshairSmall, kCrosshairLarge};
    if (glContext_) glContext_->DrawCursorMarker(lastCrosshair_.style, x, y);
}

} // namespace sys
