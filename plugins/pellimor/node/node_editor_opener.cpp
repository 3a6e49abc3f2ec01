/*
 * Holds one module-wide function pointer, handed out by reference so that it can be set, and calls
 * it when set.
 */
#include "plugins/pellimor/node/node_editor_opener.h"

#include "plugins/pellimor/node/czao_xing_gou_jian.h"

namespace pellimor {

NodeEditorOpener& NodeEditorOpenerOfModule() {
    static NodeEditorOpener opener = nullptr;
    return opener;
}

void CZaoXingGouJian::OpenEditor() {
    if (NodeEditorOpener open = NodeEditorOpenerOfModule()) open(*this);
}

} // namespace pellimor
