/*
 * Checks the cast and the window on the calling thread, then looks for the outline through the
 * window's RunOnUiThread.
 */
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"

#include "plugins/pellimor/detail_editor/form_da_yang.h"

namespace pellimor {

DaYang_Quick* OutlinedDetailCanvas(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return nullptr;
    bool hasOutline = false;
    // hasOutline is captured by reference and read straight after the call, so the lambda must
    // have finished by then.
    if (!canvas->ownerWindow->RunOnUiThread([&] { hasOutline = canvas->FirstOutline() != nullptr; }) || !hasOutline)
        return nullptr;
    return canvas;
}

} // namespace pellimor
