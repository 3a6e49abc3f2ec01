/*
 * Holds one opener for the module, reached by reference so that loading code can assign it;
 * OpenEditor calls it if set.
 */
#include "plugins/pellimor/column/column_editor_opener.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {

ColumnEditorOpener& ColumnEditorOpenerOfModule() {
    static ColumnEditorOpener opener = nullptr;
    return opener;
}

void CZhuGouJian::OpenEditor() {
    if (ColumnEditorOpener open = ColumnEditorOpenerOfModule()) open(*this);
}

} // namespace pellimor
