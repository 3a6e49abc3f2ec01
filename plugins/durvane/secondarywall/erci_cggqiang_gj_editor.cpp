#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace durvane {

// The form works on copies of the rows and openings; the editor shows it modally, and it
// writes the wall back in its own transaction only when the user saves.
void ErCiCGGQiangGj::OpenEditor() {
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr) return;
    Form_ErciQQG form(this);
    editor->ShowDialog(&form);
}

} // namespace durvane
