// sys::RecordBlockWriter: fixed-width values of a record laid out one after another in a block
// on the stack and given to the writer's raw slot in one call, the counterpart of
// sys::RecordBlock. An entity whose record is a run of numbers writes it this way with one
// call through the interface, instead of one for every value; the bytes are the same as the
// value slots write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

template <std::size_t N> class RecordBlockWriter {
public:
    // The value's bytes after those put before, in the record's little-endian order (the
    // codecs require a little-endian machine). Throws "err" when the block has no room for
    // them, as a stream does that cannot take a value.
    template <typename T> void Put(T v) {
        static_assert(std::is_arithmetic_v<T>);
        if (sizeof(T) > N - size_) throw "err";
        std::memcpy(bytes_ + size_, &v, sizeof(T));
        size_ += sizeof(T);
    }
    // x, y (and z) as doubles, as the point slots write them.
    void PutPoint2d(const Point2d& p) {
        Put(p.x);
        Put(p.y);
    }
    void PutPoint3d(const Point3d& p) {
        Put(p.x);
        Put(p.y);
        Put(p.z);
    }

    std::size_t Size() const { return size_; }

    // The bytes put so far through the stream's raw slot in one call; the block is then
    // empty again.
    void WriteTo(WriteStream* stream) {
        if (size_ != 0) stream->Write(bytes_, static_cast<int>(size_));
        size_ = 0;
    }

private:
    static_assert(N > 0 && N <= 4096);
    std::uint8_t bytes_[N];
    std::size_t size_ = 0;
};

} // namespace sys
