/*
 * Answers from sys::AppInstance() at each call and keeps no pointer here.
 */
#include "plugins/haldric/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"

namespace haldric {

sys::Application* Host() {
    return sys::AppInstance();
}

} // namespace haldric
