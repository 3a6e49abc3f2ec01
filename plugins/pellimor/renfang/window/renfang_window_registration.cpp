/*
 * Stores two function pointers through which member code reaches the editor and the painter;
 * calling it again stores the same ones.
 */
#include "plugins/pellimor/renfang/window/renfang_window_registration.h"

#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace pellimor {

void RegisterRenFangWindows() {
    sys::EditorOpenerHook<CRenFangGouJian>() = &OpenRenFangEditor;
    RenFangLayoutHooks().paint = &PaintLayoutDetail;
}

} // namespace pellimor
