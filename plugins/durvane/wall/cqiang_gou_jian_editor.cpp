// The wall's double click.
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/entry/wall_registration.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace durvane {

// A wall without bars has nothing to edit, and the formwork edition edits no bars.
void CQiangGouJian::OpenEditor() {
    if (horizontalBars.empty() && verticalBars.empty()) return;
    if (IsFormworkEdition()) return;
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr) return;
    Form_QGangJin form(this);
    editor->ShowDialog(&form);
}

} // namespace durvane
