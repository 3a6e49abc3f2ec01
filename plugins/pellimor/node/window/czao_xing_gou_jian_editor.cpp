// The node's edit action (a double click): its section in the node detail editing form,
// shown modally through the document's editor.
#include "plugins/pellimor/node/window/czao_xing_gou_jian_editor.h"

#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/window/ji_dian_bian_ji.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace pellimor {

namespace {

void OpenNodeEditor(CZaoXingGouJian& node) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    JiDian_BianJi form(node);
    editor->ShowDialog(&form);
}

} // namespace

void RegisterNodeEditor() {
    sys::EditorOpenerHook<CZaoXingGouJian>() = &OpenNodeEditor;
}

} // namespace pellimor
