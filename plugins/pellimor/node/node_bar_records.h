// The stored records of a shaped node's bars, version 3: the longitudinal bar
// (CZaoXing_SpJin: runs along the path, end extensions and stock pieces) and the stirrup
// (CZaoXing_GuJin: legs and placement groups). The bar entities read into these and take
// the fields over only when the whole record was read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

struct NodeBarRun {
    int elevation = 0;
    std::vector<sys::PolyVertex> vertices;
};

struct NodeBarRecord {
    static constexpr int kVersion = 3;

    std::uint64_t ownerId = 0;
    std::wstring label;
    std::uint8_t grade = 0;
    std::uint8_t diameter = 0;
    std::vector<NodeBarRun> runs;
    std::int32_t startExtension = 0;
    std::int32_t endExtension = 0;
    std::vector<std::uint32_t> pieces;
    int readVersion = kVersion;

    // "err" for a newer version or data cut short. Version 2 ends after the runs (its
    // pieces are to be worked out anew by the caller), versions 0 and 1 as well, with no
    // extensions and no pieces.
    void Read(sys::ReadStream& stream);
    void Write(sys::WriteStream& stream) const;
};

// A placement group of a stirrup: copies along piece `placement` (−1 and −2: at a position
// and direction of their own).
struct NodeStirrupGroup {
    std::int32_t placement = 0;
    sys::Point2d position;
    sys::Point2d direction;
    std::int32_t spacing = 0;
    std::int32_t count = 0;
    std::int32_t startOffset = 0;
    std::vector<sys::PolyVertex> path;
    bool drawnPath = false;
};

struct NodeStirrupRecord {
    static constexpr int kVersion = 3;

    std::uint64_t ownerId = 0;
    std::wstring label;
    std::uint8_t kind = 0;
    std::uint8_t grade = 0;
    std::uint8_t diameter = 0;
    std::uint8_t startHook = 0;
    std::uint8_t endHook = 0;
    std::vector<std::uint32_t> legs;
    std::vector<NodeStirrupGroup> groups;

    // "err" for a newer version or data cut short; before version 3 no group has a drawn
    // path.
    void Read(sys::ReadStream& stream);
    void Write(sys::WriteStream& stream) const;
};

} // namespace pellimor
