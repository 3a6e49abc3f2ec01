// Fuzz target: the reader of the foundation base model's stored record (ZrdBasicModelClass
// with its outline, raft slabs, sump pits and covers). A record that reads must save, read
// back and save again to the same bytes; a record that does not read must fail with the
// stream's error, leave the model as it was, and never allocate what a forged count claims.
// fuzz-link: korvath_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return 0;
    // Older versions save as version 5, and the slab and pit records settle their fields.
    fuzz::CheckRecordRoundTrip<korvath::ZrdBasicModelClass>("zrd_basic_model_class_record_fuzz", data, size,
                                                            fuzz::CompareFrom::kSecondSave);
    return 0;
}
