// Fuzz target: the reader of a roof-slab bottom-bar member's record (ZrdRoofDiJin) with its
// bar set, outline and faces. A record that reads must save, read back and save again to the
// same bytes; a record that does not read must fail with the stream's error and leave the
// member as it was.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdRoofDiJin>("roof_di_jin_record_fuzz", data, size);
    return 0;
}
