// The bounded reader of import records and the counted text of export records.
#include "tolvek/sys/cad/cad_records.h"

#include <climits>
#include <cstring>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

CadImportReader::CadImportReader(const void* record, std::int32_t size)
    : data_(static_cast<const std::uint8_t*>(record)),
      size_(record && size > 0 ? static_cast<std::size_t>(size) : 0) {}

// Only checks: the caller advances position_ after a success. position_ never exceeds size_, so
// the subtraction cannot wrap.
bool CadImportReader::Take(std::size_t n) {
    // Compared with what remains, never as position + n, which could wrap.
    if (!ok_ || n > size_ - position_) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t CadImportReader::Byte() {
    if (!Take(1)) return 0;
    return data_[position_++];
}

std::int32_t CadImportReader::Int32() {
    if (!Take(4)) return 0;
    std::uint32_t v = 0;
    // Starts at the highest byte, so the result does not depend on the host's byte order: bytes 01
    // 02 00 00 give 0x201, or 513.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | data_[position_ + static_cast<std::size_t>(i)];
    position_ += 4;
    return static_cast<std::int32_t>(v);
}

double CadImportReader::Double() {
    if (!Take(8)) return 0.0;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | data_[position_ + static_cast<std::size_t>(i)];
    position_ += 8;
    double d;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&d, &v, sizeof d);
    return d;
}

Point2d CadImportReader::Point() {
    const double x = Double();
    const double y = Double();
    return {x, y};
}

std::wstring CadImportReader::Utf8(std::size_t n, std::size_t maxChars) {
    std::wstring out;
    if (!Take(n) || n == 0) return out;
    const auto* bytes = reinterpret_cast<const char*>(data_ + position_);
    // Advanced before the conversion, so a text that comes out empty still leaves the next field
    // in place.
    position_ += n;
    if (n > static_cast<std::size_t>(INT_MAX)) return out;
    const int count = static_cast<int>(n);
    // The first call only measures; the second fills the buffer.
    const int units = MultiByteToWideChar(CP_UTF8, 0, bytes, count, nullptr, 0);
    if (units <= 0) return out;
    out.resize(static_cast<std::size_t>(units));
    const int written = MultiByteToWideChar(CP_UTF8, 0, bytes, count, out.data(), units);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    // The library's texts are NUL-terminated where they hold a NUL.
    const std::size_t nul = out.find(L'\0');
    if (nul != std::wstring::npos) out.resize(nul);
    // An overlong text is emptied, not cut, and Ok() stays true.
    if (out.size() > maxChars) out.clear();
    return out;
}

void CadImportReader::Head(std::int32_t& color, std::wstring& layer) {
    // Both outputs are assigned even after a failed read, so callers may pass an uninitialised
    // colour.
    color = Int32();
    const std::uint8_t n = Byte();
    layer = Utf8(n, kCadMaxImportText);
}

void WriteCadText(MemoryStream* stream, const std::wstring& text) {
    // The writer takes an int count. The thrown value is a string literal, so a handler must catch
    // const char*.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw "err";
    stream->WriteWStringN(text.data(), static_cast<int>(text.size()), CP_UTF8);
}

} // namespace sys
