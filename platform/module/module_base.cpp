// Module base addresses from the dynamic loader (dladdr, dlinfo, the auxiliary vector).
#include "platform/module/module_base.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>

#include "platform/module/module_path.h"

namespace platform::module_detail {

const void* ModuleBaseOf(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

const void* ExecutableBase() {
    // The program headers lie in the program's first mapped segment.
    static const void* const base = ModuleBaseOf(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return base;
}

const void* BaseOfDlHandle(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
    // The dynamic section lies inside the module's image, unlike l_addr, which is only the
    // load bias.
    return ModuleBaseOf(map->l_ld);
}

std::string ModuleFilePath(const void* base) {
    if (base == nullptr) return {};
    if (base == ExecutableBase()) return ProgramPath();
    Dl_info info{};
    if (dladdr(base, &info) == 0 || info.dli_fbase != base || info.dli_fname == nullptr) return {};
    return info.dli_fname;
}

} // namespace platform::module_detail
