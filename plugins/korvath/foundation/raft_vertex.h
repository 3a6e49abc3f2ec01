// RaftVertex: one vertex of a raft outline, with the bulge of the edge that leaves it and two
// values the module carries for others. Its stream form is always 25 bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct RaftVertex {
    double x = 0.0;
    double y = 0.0;
    // Of the edge to the next vertex; 0 is straight.
    float bulge = 0.0F;
    std::uint16_t valueA = 0;
    std::int16_t valueB = 0;

    bool Equals(const RaftVertex& other) const {
        return x == other.x && y == other.y && bulge == other.bulge && valueA == other.valueA &&
               valueB == other.valueB;
    }
    // Flags byte (the reader skips it), valueA, valueB, bulge, x, y.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
};

// A var-uint count, then the vertices.
void WriteRaftVertices(sys::WriteStream& stream, const std::vector<RaftVertex>& vertices);
// The list grows vertex by vertex as they are read: a stored count larger than the record
// ends in the stream's own error, never in one huge allocation.
void ReadRaftVertices(sys::ReadStream& stream, std::vector<RaftVertex>* vertices);

} // namespace korvath
