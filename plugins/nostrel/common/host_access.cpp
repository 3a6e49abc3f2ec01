/*
 * Passes on the application instance, asking anew at each call.
 */
#include "plugins/nostrel/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"

namespace nostrel {

sys::Application* Host() {
    return sys::AppInstance();
}

} // namespace nostrel
