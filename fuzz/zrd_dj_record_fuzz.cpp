// Fuzz target: the reader of the slope edge's stored record (ZrdDJ), every version it takes.
// The input is the record. A record that does not read must fail with the stream's error and
// leave the slope edge as it was. A record that reads must save and read back; from that first
// save on, saving again gives the same bytes (a version-0 record takes the current colour, and
// the colour word keeps only its low 24 bits).
// fuzz-link: nostrel_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/nostrel/raft/zrd_dj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<nostrel::ZrdDJ>("zrd_dj_record_fuzz", data, size,
                                               fuzz::CompareFrom::kSecondSave);
    return 0;
}
