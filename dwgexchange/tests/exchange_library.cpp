/*
 * Drives the exchange library through its exported C functions, looked up by name in the loaded
 * module, and turns its UTF-16 texts and packed records into plain values. A read passes a Read
 * object as the callback's context; Collect decodes the records into it while OpenFile runs, and
 * the report is fetched afterwards from the same instance. A write goes through BeginWrite, Write
 * for each record, EndWrite and then WriteReport. Without an instance both return an outcome of
 * -1.
 */
#include "dwgexchange/tests/exchange_library.h"

#include <dlfcn.h>

#include "dwgexchange/byte_reader.h"

namespace exchange::test {
namespace {

using Callback = void (*)(void*, std::int32_t, const void*, std::int32_t);
using Create = void* (*)(const void*, std::uint32_t);
using Delete = void (*)(void*);
using Open = void (*)(void*, const char16_t*, void*, Callback);
using Begin = void (*)(void*);
using WriteOne = void (*)(void*, std::int32_t, const void*, std::int32_t);
using End = void (*)(void*, const char16_t*);
using Report = std::int32_t (*)(void*, char16_t*, std::int32_t);

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. "梁" is
// E6 A2 81: E6 leaves 6, A2 makes it 0x1A2 and 81 makes it 0x6881. A sequence cut off by the end
// of the text stops there instead of reading past it.
std::u16string Utf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t c = b;
        int more = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
        if (more) c = b & (0x3f >> more);
        ++i;
        for (; more > 0 && i < s.size(); --more, ++i)
            c = c << 6 | (static_cast<unsigned char>(s[i]) & 0x3f);
        out += static_cast<char16_t>(c);
    }
    return out;
}

std::string Utf8(const char16_t* s) {
    std::string out;
    for (; *s; ++s) {
        const std::uint32_t c = *s;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// The context is the Read that ReadFile handed to OpenFile, so the cast must match what is passed
// there.
void Collect(void* context, std::int32_t kind, const void* record, std::int32_t size) {
    static_cast<Read*>(context)->records.push_back(DecodeRecord(kind, record, size));
}

} // namespace

// An early return leaves decoded false but keeps the fields read so far, so a test can still name
// the kind of a record that does not fit.
Record DecodeRecord(std::int32_t kind, const void* data, std::int32_t size) {
    Record r;
    r.kind = kind;
    ByteReader in(data, static_cast<std::size_t>(size));
    r.colour = in.U32();
    r.layer = in.Bytes(in.U8());
    const auto numbers = [&](int n) {
        for (int i = 0; i < n; ++i)
            r.numbers.push_back(in.F64());
    };
    switch (kind) {
    case 1:
        numbers(4);
        break;
    case 2: {
        r.flag = in.U8();
        numbers(1);
        const std::int32_t count = in.I32();
        // A vertex is three doubles, 24 bytes, so 72 remaining bytes allow at most 3 vertices. The
        // negative test must come before the cast to an unsigned type, and dividing avoids a
        // product that could overflow. A false count is refused before the loop runs on it.
        if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 24) return r;
        numbers(3 * count);
        break;
    }
    case 3:
    case 4: {
        const std::int32_t n = in.I32();
        if (n < 0) return r;
        r.text = in.Bytes(static_cast<std::size_t>(n));
        r.flag = in.U8();
        numbers(5);
        break;
    }
    case 5:
        numbers(3);
        break;
    case 6:
        numbers(5);
        break;
    default:
        return r;
    }
    // Bytes left over after the last field also mean that the layout does not match.
    r.decoded = in.AtEnd();
    return r;
}

ExchangeLibrary::ExchangeLibrary() {
    // RTLD_NOW makes a library with unresolved functions fail here and not in the middle of a
    // test. On failure both pointers stay null and Ready() is false.
    module_ = ::dlopen(DWGEXCHANGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!module_) return;
    // The program's data block as the host hands it over (the entry of its resource).
    const std::string block =
        "Quarnel3D DWG exchange data\nformat 1\ntext style Default vodaduv.shx hztxt.shx\n";
    if (auto create = reinterpret_cast<Create>(::dlsym(module_, "CreateHelper")))
        instance_ = create(block.data(), static_cast<std::uint32_t>(block.size()));
}

ExchangeLibrary::~ExchangeLibrary() {
    // The instance goes first, because the code that deletes it lives in the module about to be
    // unloaded.
    if (instance_) reinterpret_cast<Delete>(::dlsym(module_, "DeleteHelper"))(instance_);
    if (module_) ::dlclose(module_);
}

Read ExchangeLibrary::ReadFile(const std::string& path) {
    Read read;
    if (!instance_) return read;
    const std::u16string wide = Utf16(path);
    reinterpret_cast<Open>(::dlsym(module_, "OpenFile"))(instance_, wide.c_str(), &read, &Collect);
    char16_t text[1024];
    // The size is given in 16-bit units, not bytes, and matches the buffer above.
    read.outcome = reinterpret_cast<Report>(::dlsym(module_, "ReadReport"))(instance_, text, 1024);
    read.report = Utf8(text);
    return read;
}

// Without an instance the report is left as the caller passed it.
std::int32_t ExchangeLibrary::WriteFile(const std::vector<std::pair<std::int32_t, std::string>>& records,
                                        const std::string& path, std::string& report) {
    if (!instance_) return -1;
    reinterpret_cast<Begin>(::dlsym(module_, "BeginWrite"))(instance_);
    const auto write = reinterpret_cast<WriteOne>(::dlsym(module_, "Write"));
    for (const auto& [kind, bytes] : records)
        write(instance_, kind, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    const std::u16string wide = Utf16(path);
    reinterpret_cast<End>(::dlsym(module_, "EndWrite"))(instance_, wide.c_str());
    char16_t text[1024];
    const std::int32_t outcome =
        reinterpret_cast<Report>(::dlsym(module_, "WriteReport"))(instance_, text, 1024);
    report = Utf8(text);
    return outcome;
}

} // namespace exchange::test
