// Fuzz target: the reader of the column pier's stored record (ZrdZD), every version it takes.
// The input is the record. A record that does not read must fail with the stream's error,
// leave the pier as it was, and never allocate what a forged count claims. A record that reads
// must save and read back; from that first save on, saving again gives the same bytes (the
// first save turns the stored axes into a rotation again, and an old record takes the current
// colour).
// fuzz-link: nostrel_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_zd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<nostrel::ZrdZD>("zrd_zd_record_fuzz", data, size,
                                               fuzz::CompareFrom::kSecondSave);
    return 0;
}
