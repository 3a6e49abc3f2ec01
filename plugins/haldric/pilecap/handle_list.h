// The handle lists of bar sets that the caps store: a 16-bit count, then one 64-bit handle
// each (at most 65535 are written).
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

void WriteHandles(sys::WriteStream& s, const std::vector<std::uint64_t>& ids);
std::vector<std::uint64_t> ReadHandles(sys::ReadStream& s);

} // namespace haldric
