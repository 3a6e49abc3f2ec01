// Fuzz target: the reader of the column member's stored record (CZhuGouJian with its section
// record and section items), every version it takes. The input is the record. A record that
// does not read must fail with the reader's "err" and leave the column as it was; one that
// reads must save and read back, and from then on save to the same bytes. (A record older
// than version 12 keeps a column without colour, which the settings colour only once it is
// read back as the current version; so the bytes are compared from the second save on.)
// fuzz-link: pellimor_core
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace {

constexpr const char* kTarget = "column_record_fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    pellimor::CZhuGouJian column;
    const std::vector<std::uint8_t> before = fuzz::SavedRecord(column);
    if (!fuzz::LoadRecord(data, size, column)) {
        if (fuzz::SavedRecord(column) != before) fuzz::Fail(kTarget, "a record that does not read changed the column");
        return 0;
    }
    const std::vector<std::uint8_t> first = fuzz::SavedRecord(column);
    pellimor::CZhuGouJian second;
    if (!fuzz::LoadRecord(first.data(), first.size(), second)) fuzz::Fail(kTarget, "a saved column does not read back");
    const std::vector<std::uint8_t> again = fuzz::SavedRecord(second);
    pellimor::CZhuGouJian third;
    if (!fuzz::LoadRecord(again.data(), again.size(), third)) fuzz::Fail(kTarget, "a saved column does not read back");
    if (fuzz::SavedRecord(third) != again) fuzz::Fail(kTarget, "a saved column is saved back differently");
    return 0;
}
