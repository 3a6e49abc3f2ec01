// A member class that the test module and the test program both know by the same name, so
// that the opener hook of each would be one symbol if the modules shared theirs.
#pragma once

namespace sys_plugin_test {

struct HookedMember {
    int opened = 0;
};

// Codes of the test module: hand the module's opener over (argument unused), and open a
// HookedMember* through the module's hook.
constexpr int kHandOpenerOver = 1003;
constexpr int kOpenHookedMember = 1004;

} // namespace sys_plugin_test
