// A stand-in for the DWG exchange library, built by the tests as "Ravazudo.dll". Its
// "DWG file" is a plain list of records, each an int32 kind, an int32 size and the bytes:
// reading delivers the file's records to the callback as they stand, and writing stores
// the records it was given in the same form.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/project/dwg_library.h"

namespace {

// What the opaque pointer of the exported functions refers to. block is a copy of the data the
// instance was made from; pending collects the written records, already in file form, until
// EndWrite stores them.
struct Instance {
    std::vector<std::uint8_t> block;
    std::vector<std::uint8_t> pending;
};

// Counts over the library's whole loaded life and is never reset.
int g_deleted = 0;
// Kept outside the instance, so a test can still read it after DeleteHelper.
std::vector<std::uint8_t> g_lastBlock;

// Turns the UTF-16 path into UTF-8 for the file streams, with each backslash changed to a slash.
std::string Utf8(const char16_t* path) {
    std::string out;
    for (const char16_t* p = path; *p; ++p) {
        std::uint32_t c = *p;
        // Looking at p[1] is within bounds, as at worst it is the closing zero. A surrogate
        // without its partner is encoded alone, in three bytes.
        if (c >= 0xd800 && c < 0xdc00 && p[1] >= 0xdc00 && p[1] < 0xe000) {
            // For d83d de00: 0x3d << 10 is 0xf400, plus 0x200 and 0x10000 gives 0x1f600.
            c = 0x10000 + ((c - 0xd800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xdc00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c == '\\' ? '/' : c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            // U+5C42 becomes e5 b1 82.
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

// Reads low byte first whatever the machine's order, going down from the highest byte. The caller
// makes sure that four bytes are there.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void* CreateHelper(const void* data, std::uint32_t size) {
    if (data == nullptr || size == 0) return nullptr;
    auto* instance = new Instance; // owned by the caller until DeleteHelper
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    instance->block.assign(bytes, bytes + size);
    g_lastBlock = instance->block;
    return instance;
}

__attribute__((visibility("default"))) void DeleteHelper(void* instance) {
    delete static_cast<Instance*>(instance);
    ++g_deleted;
}

__attribute__((visibility("default"))) void OpenFile(void* instance, const char16_t* path, void* context,
                                                     DwgRecordCallback callback) {
    if (!instance || !path || !callback) return;
    std::ifstream in(Utf8(path), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    // at never passes the end, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 8) {
        const std::int32_t kind = Int32At(bytes, at);
        const std::int32_t size = Int32At(bytes, at + 4);
        at += 8;
        // The sign is tested first, since a negative size cast to unsigned would be huge. A record
        // that runs past the end stops the reading; those before it have been delivered.
        if (size < 0 || static_cast<std::size_t>(size) > bytes.size() - at) return;
        // The record points into the local buffer and is gone when OpenFile returns, so the
        // callback must copy what it keeps.
        callback(context, kind, bytes.data() + at, size);
        at += static_cast<std::size_t>(size);
    }
}

__attribute__((visibility("default"))) void BeginWrite(void* instance) {
    // EndWrite leaves the records in place, so without this the next file would begin with the
    // previous one's records.
    static_cast<Instance*>(instance)->pending.clear();
}

__attribute__((visibility("default"))) void Write(void* instance, std::int32_t kind, const void* record,
                                                  std::int32_t size) {
    auto& pending = static_cast<Instance*>(instance)->pending;
    PutInt32(pending, kind);
    PutInt32(pending, size);
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    // With size 0 only the header is stored and the record pointer is not used.
    if (size > 0) pending.insert(pending.end(), bytes, bytes + size);
}

__attribute__((visibility("default"))) void EndWrite(void* instance, const char16_t* path) {
    const auto& pending = static_cast<Instance*>(instance)->pending;
    std::ofstream out(Utf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pending.data()), static_cast<std::streamsize>(pending.size()));
}

// For the tests: the data block the last instance was made from, and how many were deleted.
__attribute__((visibility("default"))) const void* StandInLastBlock(std::uint32_t* size) {
    *size = static_cast<std::uint32_t>(g_lastBlock.size());
    // Valid until the next CreateHelper replaces the block.
    return g_lastBlock.data();
}

__attribute__((visibility("default"))) int StandInDeleteCount() {
    return g_deleted;
}
}
