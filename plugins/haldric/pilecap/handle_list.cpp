/*
 * Stores a list of handles behind its count and reads it back in the same order.
 */
#include "plugins/haldric/pilecap/handle_list.h"

#include <algorithm>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::size_t kMostHandles = 65535;

} // namespace

void WriteHandles(sys::WriteStream& s, const std::vector<std::uint64_t>& ids) {
    // The limit is applied before the cast to 16 bits; otherwise 65536 handles would be announced
    // as 0 and the reader would lose its place.
    const std::size_t count = std::min(ids.size(), kMostHandles);
    s.WriteUInt16(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) s.WriteUInt64(ids[i]);
}

std::vector<std::uint64_t> ReadHandles(sys::ReadStream& s) {
    const std::uint16_t count = s.ReadUInt16();
    std::vector<std::uint64_t> ids;
    for (std::uint16_t i = 0; i < count; ++i) ids.push_back(s.ReadUInt64());
    return ids;
}

} // namespace haldric
