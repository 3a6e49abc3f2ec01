// The ".dt" file of one floor's formwork formulas (magic "MBDT"): encoding a FloorMoldData
// into the file's bytes and decoding them back. The layout is at the top of
// mold_data_file.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"

namespace sys {
class MemoryStream;
}

// The file's counts are single bytes: a member writes at most this many entries, and only
// entries whose partition fits in a byte.
inline constexpr std::size_t kMoldFileMaxEntries = 255;
inline constexpr int kMoldFileMaxPartition = 255;

// Writes the whole file into `out` (which should be empty): every member of the map for
// which `keep` answers true (all of them with an empty function), in ascending id order, and
// the number of records actually written in the header; then the calculation record whole
// (members erased since included: that they went is what it tells), unless it is empty.
void EncodeMoldData(const FloorMoldData& data, const std::function<bool(std::uint64_t)>& keep,
                    sys::MemoryStream& out);

enum class MoldFileStatus {
    kRead,      // the whole file was read
    kNotMold,   // shorter than the magic or another magic: nothing read
    kTruncated, // ended inside a record or before the count's last: the records before it were kept
                // (a damaged calculation record: every member record, and no calculation)
};

// Replaces the members of `data` and its calculation record by the file's content. A member
// id met twice keeps its first list; a member recorded with no entries is not put in the
// map; a file without a calculation record leaves it empty. Never throws.
MoldFileStatus DecodeMoldData(const std::uint8_t* bytes, std::size_t size, FloorMoldData& data);
