/*
 * Holds one module-wide function pointer, handed out by reference so it can be set, and calls it
 * for a stair's edit.
 */
#include "plugins/mirvale/stair/stair_editor_opener.h"

#include "plugins/mirvale/stair/cmirvale.h"

namespace mirvale {

StairEditorOpener& StairEditorOpenerOfModule() {
    static StairEditorOpener opener = nullptr;
    return opener;
}

void CMirvale::OpenEditor() {
    if (StairEditorOpener open = StairEditorOpenerOfModule()) open(*this);
}

} // namespace mirvale
