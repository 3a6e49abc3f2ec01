// sys::RecordBlock: the next N bytes of a record, taken through the reader's raw slot in
// one call, and the fixed-width values in them. An entity whose record is a fixed run of
// numbers reads it this way with one call and one bounds check, instead of a call through
// the interface for every value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/stream/read_stream.h"

namespace sys {

template <std::size_t N> class RecordBlock {
public:
    // Throws "err" when fewer than N bytes remain, having consumed them, as the value
    // readers do.
    explicit RecordBlock(ReadStream* stream) {
        if (stream->Read(bytes_, static_cast<int>(N)) != static_cast<int>(N)) throw "err";
    }

    // The value at Offset, in the record's little-endian order (the codecs require a
    // little-endian machine); an offset whose value would not fit does not compile.
    template <typename T, std::size_t Offset> T At() const {
        static_assert(Offset + sizeof(T) <= N);
        T v;
        std::memcpy(&v, bytes_ + Offset, sizeof(T));
        return v;
    }
    template <std::size_t Offset> Point2d Point2dAt() const {
        return {At<double, Offset>(), At<double, Offset + 8>()};
    }
    template <std::size_t Offset> Point3d Point3dAt() const {
        return {At<double, Offset>(), At<double, Offset + 8>(), At<double, Offset + 16>()};
    }

private:
    static_assert(N > 0 && N <= 4096);
    std::uint8_t bytes_[N];
};

} // namespace sys
