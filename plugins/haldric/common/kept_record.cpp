#include "plugins/haldric/common/kept_record.h"

#include <cstddef>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr int kPiece = 4096;
// Records are far smaller; a stream that never ends is not read on for ever.
constexpr std::size_t kMaxRecord = std::size_t{64} << 20;

} // namespace

void KeptRecord::Read(sys::ReadStream& s) {
    bytes.clear();
    std::uint8_t piece[kPiece];
    for (;;) {
        const int n = s.Read(piece, kPiece);
        if (n <= 0) break;
        bytes.insert(bytes.end(), piece, piece + n);
        if (n < kPiece || bytes.size() > kMaxRecord) break;
    }
}

void KeptRecord::Write(sys::WriteStream& s) const {
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace haldric
