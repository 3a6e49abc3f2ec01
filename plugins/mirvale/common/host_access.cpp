#include "plugins/mirvale/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace mirvale {

sys::Application* Host() {
    return sys::AppInstance();
}

bool IsFormworkEdition() {
    sys::Application* app = Host();
    return app != nullptr && (app->GetEditionTag() & 0xFF) == 'm';
}

} // namespace mirvale
