#include "plugins/mirvale/editor/open_stair_editor.h"

#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale.h"
#include "plugins/mirvale/stair/stair_editor_opener.h"

namespace mirvale {

namespace {

void OpenStairEditor(CMirvale& stair) {
    // Only the two stairs the form edits are ever made, so every stair opens it.
    StairEditor().Open(stair.Handle());
}

} // namespace

void RegisterStairEditor() {
    StairEditorOpenerOfModule() = &OpenStairEditor;
}

} // namespace mirvale
