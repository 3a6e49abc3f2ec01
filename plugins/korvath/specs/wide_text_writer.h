// WideTextWriter: where the notation formatters write their text — appended to a wide string,
// or into a caller's fixed buffer that it never overruns and always keeps terminated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

class WideTextWriter {
public:
    // Appends to `out`.
    explicit WideTextWriter(std::wstring& out) : string_(&out) {}
    // Writes at most capacity - 1 characters into `buffer`, then its terminating NUL; the
    // rest of a longer text is cut. A null buffer or a capacity of 0 takes nothing.
    WideTextWriter(wchar_t* buffer, std::size_t capacity);

    void Put(wchar_t c);
    void Put(std::wstring_view text);
    // Decimal, "-" in front of a negative value.
    void PutNumber(std::int64_t value);
    // The grade letter (or its glyph), the diameter and ".5" for the half-millimetre bit.
    void PutSpec(const RebarSpec& spec, bool glyph);

    // The characters this writer has kept so far (a cut text counts what was kept).
    std::size_t Length() const { return length_; }

private:
    std::wstring* string_ = nullptr;
    wchar_t* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
};

// What `write` puts into a writer, as a new string. The formatters' string forms take it, so
// that each writes its text once, for both kinds of target.
template <typename Write> std::wstring WrittenText(Write&& write) {
    std::wstring text;
    WideTextWriter out(text);
    write(out);
    return text;
}

// What `write` puts into a writer, in place of what `text` held. The string keeps its storage,
// so a text written again and again (a label drawn every frame) allocates nothing once its
// string is long enough for it.
template <typename Write> void RewrittenText(std::wstring& text, Write&& write) {
    text.clear();
    WideTextWriter out(text);
    write(out);
}

// What `write` puts into the caller's buffer, cut as the buffer writer cuts it; answers the
// characters kept.
template <typename Write> std::size_t WrittenInto(wchar_t* buffer, std::size_t capacity, Write&& write) {
    WideTextWriter out(buffer, capacity);
    write(out);
    return out.Length();
}

} // namespace korvath
