// The exports of the DWG exchange library "Ravazudo.dll", as the host binds them
// (host/project/dwg_library.h): CreateHelper, DeleteHelper, OpenFile, BeginWrite, Write,
// EndWrite, and the two reports a host may ask for after a read or a write. The reader
// programs lie in the folder "ravazudo" beside the library.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "dwgexchange/exchange_instance.h"

namespace {

using Callback = void (*)(void* context, std::int32_t kind, const void* record, std::int32_t size);

// The path as UTF-8, with the host's backslashes as slashes.
std::string Utf8Path(const char16_t* path) {
    std::string out;
    for (const char16_t* p = path; *p; ++p) {
        std::uint32_t c = *p;
        if (c >= 0xd800 && c < 0xdc00 && p[1] >= 0xdc00 && p[1] < 0xe000) {
            c = 0x10000 + ((c - 0xd800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xdc00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c == '\\' ? '/' : c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// UTF-8 as UTF-16 into the buffer, cut to its capacity and ended with a NUL.
void CopyUtf16(const std::string& text, char16_t* buffer, std::int32_t capacity) {
    if (!buffer || capacity <= 0) return;
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t c = b;
        int more = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
        if (more) c = b & (0x3f >> more);
        ++i;
        for (; more > 0 && i < text.size(); --more, ++i)
            c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
        if (c > 0xffff) {
            out += static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    const std::size_t n = std::min<std::size_t>(out.size(), static_cast<std::size_t>(capacity - 1));
    out.copy(buffer, n);
    buffer[n] = u'\0';
}

std::string LibraryFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&LibraryFolder), &info) == 0 || !info.dli_fname) return ".";
    const std::string file = info.dli_fname;
    const std::size_t cut = file.find_last_of('/');
    return cut == std::string::npos ? "." : file.substr(0, cut);
}

exchange::ExchangeInstance* Instance(void* instance) {
    return static_cast<exchange::ExchangeInstance*>(instance);
}

} // namespace

#define EXCHANGE_EXPORT extern "C" __attribute__((visibility("default")))

EXCHANGE_EXPORT void* CreateHelper(const void* data, std::uint32_t size) {
    exchange::ReaderSetup setup;
    const std::string folder = LibraryFolder() + "/ravazudo/";
    setup.dwgScript = folder + "read_dwg.mjs";
    setup.dxfReader = folder + "ravazudo-dxf";
    // Owned by the host until DeleteHelper.
    return exchange::ExchangeInstance::Create(data, size, std::move(setup)).release();
}

EXCHANGE_EXPORT void DeleteHelper(void* instance) {
    std::unique_ptr<exchange::ExchangeInstance> owned(Instance(instance));
}

EXCHANGE_EXPORT void OpenFile(void* instance, const char16_t* path, void* context, Callback callback) {
    if (!instance || !path || !callback) return;
    Instance(instance)->Read(Utf8Path(path), [&](std::int32_t kind, const std::string& record) {
        callback(context, kind, record.data(), static_cast<std::int32_t>(record.size()));
    });
}

EXCHANGE_EXPORT void BeginWrite(void* instance) {
    if (instance) Instance(instance)->BeginWrite();
}

EXCHANGE_EXPORT void Write(void* instance, std::int32_t kind, const void* record, std::int32_t size) {
    if (instance && record) Instance(instance)->Write(kind, record, size);
}

EXCHANGE_EXPORT void EndWrite(void* instance, const char16_t* path) {
    if (instance && path) Instance(instance)->EndWrite(Utf8Path(path));
}

// What the last OpenFile came to (0 read whole, 1 read with kinds left out, 2 nothing read),
// with its text: the summary or the reason.
EXCHANGE_EXPORT std::int32_t ReadReport(void* instance, char16_t* text, std::int32_t capacity) {
    if (!instance) return 2;
    CopyUtf16(Instance(instance)->ReadText(), text, capacity);
    return static_cast<std::int32_t>(Instance(instance)->ReadOutcome());
}

// What the last EndWrite came to (0 written, 2 not written), with the reason.
EXCHANGE_EXPORT std::int32_t WriteReport(void* instance, char16_t* text, std::int32_t capacity) {
    if (!instance) return 2;
    CopyUtf16(Instance(instance)->WriteText(), text, capacity);
    return static_cast<std::int32_t>(Instance(instance)->WriteOutcome());
}
