/*
 * Opens the wall's editor by handing the wall to OpenThroughHook.
 */
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace durvane {

void ErCiCGGQiangGj::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace durvane
