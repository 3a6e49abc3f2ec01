// Fuzz target: the reader of a floor's formwork file (".dt", magic "MBDT"). The input is the
// file; whatever reads must be written again and read back whole with the same calculation
// record, and from then on reading and writing must keep the same members and the same bytes
// (the first write may still normalise texts that did not decode cleanly).
// fuzz-link: sys_stream
// fuzz-source: host/quantity/formwork/floor_mold_data.cpp host/quantity/formwork/mold_data_file.cpp
//
// Input: a formwork file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

std::vector<std::uint8_t> Written(const FloorMoldData& data) {
    sys::MemoryStream out;
    EncodeMoldData(data, {}, out);
    return {out.Data(), out.Data() + out.Size()};
}

bool SameMembers(const FloorMoldData& a, const FloorMoldData& b) {
    if (a.members.size() != b.members.size()) return false;
    for (const auto& [id, entries] : a.members) {
        const FloorMoldData::EntryList* other = b.Find(id);
        if (!other || other->size() != entries.size()) return false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const MoldEntry& x = entries[i];
            const MoldEntry& y = (*other)[i];
            if (x.partition != y.partition || x.areaFormula != y.areaFormula || x.volumeFormula != y.volumeFormula)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    FloorMoldData read;
    DecodeMoldData(data, size, read);
    for (const auto& [id, entries] : read.members) {
        if (entries.empty()) fuzz::Fail("mold_data_fuzz", "a member without entries was put in the map");
        if (entries.size() > kMoldFileMaxEntries) fuzz::Fail("mold_data_fuzz", "more entries than a byte counts");
    }
    const std::vector<std::uint8_t> first = Written(read);
    FloorMoldData back;
    if (DecodeMoldData(first.data(), first.size(), back) != MoldFileStatus::kRead)
        fuzz::Fail("mold_data_fuzz", "a written file does not read back whole");
    if (back.members.size() != read.members.size()) fuzz::Fail("mold_data_fuzz", "a written file lost members");
    if (!(back.calculation == read.calculation))
        fuzz::Fail("mold_data_fuzz", "a written file reads back another calculation record");
    const std::vector<std::uint8_t> second = Written(back);
    FloorMoldData again;
    if (DecodeMoldData(second.data(), second.size(), again) != MoldFileStatus::kRead || !SameMembers(back, again))
        fuzz::Fail("mold_data_fuzz", "a rewritten file reads back different members");
    if (Written(again) != second) fuzz::Fail("mold_data_fuzz", "a rewritten file is written back differently");
    return 0;
}
