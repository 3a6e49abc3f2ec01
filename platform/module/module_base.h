// Which loaded module holds an address: module handles are the modules' base addresses.
#pragma once

#include <string>

namespace platform::module_detail {

// The base address of the loaded module whose image holds address; null when none does.
const void* ModuleBaseOf(const void* address);
// The base address of the program's own module.
const void* ExecutableBase();
// The base address of the module behind a dlopen handle; null when it cannot be told.
const void* BaseOfDlHandle(void* handle);
// The file of the module based at base (the program's for the program); empty when no
// loaded module is based there.
std::string ModuleFilePath(const void* base);

} // namespace platform::module_detail
