// sys::MemoryStream::ToBase64: the stream's bytes as Base64 text.
#include <cstdint>

#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

// The standard alphabet of RFC 4648, the last group filled up with "=", no line breaks.
void MemoryStream::ToBase64(std::string& out) const {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::uint8_t* p = Data();
    const std::uint32_t n = Size();
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8. The cast
    // comes before the + 2 so that, where size_t is 64 bits, a count near 4 GiB does not wrap.
    out.reserve(out.size() + (static_cast<std::size_t>(n) + 2) / 3 * 4);
    std::uint32_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // The first byte goes highest, so the text keeps the stream's order: 4D 61 6E splits into
        // 19, 22, 5, 46, "TWFu".
        const std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8) | p[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    if (n - i == 1) {
        // The missing low bits stay zero: 4D alone gives 19, 16, "TQ==".
        const std::uint32_t v = std::uint32_t{p[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.append("==");
    } else if (n - i == 2) {
        // Sixteen bits need three characters, the last with two zero bits: 4D 61 gives "TWE=".
        const std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
}

} // namespace sys
