// The property every stored-record fuzz target of a member checks: a record that reads
// saves, reads back and saves again to the same bytes; a record that does not read fails
// with the stream's error and leaves the member as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/stream/file_stream.h"

namespace fuzz {

template <class Record> std::vector<std::uint8_t> SavedRecord(const Record& record)
{
    sys::FileStream s;
    record.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// False when the record does not read.
template <class Record> bool LoadRecord(const std::uint8_t* data, std::size_t size, Record& record)
{
    sys::FileStream s;
    s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        record.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

template <class Record> void CheckRecordRoundTrip(const char* target, const std::uint8_t* data, std::size_t size)
{
    Record record;
    const std::vector<std::uint8_t> before = SavedRecord(record);
    if (!LoadRecord(data, size, record)) {
        if (SavedRecord(record) != before) Fail(target, "a record that does not read changed the member");
        return;
    }
    const std::vector<std::uint8_t> first = SavedRecord(record);
    Record again;
    if (!LoadRecord(first.data(), first.size(), again)) Fail(target, "a saved record does not read back");
    if (SavedRecord(again) != first) Fail(target, "a saved record is saved back differently");
}

} // namespace fuzz
