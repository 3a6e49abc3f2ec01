#include "host/print/open_document.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/document_a.h"

namespace host::print {

sys::DocumentA* OpenDocument() {
    sys::Application* app = sys::AppInstance();
    return app ? dynamic_cast<sys::DocumentA*>(app->GetDocument()) : nullptr;
}

} // namespace host::print
