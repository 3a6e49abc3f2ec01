// A stored record kept as the bytes it was read from and written back unchanged: what the
// module's placeholder classes hold, so that a project keeps members and bars whose own code
// is not part of the module yet.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

struct OpaqueRecord {
    std::vector<std::uint8_t> bytes;

    // Everything the stream still holds (a record is read from a stream of its own).
    void Read(sys::ReadStream& s);
    void Write(sys::WriteStream& s) const;
    // The uint64 after the version byte, where every wall bar record keeps its owner; 0 for a
    // shorter record.
    std::uint64_t OwnerAfterVersion() const;
    bool operator==(const OpaqueRecord&) const = default;
};

} // namespace durvane
