// A stored record kept as the bytes it was read from and written back unchanged: what the
// module's placeholder classes hold, so that a project keeps the members whose own code is
// not part of the module yet.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

struct KeptRecord {
    std::vector<std::uint8_t> bytes;

    // Everything the stream still holds (the model file gives each record a stream of its own).
    void Read(sys::ReadStream& s);
    void Write(sys::WriteStream& s) const;
    bool operator==(const KeptRecord&) const = default;
};

} // namespace haldric
