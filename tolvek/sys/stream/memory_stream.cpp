// sys::MemoryStream: buffer management, raw bytes and the value codecs.
//
// Encodings written and read here (all numbers little-endian):
//
// | value          | bytes | layout                                                              |
// |----------------|-------|---------------------------------------------------------------------|
// | byte           | 1     | the low 8 bits of the int                                           |
// | int16 / uint16 | 2     | two's complement, the low 16 bits                                   |
// | int32 / uint32 | 4     | two's complement                                                    |
// | int64 / uint64 | 8     | two's complement                                                    |
// | float / double | 4 / 8 | IEEE 754, bit for bit                                               |
// | var-uint       | 1-5   | 7-bit groups, least significant first; bit 7 set on all but the last |
// | var-int        | 1-5   | head: bit 7 sign, bits 4-6 k (0-4 bytes follow), bits 0-3 low 4 bits |
// |                |       | of the magnitude; then magnitude >> 4 in k bytes, low byte first     |
// | counted block  | 1+c   | var-uint c, then c bytes; an empty block is the single byte 00      |
// | string         | 1+c   | a counted block of the text's bytes, without the terminating NUL     |
// | wide string    | 1+c   | a counted block of the text converted to a code page (UTF-8 for    |
// |                |       | stored records), without a terminating NUL                          |
#include "tolvek/sys/stream/memory_stream.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>

#include "platform/kernel/codepage.h"

namespace sys {

static_assert(std::endian::native == std::endian::little, "the codecs copy values in machine order");

namespace {
constexpr std::uint32_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kMinCapacity = 256;

// The UTF-8 bytes of the units into out, which has room for `room` bytes: their count, or
// -1 when they do not fit or a unit is no Unicode scalar value (a surrogate, or beyond
// U+10FFFF), which the code page converter is left to deal with.
int EncodeUtf8(const wchar_t* text, int n, std::uint8_t* out, std::uint32_t room) {
    std::uint32_t k = 0;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<std::uint32_t>(text[i]);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
        if (c < 0x80) {
            if (room - k < 1) return -1;
            out[k++] = static_cast<std::uint8_t>(c);
        } else if (c < 0x800) {
            if (room - k < 2) return -1;
            out[k++] = static_cast<std::uint8_t>(0xC0 | (c >> 6));
            out[k++] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            if (room - k < 3) return -1;
            out[k++] = static_cast<std::uint8_t>(0xE0 | (c >> 12));
            out[k++] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
            out[k++] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
        } else {
            if (room - k < 4) return -1;
            out[k++] = static_cast<std::uint8_t>(0xF0 | (c >> 18));
            out[k++] = static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F));
            out[k++] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
            out[k++] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
        }
    }
    return static_cast<int>(k);
}

// The units of n well-formed UTF-8 bytes into out (room for n units), with the position of
// the first NUL among them in `nul` (-1 for none), or -1 at the first ill-formed sequence, whose replacement the code page converter is left to make. The
// well-formed sequences are those of the Unicode standard's table 3-7: the lead byte fixes
// the length and the range of the second byte, which excludes overlong forms, surrogates
// and values beyond U+10FFFF; later bytes are 80..BF.
int DecodeUtf8(const std::uint8_t* s, std::uint32_t n, wchar_t* out, int& nul) {
    std::uint32_t i = 0;
    int k = 0;
    nul = -1;
    while (i < n) {
        const std::uint32_t b0 = s[i];
        if (b0 < 0x80) {
            if (b0 == 0 && nul < 0) nul = k;
            out[k++] = static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        std::uint32_t need = 0, lo = 0x80, hi = 0xBF, cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            cp = b0 & 0x0F;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            cp = b0 & 0x07;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            return -1;
        }
        if (need > n - i - 1) return -1;
        for (std::uint32_t j = 1; j <= need; ++j) {
            const std::uint32_t b = s[i + j];
            if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) return -1;
            cp = (cp << 6) | (b & 0x3F);
        }
        out[k++] = static_cast<wchar_t>(cp);
        i += need + 1;
    }
    return k;
}

// The code pages whose bytes 00..7F are ASCII and stand each for one unit alone.
bool IsAsciiCompatible(UINT codePage) {
    return codePage == CP_UTF8 || codePage == CP_GBK || codePage == CP_ACP || codePage == CP_OEMCP;
}

// No byte with the high bit set, eight at a time.
bool IsAscii(const std::uint8_t* p, std::uint32_t n) {
    std::uint32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        if ((word & 0x8080808080808080ull) != 0) return false;
    }
    for (; i < n; ++i)
        if (p[i] & 0x80) return false;
    return true;
}
} // namespace

// ---------------------------------------------------------------------------------------
// Construction and buffer management

namespace {

constexpr std::align_val_t kBufferAlignment{64};

std::uint8_t* NewBuffer(std::uint32_t n) {
    return static_cast<std::uint8_t*>(::operator new[](n, kBufferAlignment));
}

void FreeBuffer(std::uint8_t* bytes) noexcept {
    ::operator delete[](bytes, kBufferAlignment);
}

} // namespace

void MemoryStream::BufferDeleter::operator()(std::uint8_t* bytes) const noexcept {
    FreeBuffer(bytes);
}

MemoryStream::Buffer MemoryStream::TryNewBuffer(std::uint32_t n) noexcept {
    return Buffer(static_cast<std::uint8_t*>(::operator new[](n, kBufferAlignment, std::nothrow)));
}

MemoryStream::MemoryStream() = default;

MemoryStream::MemoryStream(std::uint32_t capacity) {
    if (capacity != 0) {
        buffer_ = NewBuffer(capacity);
        capacity_ = capacity;
    }
}

MemoryStream::MemoryStream(const void* bytes, std::uint32_t n)
    : buffer_(static_cast<std::uint8_t*>(const_cast<void*>(bytes))), capacity_(bytes ? n : 0),
      size_(bytes ? n : 0), owned_(false), writable_(false) {}

MemoryStream::~MemoryStream() {
    if (owned_) FreeBuffer(buffer_);
    buffer_ = nullptr;
    capacity_ = size_ = position_ = 0;
}

void MemoryStream::FreeOwnedBuffer() noexcept {
    FreeBuffer(buffer_);
    buffer_ = nullptr;
    capacity_ = size_ = position_ = 0;
}

void MemoryStream::Adopt(Buffer data, std::uint32_t capacity, std::uint32_t size, bool writable) {
    if (owned_) FreeBuffer(buffer_);
    buffer_ = data.release();
    capacity_ = buffer_ ? capacity : 0;
    size_ = std::min(size, capacity_);
    position_ = 0;
    owned_ = true;
    writable_ = writable;
}

void MemoryStream::Seek(std::uint32_t p) {
    if (p > size_) throw "Write";
    position_ = p;
}

void MemoryStream::Clear() {
    if (!writable_) throw "Write";
    size_ = position_ = 0;
}

void MemoryStream::Truncate(std::uint32_t size) {
    if (!writable_) throw "Write";
    size_ = std::min(size_, size);
    position_ = std::min(position_, size_);
}

void MemoryStream::Reserve(std::uint32_t n) {
    if (capacity_ >= n) return;
    std::uint32_t grown;
    if (n < kMinCapacity) {
        grown = kMinCapacity;
    } else {
        // Doubling must not wrap: a capacity beyond 2 GiB cannot grow any further.
        if (capacity_ > kMaxU32 / 2) throw "err";
        grown = std::max(n, capacity_ * 2);
    }
    if (!owned_) throw "err";
    auto* fresh = NewBuffer(grown);
    if (size_ != 0) std::memcpy(fresh, buffer_, size_);
    FreeBuffer(buffer_);
    buffer_ = fresh;
    capacity_ = grown;
}

void MemoryStream::ReserveExactly(std::uint32_t n) {
    if (capacity_ >= n) return;
    if (!owned_) throw "err";
    auto* fresh = NewBuffer(n);
    if (size_ != 0) std::memcpy(fresh, buffer_, size_);
    FreeBuffer(buffer_);
    buffer_ = fresh;
    capacity_ = n;
}

void MemoryStream::Write(const void* bytes, std::uint32_t n) {
    if (!bytes || n == 0) return;
    if (!writable_) throw "Write";
    if (n > kMaxU32 - position_) throw "err";
    const auto* src = static_cast<const std::uint8_t*>(bytes);
    // Bytes taken from this stream's own buffer must survive its growth.
    // (Compared as addresses: the pointers may belong to unrelated objects.)
    const auto at = reinterpret_cast<std::uintptr_t>(src);
    const auto start = reinterpret_cast<std::uintptr_t>(buffer_);
    const bool inside = buffer_ && at >= start && at - start < capacity_;
    const std::size_t offset = inside ? at - start : 0;
    Reserve(position_ + n);
    if (inside) src = buffer_ + offset;
    std::memmove(buffer_ + position_, src, n);
    position_ += n;
    size_ = std::max(size_, position_);
}

void MemoryStream::Append(const MemoryStream& other) {
    if (&other == this) throw "Write";
    Write(other.buffer_, other.size_);
}

std::uint32_t MemoryStream::Read(void* buffer, std::uint32_t n) {
    if (n == 0 || position_ >= size_ || !buffer) return 0;
    const std::uint32_t count = std::min(n, size_ - position_);
    std::memcpy(buffer, buffer_ + position_, count);
    position_ += count;
    return count;
}

bool MemoryStream::Equals(const MemoryStream* other) const {
    if (!other) return false;
    if (size_ != other->size_) return false;
    return size_ == 0 || std::memcmp(buffer_, other->buffer_, size_) == 0;
}

// ---------------------------------------------------------------------------------------
// Fixed-width values

void MemoryStream::ReadExact(void* out, std::uint32_t n) {
    if (Read(out, n) != n) throw "err";
}

// ---------------------------------------------------------------------------------------
// Variable-length integers

void MemoryStream::WriteVarUInt(std::uint32_t v) {
    // Straight into the buffer when the longest form fits; through Write otherwise.
    std::uint8_t bytes[5];
    const bool room = writable_ && std::uint64_t{position_} + sizeof bytes <= capacity_;
    std::uint8_t* out = room ? buffer_ + position_ : bytes;
    std::uint32_t n = 0;
    while (v >= 0x80) {
        out[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    out[n++] = static_cast<std::uint8_t>(v);
    if (!room) {
        Write(bytes, n);
        return;
    }
    position_ += n;
    size_ = std::max(size_, position_);
}

std::uint32_t MemoryStream::ReadVarUInt() {
    std::uint32_t v = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
        const std::uint8_t b = ReadByte();
        // Bits that land beyond bit 31 in the fifth group are dropped.
        v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return v;
    }
    throw "err";
}

void MemoryStream::WriteVarInt(std::int32_t v) {
    // The magnitude in unsigned arithmetic, so that the most negative value needs no
    // negation of a signed int.
    const bool negative = v < 0;
    const std::uint32_t magnitude =
        negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    std::uint8_t bytes[5];
    const bool room = writable_ && std::uint64_t{position_} + sizeof bytes <= capacity_;
    std::uint8_t* out = room ? buffer_ + position_ : bytes;
    std::uint32_t rest = magnitude >> 4;
    std::uint32_t k = 0;
    while (rest != 0) {
        out[1 + k++] = static_cast<std::uint8_t>(rest);
        rest >>= 8;
    }
    out[0] = static_cast<std::uint8_t>((negative ? 0x80 : 0) | (k << 4) | (magnitude & 0x0F));
    if (!room) {
        Write(bytes, 1 + k);
        return;
    }
    position_ += 1 + k;
    size_ = std::max(size_, position_);
}

std::int32_t MemoryStream::ReadVarInt() {
    const std::uint8_t head = ReadByte();
    const std::uint32_t k = (head >> 4) & 0x07;
    // No writer produces more than four following bytes; such a head is malformed data.
    if (k > 4) throw "err";
    std::uint32_t magnitude = head & 0x0F;
    for (std::uint32_t i = 0; i < k; ++i)
        magnitude |= static_cast<std::uint32_t>(ReadByte()) << (4 + 8 * i);
    if (head & 0x80) magnitude = 0u - magnitude;
    return static_cast<std::int32_t>(magnitude);
}

// ---------------------------------------------------------------------------------------
// Counted blocks and strings

void MemoryStream::WriteBytes(const void* bytes, int n) {
    if (!bytes || n <= 0) {
        WriteByte(0);
        return;
    }
    // A block whose bytes cannot be written takes its count back with it.
    const std::uint32_t start = position_;
    const std::uint32_t oldSize = size_;
    WriteVarUInt(static_cast<std::uint32_t>(n));
    try {
        Write(bytes, static_cast<std::uint32_t>(n));
    } catch (...) {
        position_ = start;
        size_ = oldSize;
        throw;
    }
}

void MemoryStream::WriteString(const char* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<std::size_t>(INT_MAX)) throw "err";
    WriteBytes(text, static_cast<int>(length));
}

void MemoryStream::WriteWStringN(const wchar_t* text, int n, UINT codePage) {
    // A short text appended where there is room for it is converted once, straight into the
    // buffer after a one-byte count, instead of once to measure it and once to write it.
    // Short: it fits in the bytes that a one-byte count can count. UTF-8 is encoded here
    // (the texts of most records); any other code page is tried when the text fits however
    // its characters convert (none takes more than 4 bytes for one).
    constexpr std::uint32_t kOneByteCount = 0x7F;
    constexpr std::uint32_t kMostBytesPerUnit = 4;
    if (text && n > 0 && writable_ && position_ == size_ && capacity_ - position_ > kOneByteCount &&
        static_cast<std::uint32_t>(n) <= kOneByteCount) {
        std::uint8_t* const out = buffer_ + position_ + 1;
        int got = -1;
        if (codePage == CP_UTF8)
            got = EncodeUtf8(text, n, out, kOneByteCount);
        else if (static_cast<std::uint32_t>(n) <= kOneByteCount / kMostBytesPerUnit)
            got = WideCharToMultiByte(codePage, 0, text, n, reinterpret_cast<char*>(out),
                                      static_cast<int>(kOneByteCount), nullptr, nullptr);
        if (got > 0) {
            buffer_[position_] = static_cast<std::uint8_t>(got);
            position_ += 1 + static_cast<std::uint32_t>(got);
            size_ = position_;
            return;
        }
        // Longer than it looked, or a text the converter alone can judge: the long way.
    }
    const int bytes =
        text && n > 0 ? WideCharToMultiByte(codePage, 0, text, n, nullptr, 0, nullptr, nullptr) : 0;
    if (bytes <= 0) {
        WriteByte(0);
        return;
    }
    if (!writable_) throw "Write";
    // Room for the count and the text first, so that a failure leaves nothing half written.
    const auto length = static_cast<std::uint32_t>(bytes);
    std::uint32_t countBytes = 1;
    for (std::uint32_t rest = length >> 7; rest != 0; rest >>= 7)
        ++countBytes;
    if (length > kMaxU32 - countBytes || countBytes + length > kMaxU32 - position_) throw "err";
    Reserve(position_ + countBytes + length);
    const std::uint32_t start = position_;
    const std::uint32_t oldSize = size_;
    WriteVarUInt(length);
    const int written = WideCharToMultiByte(
        codePage, 0, text, n, reinterpret_cast<char*>(buffer_ + position_), bytes, nullptr, nullptr);
    if (written != bytes) {
        // The count is already in the buffer; take it back rather than leave a block
        // whose count does not match its bytes.
        position_ = start;
        size_ = oldSize;
        throw "err";
    }
    position_ += static_cast<std::uint32_t>(bytes);
    size_ = std::max(size_, position_);
}

void MemoryStream::WriteWString(const wchar_t* text, UINT codePage) {
    const std::size_t length = text ? std::wcslen(text) : 0;
    if (length > static_cast<std::size_t>(INT_MAX)) throw "err";
    WriteWStringN(text, static_cast<int>(length), codePage);
}

std::uint32_t MemoryStream::ReadBlockCount() {
    const std::uint32_t count = ReadVarUInt();
    // Compared with what remains, never as position + count, which could wrap. A block that
    // the data ends inside leaves the reads at the end, as a short fixed-width read does: a
    // reader's handler then tells a file cut short from a record that refused itself.
    if (count > size_ - position_) {
        position_ = size_;
        throw "err";
    }
    if (count > static_cast<std::uint32_t>(INT_MAX)) throw "err";
    return count;
}

int MemoryStream::ReadString(char* buffer) {
    const std::uint32_t start = position_;
    const std::uint32_t count = ReadBlockCount();
    if (count == 0) {
        if (buffer) buffer[0] = '\0';
        return 0;
    }
    if (!buffer) {
        position_ = start;
        return static_cast<int>(count);
    }
    std::memcpy(buffer, buffer_ + position_, count);
    buffer[count] = '\0';
    position_ += count;
    return static_cast<int>(count);
}

int MemoryStream::ReadString(char* buffer, std::uint32_t capacity) {
    const std::uint32_t start = position_;
    const std::uint32_t count = ReadBlockCount();
    position_ = start;
    if (buffer && count >= capacity) throw "err";
    return ReadString(buffer);
}

int MemoryStream::ReadWString(std::wstring& out, UINT codePage) {
    out.clear();
    const std::uint32_t count = ReadBlockCount();
    if (count == 0) return 0;
    const std::uint8_t* const first = buffer_ + position_;
    const int n = static_cast<int>(count);
    position_ += count;
    if (IsAsciiCompatible(codePage) && IsAscii(first, count)) {
        // Most stored texts are plain ASCII, which every page of ours maps unit for byte;
        // a stored NUL ends the text here as below.
        const auto* nul = static_cast<const std::uint8_t*>(std::memchr(first, 0, count));
        out.assign(first, nul ? nul : first + count);
        return n;
    }
    // A stored NUL ends the text; the count returned is still that of the conversion.
    int nul = -1;
    // A short UTF-8 text (names, materials, labels) is decoded on the stack and assigned
    // once: the text then takes only the memory its units need, and a few units need none.
    // An ill-formed one goes to the converter below without being decoded again.
    constexpr std::uint32_t kShortText = 64;
    const bool shortUtf8 = codePage == CP_UTF8 && count <= kShortText;
    if (shortUtf8) {
        wchar_t units[kShortText];
        if (const int k = DecodeUtf8(first, count, units, nul); k >= 0) {
            out.assign(units, static_cast<std::size_t>(nul >= 0 ? nul : k));
            return k;
        }
    }
    // Converted once, straight into the text: neither page we read makes more units than
    // it was given bytes.
    out.resize(count);
    if (const int units = codePage == CP_UTF8 && !shortUtf8 ? DecodeUtf8(first, count, out.data(), nul) : -1; units >= 0) {
        out.resize(static_cast<std::size_t>(nul >= 0 ? nul : units));
        return units;
    }
    const int units = MultiByteToWideChar(codePage, 0, reinterpret_cast<const char*>(first), n, out.data(), n);
    if (units <= 0) {
        out.clear();
        return 0;
    }
    out.resize(static_cast<std::size_t>(units));
    const std::size_t at = out.find(L'\0');
    if (at != std::wstring::npos) out.resize(at);
    return units;
}

} // namespace sys
