#include "plugins/mirvale/editor/open_stair_editor.h"

#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace mirvale {

namespace {

void OpenStairEditor(CMirvale& stair) {
    // Only the two stairs the form edits are ever made, so every stair opens it.
    StairEditor().Open(stair.Handle());
}

} // namespace

void RegisterStairEditor() {
    sys::EditorOpenerHook<CMirvale>() = &OpenStairEditor;
}

} // namespace mirvale
