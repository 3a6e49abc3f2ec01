// LoadLibraryW, FreeLibrary, GetProcAddress, GetModuleFileNameW, GetModuleHandleW on dlopen.
#include "platform/module/module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/kernel/error.h"
#include "platform/module/elf_image_check.h"
#include "platform/module/module_base.h"
#include "platform/module/module_check.h"
#include "platform/module/module_path.h"

using namespace platform::module_detail;

namespace {

// The modules LoadLibraryW opened: base address -> dlopen handle and references held.
struct OpenModule {
    void* handle = nullptr;
    // Counts the LoadLibraryW calls not yet matched by FreeLibrary; the entry is erased when this
    // reaches 0.
    unsigned references = 0;
};

// Built on first use, so a LoadLibraryW call from another file's static initialiser already finds
// a working mutex. The map below follows the same pattern.
std::mutex& OpenModulesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold OpenModulesMutex for as long as they use the map or an iterator into it. The key is
// also the HMODULE value, so a handle is looked up as it is.
std::map<const void*, OpenModule>& OpenModules() {
    static std::map<const void*, OpenModule> modules;
    return modules;
}

// The check of the file at a resolved path (see PlatformCheckModuleFile).
DWORD CheckModulePath(const std::string& path, const char* requiredExport) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO, and O_NOCTTY
    // keeps a terminal from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return ERROR_ACCESS_DENIED;
        if (errno == EISDIR) return ERROR_DIRECTORY;
        if (errno == EIO) return ERROR_READ_FAULT;
        return ERROR_MOD_NOT_FOUND;
    }
    const DWORD verdict = CheckElfFile(fd, requiredExport);
    ::close(fd);
    return verdict;
}

HMODULE ToHandle(const void* base) {
    return reinterpret_cast<HMODULE>(const_cast<void*>(base));
}

// The symbol named in the module based at base, when that module defines it itself.
void* OwnSymbol(void* handle, const void* base, LPCSTR name) {
    // A failed lookup leaves a loader message pending; GetProcAddress clears it once it is done
    // with the symbol.
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) return nullptr;
    // dlsym also searches the module's dependencies; GetProcAddress answers only its own.
    return ModuleBaseOf(symbol) == base ? symbol : nullptr;
}

} // namespace

extern "C" {

PLATFORM_API HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName) {
    if (lpLibFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto path = ResolveModulePath(lpLibFileName);
    if (!path) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (CheckModulePath(*path, nullptr) != ERROR_SUCCESS) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Always a path with a '/', so dlopen never searches for it.
    void* handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    const void* base = handle ? BaseOfDlHandle(handle) : nullptr;
    if (base == nullptr) {
        // Without a base there is no key to store the handle under, so its reference is given back
        // at once.
        if (handle != nullptr) dlclose(handle);
        dlerror(); // the loader's message is not wanted: GetLastError says it
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(OpenModulesMutex());
    // The first load creates the entry with 0 references and raises it to 1. A second load of the
    // same file has the same base and dlopen handle, so only the count changes, to 2. Each count
    // stands for one dlopen reference that FreeLibrary must return.
    OpenModule& open = OpenModules()[base];
    open.handle = handle;
    ++open.references;
    return ToHandle(base);
}

PLATFORM_API BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
    void* handle = nullptr;
    {
        std::lock_guard lock(OpenModulesMutex());
        auto& modules = OpenModules();
        const auto found = modules.find(hLibModule);
        if (found == modules.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Copied out before the erase, which invalidates the iterator. After two loads the first
        // call leaves 1 reference and the second erases the entry; both go on to dlclose, one for
        // each dlopen.
        handle = found->second.handle;
        if (--found->second.references == 0) modules.erase(found);
    }
    // Outside the lock: the module's static destructors may call back into the layer.
    dlclose(handle);
    return TRUE;
}

PLATFORM_API FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    if (hModule == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // An ordinal travels in the pointer's low 16 bits; modules here export by name only.
    if ((reinterpret_cast<ULONG_PTR>(lpProcName) >> 16) == 0) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* symbol = nullptr;
    // Tells a module missing from the map, which needs a borrowed handle, from one that is there
    // but lacks the symbol, which is already a final answer.
    bool opened = false;
    {
        std::lock_guard lock(OpenModulesMutex());
        const auto found = OpenModules().find(hModule);
        if (found != OpenModules().end()) {
            opened = true;
            // Looked up under the lock: FreeLibrary needs the same lock before it can drop the
            // last reference, so the handle stays open during dlsym.
            symbol = OwnSymbol(found->second.handle, hModule, lpProcName);
        }
    }
    if (!opened) {
        // A module the loader opened itself (the program, a dependency): borrow a handle.
        const void* base = hModule;
        void* handle = nullptr;
        if (base == ExecutableBase()) {
            // The null name gives the program's handle. Its lookups also reach the libraries
            // loaded with the program, and OwnSymbol drops what they define.
            handle = dlopen(nullptr, RTLD_NOW);
        } else {
            const std::string path = ModuleFilePath(base);
            if (path.empty()) {
                SetLastError(ERROR_MOD_NOT_FOUND);
                return nullptr;
            }
            // RTLD_NOLOAD answers null rather than loading the file when it is not resident, so a
            // lookup never brings a module in.
            handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        }
        if (handle == nullptr) {
            dlerror();
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        symbol = OwnSymbol(handle, base, lpProcName);
        dlclose(handle);
    }
    dlerror();
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

PLATFORM_API DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
    // A null buffer is accepted with size 0; that call ends below with ERROR_INSUFFICIENT_BUFFER
    // and the answer 0.
    if (lpFilename == nullptr && nSize != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = ModuleFilePath(hModule != nullptr ? hModule : ExecutableBase());
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    const std::wstring wide = Utf8ToWide(path);
    // Strictly less, to leave room for the NUL. A path of 10 characters fits when nSize is 11;
    // with nSize 10 it is cut to 9 characters and a NUL, and the answer is 10.
    if (wide.size() < nSize) {
        std::copy(wide.begin(), wide.end(), lpFilename);
        lpFilename[wide.size()] = 0;
        return static_cast<DWORD>(wide.size());
    }
    // nSize is unsigned, so nSize - 1 would wrap to a huge count for 0.
    if (nSize > 0) {
        std::copy_n(wide.begin(), nSize - 1, lpFilename);
        lpFilename[nSize - 1] = 0;
    }
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
}

PLATFORM_API HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName) {
    if (lpModuleName == nullptr) return ToHandle(ExecutableBase());
    const auto path = ResolveModulePath(lpModuleName);
    // Needs no CheckModulePath, since RTLD_NOLOAD maps nothing new.
    void* handle = path ? dlopen(path->c_str(), RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (handle == nullptr) {
        dlerror();
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Read while the borrowed reference still keeps the module loaded.
    const void* base = BaseOfDlHandle(handle);
    dlclose(handle); // RTLD_NOLOAD still counted a reference
    if (base == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return ToHandle(base);
}

PLATFORM_API DWORD WINAPI PlatformCheckModuleFile(LPCWSTR lpFileName, LPCSTR lpRequiredExport) {
    if (lpFileName == nullptr) return ERROR_INVALID_PARAMETER;
    // The verdict is the return value itself; unlike LoadLibraryW, this function does not fold
    // every failure into ERROR_MOD_NOT_FOUND.
    const auto path = ResolveModulePath(lpFileName);
    return path ? CheckModulePath(*path, lpRequiredExport) : ERROR_MOD_NOT_FOUND;
}
}
