// Fuzz target: the readers of the two cover-bar entities (ZrdCoverRebarNew and the earlier
// ZrdCoverRebar), which share one record layout but for the stored length. The input is
// read as each: a record that reads must save, read back and save again to the same bytes;
// one that does not read must fail with the stream's error and leave the entity as it was.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdCoverRebarNew>("cover_rebar_record_fuzz", data, size);
    fuzz::CheckRecordRoundTrip<korvath::ZrdCoverRebar>("cover_rebar_record_fuzz", data, size);
    return 0;
}
