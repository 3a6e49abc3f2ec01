#include "plugins/haldric/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace haldric {

sys::Application* Host() {
    return sys::AppInstance();
}

void SetHostApplication(sys::Application* app) {
    if (sys::AppInstance() == nullptr) sys::SetAppInstance(app);
}

bool IsFormworkEdition() {
    sys::Application* app = Host();
    return app != nullptr && (app->GetEditionTag() & 0xFF) == 'm';
}

} // namespace haldric
