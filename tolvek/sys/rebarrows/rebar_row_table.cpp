// sys::RebarRowTable: the table record.
//
// | order | field     | encoding                                      |
// |-------|-----------|-----------------------------------------------|
// | 1     | version   | byte 0; the reader reads it and ignores it    |
// | 2     | name      | counted text in code page 936                 |
// | 3     | row count | var-uint                                      |
// | 4     | rows      | row records (rebar_row.cpp)                   |
#include "tolvek/sys/rebarrows/rebar_row_table.h"

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// Grade, diameter, count, name and vertex count take at least a byte each.
constexpr std::uint32_t kMinRowBytes = 5;

} // namespace

void RebarRowTable::Write(MemoryStream& stream) {
    stream.WriteByte(0);
    stream.WriteWString(name.c_str(), CP_GBK);
    stream.WriteVarUInt(static_cast<std::uint32_t>(rows.size()));
    for (const std::unique_ptr<RebarRow>& row : rows)
        row->Write(stream);
}

void RebarRowTable::Read(MemoryStream& stream) {
    Clear();
    stream.ReadByte();
    stream.ReadWString(name, CP_GBK);
    const std::uint32_t n = stream.ReadVarUInt();
    if (n > (stream.Size() - stream.Tell()) / kMinRowBytes) throw "err";
    for (std::uint32_t i = 0; i < n; ++i) {
        auto row = std::make_unique<RebarRow>();
        row->Read(stream);
        rows.push_back(std::move(row));
    }
}

} // namespace sys
