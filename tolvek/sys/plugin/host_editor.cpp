#include "tolvek/sys/plugin/host_editor.h"

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"

namespace sys {

Editor* OpenEditor() {
    Document* document = OpenDocument();
    return document != nullptr ? document->GetEditor() : nullptr;
}

} // namespace sys
