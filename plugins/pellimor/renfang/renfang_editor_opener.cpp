/*
 * Keeps one opener in a function-local static and lets OpenEditor call it only when one has been
 * set.
 */
#include "plugins/pellimor/renfang/renfang_editor_opener.h"

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

RenFangEditorOpener& RenFangEditorOpenerOfModule() {
    static RenFangEditorOpener opener = nullptr;
    return opener;
}

void CRenFangGouJian::OpenEditor() {
    if (RenFangEditorOpener open = RenFangEditorOpenerOfModule()) open(*this);
}

} // namespace pellimor
