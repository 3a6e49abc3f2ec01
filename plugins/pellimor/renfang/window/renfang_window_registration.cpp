#include "plugins/pellimor/renfang/window/renfang_window_registration.h"

#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/renfang/renfang_editor_opener.h"
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"

namespace pellimor {

void RegisterRenFangWindows() {
    RenFangEditorOpenerOfModule() = &OpenRenFangEditor;
    RenFangLayoutHooks().paint = &PaintLayoutDetail;
}

} // namespace pellimor
