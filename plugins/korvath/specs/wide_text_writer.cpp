/*
 * Sends characters either to a string or to a fixed buffer, chosen by whether string_ is set.
 * Numbers and specs go through Put, so the cutting and the terminator are handled there alone.
 */
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath {

WideTextWriter::WideTextWriter(wchar_t* buffer, std::size_t capacity)
    : buffer_(buffer), capacity_(buffer != nullptr ? capacity : 0)
{
    if (capacity_ != 0) buffer_[0] = L'\0';
}

void WideTextWriter::Put(wchar_t c)
{
    if (string_ != nullptr) {
        string_->push_back(c);
        ++length_;
        return;
    }
    // Leaves room for the terminator: a capacity of 4 keeps 3 characters. Adding to length_
    // instead of subtracting from capacity_ keeps a capacity of 0 from wrapping.
    if (length_ + 1 >= capacity_) return;
    buffer_[length_++] = c;
    buffer_[length_] = L'\0';
}

void WideTextWriter::Put(std::wstring_view text)
{
    if (string_ != nullptr) {
        string_->append(text);
        length_ += text.size();
        return;
    }
    for (const wchar_t c : text) Put(c);
}

void WideTextWriter::PutNumber(std::int64_t value)
{
    // Built from the last digit backwards; the magnitude is kept unsigned so that the most
    // negative value has one too.
    wchar_t digits[20];
    std::size_t n = 0;
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) Put(L'-');
    while (n > 0) Put(digits[--n]);
}

void WideTextWriter::PutSpec(const RebarSpec& spec, bool glyph)
{
    Put(RebarSpec::GradeChar(spec.grade, glyph));
    // DiameterMm gives the whole millimetres, so the half bit is written separately.
    PutNumber(spec.DiameterMm());
    if ((spec.diameter & RebarSpec::kHalfMillimetre) != 0) Put(L".5");
}

} // namespace korvath
