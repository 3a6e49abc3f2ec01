// The property every stored-record fuzz target of a member checks: a record that reads
// saves, reads back and saves again to the same bytes; a record that does not read fails
// with the stream's error and leaves the member as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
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

// Where the first save may still change a record read from outside (a field the record does
// not store is dropped, an old record takes the current colour), the bytes are compared from
// the second save on.
enum class CompareFrom { kFirstSave, kSecondSave };

template <class Record>
void CheckRecordRoundTrip(const char* target, const std::uint8_t* data, std::size_t size,
                          CompareFrom from = CompareFrom::kFirstSave)
{
    Record record;
    const std::vector<std::uint8_t> before = SavedRecord(record);
    if (!LoadRecord(data, size, record)) {
        if (SavedRecord(record) != before) Fail(target, "a record that does not read changed the member");
        return;
    }
    std::vector<std::uint8_t> saved = SavedRecord(record);
    const int settlingSaves = from == CompareFrom::kSecondSave ? 1 : 0;
    for (int i = 0; i <= settlingSaves; ++i) {
        Record again;
        if (!LoadRecord(saved.data(), saved.size(), again)) Fail(target, "a saved record does not read back");
        std::vector<std::uint8_t> next = SavedRecord(again);
        if (i == settlingSaves && next != saved) Fail(target, "a saved record is saved back differently");
        saved = std::move(next);
    }
}

} // namespace fuzz
