// Fuzz target: the reader of the cage-type pile cap's stored record (ZrdPileCage with its cage parameters). The input is the record. A record
// that reads must save, read back and save again to the same bytes (an older version is
// saved as the current one, so the bytes are compared from the second save on); a record
// that does not read must fail with the stream's error, leave the entity as it was, and
// never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<korvath::ZrdPileCage>("zrd_pile_cage_record_fuzz", data, size, fuzz::CompareFrom::kSecondSave);
    return 0;
}
