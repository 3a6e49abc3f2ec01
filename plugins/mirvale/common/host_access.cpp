/*
 * Returns the application instance, asked for anew on each call.
 */
#include "plugins/mirvale/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"

namespace mirvale {

sys::Application* Host() {
    return sys::AppInstance();
}

} // namespace mirvale
