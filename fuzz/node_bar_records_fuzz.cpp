// Fuzz target: the readers of a shaped node's two bar records, the longitudinal bar
// (CZaoXing_SpJin) and the stirrup (CZaoXing_GuJin), every version they take. The first
// input byte chooses the reader (even: the bar, odd: the stirrup), the rest is the record.
// A record that reads must save, read back and save again to the same bytes (from the
// second save on: older records settle in the first); one that does not read must fail
// with "err" and leave the bar as it was.
// fuzz-link: pellimor_members
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/node/node_bar_records.h"

namespace {

// The bar's fields are taken over only from a record read whole.
template <class Record> struct Bar {
    Record fields;

    void Read(sys::ReadStream* stream) {
        Record read = fields;
        read.Read(*stream);
        fields = std::move(read);
    }
    void Write(sys::WriteStream* stream) const { fields.Write(*stream); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    const char* const name = "node_bar_records_fuzz";
    if (data[0] % 2 == 0)
        fuzz::CheckRecordRoundTrip<Bar<pellimor::NodeBarRecord>>(name, data + 1, size - 1,
                                                                 fuzz::CompareFrom::kSecondSave);
    else
        fuzz::CheckRecordRoundTrip<Bar<pellimor::NodeStirrupRecord>>(name, data + 1, size - 1,
                                                                     fuzz::CompareFrom::kSecondSave);
    return 0;
}
