/*
 * Wraps the drawing's own record in a version byte for the template database; a drawing must be
 * attached before either call, since neither creates one.
 */
#include "plugins/pellimor/detail/data_base_da_yang.h"

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {

std::int32_t DataBase_DaYang::Read(sys::MemoryStream& stream) {
    if (drawing == nullptr) throw "err";
    const int version = ReadVersion(stream, kRecordVersion);
    // Has to be taken off the stream before the drawing reads its record.
    const std::int32_t legacy = version <= 2 ? stream.ReadInt32() : 0;
    drawing->Read(stream);
    return legacy;
}

void DataBase_DaYang::Write(sys::MemoryStream& stream) const {
    if (drawing == nullptr) throw "err";
    stream.WriteByte(kRecordVersion);
    drawing->Write(stream);
}

} // namespace pellimor
