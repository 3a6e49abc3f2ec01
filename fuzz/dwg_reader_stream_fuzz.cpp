// Fuzz target: the stream by which a reader process of the DWG exchange library hands over a
// drawing (dwgexchange/reader_stream.h). A stream the parser takes is drawn out into the
// host's import records, each of which must hold its kind's layout within its size.
// fuzz-link: dwgexchange_core
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "dwgexchange/byte_reader.h"
#include "dwgexchange/reader_stream.h"
#include "dwgexchange/record_delivery.h"
#include "fuzz/fuzz_support.h"

namespace {

// The record's bytes hold the head and the kind's fields, with its counts within them.
bool HoldsItsLayout(std::int32_t kind, const std::string& record) {
    exchange::ByteReader in(record.data(), record.size());
    in.U32();
    in.Bytes(in.U8());
    switch (kind) {
    case 1:
        in.Bytes(32);
        break;
    case 2: {
        in.U8();
        in.F64();
        const std::int32_t count = in.I32();
        if (count < 0) return false;
        in.Bytes(static_cast<std::size_t>(count) * 24);
        break;
    }
    case 3:
    case 4: {
        const std::int32_t n = in.I32();
        if (n < 0) return false;
        in.Bytes(static_cast<std::size_t>(n));
        in.Bytes(41);
        break;
    }
    case 5:
        in.Bytes(24);
        break;
    case 6:
        in.Bytes(40);
        break;
    default:
        return false;
    }
    return in.AtEnd();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const exchange::StreamResult parsed = exchange::ParseReaderStream(data, size);
    if (!parsed.ok) {
        if (parsed.error.empty()) fuzz::Fail("dwg_reader_stream_fuzz", "a refused stream without a reason");
        return 0;
    }
    exchange::DeliveryLimits limits;
    limits.maxRecords = 20000;
    const exchange::Delivery delivery = exchange::DeliverRecords(
        parsed.drawing,
        [](std::int32_t kind, const std::string& record) {
            if (!HoldsItsLayout(kind, record))
                fuzz::Fail("dwg_reader_stream_fuzz", "a record that breaks its layout");
        },
        limits);
    if (!delivery.ok && delivery.records != 0)
        fuzz::Fail("dwg_reader_stream_fuzz", "records sent by a failed read");
    return 0;
}
