// Fuzz target: the reader of a column detail's own fields, every version it takes. A record
// that reads must save, read back and save again to the same bytes; one that does not read,
// a newer one among them, must fail with the stream's "err" and nothing else.
// fuzz-link: pellimor_members
// fuzz-source: plugins/pellimor/library/column_detail_fields.cpp
//
// Input: the record bytes as the library file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/library/column_detail_fields.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

std::string Saved(const pellimor::ColumnDetailFields& fields) {
    sys::MemoryStream out;
    fields.Write(out);
    std::string bytes(out.Size(), '\0');
    out.Seek(0);
    out.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

bool Load(const void* data, std::size_t size, pellimor::ColumnDetailFields& fields) {
    sys::MemoryStream in(data, static_cast<std::uint32_t>(size));
    try {
        fields.Read(in);
    } catch (const char* what) {
        if (std::strcmp(what, "err") != 0) fuzz::Fail("column_detail_fields_fuzz", "a failure other than err");
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    pellimor::ColumnDetailFields fields;
    if (!Load(data, size, fields)) return 0;
    const std::string saved = Saved(fields);
    pellimor::ColumnDetailFields again;
    if (!Load(saved.data(), saved.size(), again)) fuzz::Fail("column_detail_fields_fuzz", "a saved record does not read back");
    if (Saved(again) != saved) fuzz::Fail("column_detail_fields_fuzz", "a saved record is saved back differently");
    return 0;
}
