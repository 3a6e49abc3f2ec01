/*
 * Stores zones as a list of distinct zones followed by one index per zone, so a repeated zone
 * costs an index instead of a full record. A zero after the distinct zones means that there were
 * no repeats and that list is the result. The reader fills local lists and replaces the caller's
 * at the end, so an exception on the way leaves it unchanged.
 */
#include "plugins/korvath/beam/stirrup_zone_dictionary.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void WriteStirrupZones(sys::WriteStream& stream, const std::vector<StirrupZone>& zones)
{
    std::vector<StirrupZone> distinct;
    std::vector<std::uint32_t> indices;
    indices.reserve(zones.size());
    for (const StirrupZone& zone : zones) {
        const auto found = std::find(distinct.begin(), distinct.end(), zone);
        // For a new zone this is the size before the push, its future place. Zones A, B, A give
        // the indices 0, 1, 0, and the stream holds 2, A, B, 3, 0, 1, 0.
        indices.push_back(static_cast<std::uint32_t>(found - distinct.begin()));
        if (found == distinct.end()) distinct.push_back(zone);
    }
    stream.WriteVarUInt(static_cast<std::uint32_t>(distinct.size()));
    if (distinct.empty()) return;
    for (const StirrupZone& zone : distinct) zone.Write(stream);
    if (distinct.size() == zones.size()) {
        stream.WriteVarUInt(0);
        return;
    }
    stream.WriteVarUInt(static_cast<std::uint32_t>(zones.size()));
    for (std::uint32_t index : indices) stream.WriteVarUInt(index);
}

void ReadStirrupZones(sys::ReadStream& stream, int version, std::vector<StirrupZone>& zones)
{
    // The counts come from the file: the lists grow entry by entry as the data is really
    // there, so a forged count ends in the stream's "err" instead of a huge allocation.
    const std::uint32_t distinctCount = stream.ReadVarUInt();
    std::vector<StirrupZone> distinct;
    for (std::uint32_t i = 0; i < distinctCount; ++i) {
        StirrupZone zone;
        zone.Read(stream, version);
        distinct.push_back(zone);
    }
    if (distinctCount == 0) {
        zones.clear();
        return;
    }
    const std::uint32_t count = stream.ReadVarUInt();
    if (count == 0) {
        zones = std::move(distinct);
        return;
    }
    std::vector<StirrupZone> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t index = stream.ReadVarUInt();
        if (index >= distinct.size()) throw std::out_of_range("stirrup zone index past the distinct zones");
        result.push_back(distinct[index]);
    }
    zones = std::move(result);
}

} // namespace korvath
