/*
 * Keeps the opener in one static slot handed out by reference, so assigning through it changes
 * what OpenEditor calls.
 */
#include "plugins/pellimor/column/cap_editor_opener.h"

#include "plugins/pellimor/column/zhu_mao_zu_jian.h"

namespace pellimor {

CapEditorOpener& CapEditorOpenerOfModule() {
    static CapEditorOpener opener = nullptr;
    return opener;
}

void CZhuMao_ZuJian::OpenEditor() {
    if (CapEditorOpener open = CapEditorOpenerOfModule()) open(*this);
}

} // namespace pellimor
