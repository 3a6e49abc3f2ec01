// Fuzz target: the reader of the column member's stored record (CZhuGouJian with its section
// record and section items), every version it takes. The input is the record. A record that
// does not read must fail with the reader's "err" and leave the column as it was; one that
// reads must save and read back, and from then on save to the same bytes. (A record older
// than version 12 keeps a column without colour, which the settings colour only once it is
// read back as the current version; so the bytes are compared from the second save on.)
// fuzz-link: pellimor_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<pellimor::CZhuGouJian>("column_record_fuzz", data, size, fuzz::CompareFrom::kSecondSave);
    return 0;
}
