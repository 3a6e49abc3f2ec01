// Where the cap editor opens: the cap's own OpenEditor (the placement window's 编辑) and the
// column's double click with Ctrl held; without Ctrl the column's rebar editor opens.
#include "plugins/pellimor/caps/editor/open_cap_editor.h"

#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace pellimor {

namespace {

void OpenCapEditor(CZhuMao_ZuJian& cap) {
    if (cap.Owner() == nullptr) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    Form_ZhuMao form(&cap);
    editor->ShowDialog(&form);
}

void OpenColumnEditor(CZhuGouJian& column) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        if (column.HasCap()) column.cap.OpenEditor();
        return;
    }
    // The rebar editor: only over bars, and not in the formwork edition.
    if (!column.HasBars() || IsFormworkHost()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    Form_ZGangJin form(&column);
    editor->ShowDialog(&form);
}

} // namespace

void RegisterColumnEditors() {
    sys::EditorOpenerHook<CZhuMao_ZuJian>() = &OpenCapEditor;
    sys::EditorOpenerHook<CZhuGouJian>() = &OpenColumnEditor;
}

} // namespace pellimor
