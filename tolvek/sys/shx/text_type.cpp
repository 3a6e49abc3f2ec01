// TextType: measuring and stroking texts with the SHX fonts of the text style.
#include "tolvek/sys/shx/text_type.h"

#include <vector>

#include "tolvek/sys/shx/shx_font_cache.h"

// Measures and strokes wide texts with glyphs looked up in two fonts. CharScanner turns the text
// into characters with percent codes resolved; measuring sums their advances for height 1 and
// scales the sum at the end, while drawing scans again and moves the pen by each advance. Aligned
// drawing therefore takes a pass for the width before the pass that strokes, and both use
// AdvanceOf so that they agree. Until the fonts are set, characters resolve to the default glyph.
constinit TextType GlobalTextType;

namespace {

constexpr int kMaxUnits = 65536;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Reads a text character by character. With codes on, %% followed by two digits d1 d2
// is the character 10*d1 + d2, and with a third digit d3 the character
// 100*d1 + 10*d2 + d3; a % not so followed is an ordinary character.
class CharScanner {
public:
    CharScanner(const wchar_t* text, bool codes) : text_(text), codes_(codes) {}

    // The return value ends a scan, not c: with codes on, %%00 yields the character 0 and the scan
    // goes on.
    bool Next(wchar_t& c) {
        if (Unit(i_) == 0) return false;
        c = text_[i_];
        // Each look-ahead is reached only when the unit before it was not the NUL.
        if (codes_ && c == L'%' && Unit(i_ + 1) == L'%' && IsDigit(Unit(i_ + 2)) && IsDigit(Unit(i_ + 3))) {
            c = static_cast<wchar_t>((Unit(i_ + 2) - L'0') * 10 + (Unit(i_ + 3) - L'0'));
            // For %%1234 the first two digits give 12, the third makes 12 * 10 + 3 = 123, and 5
            // units are consumed; the 4 is left for the next call.
            if (IsDigit(Unit(i_ + 4))) {
                c = static_cast<wchar_t>(c * 10 + (Unit(i_ + 4) - L'0'));
                i_ += 5;
            } else {
                i_ += 4;
            }
            return true;
        }
        ++i_;
        return true;
    }

private:
    // The limit reads as a NUL, so it also cuts look-ahead: with %%12 starting at unit 65534, the
    // first digit would be unit 65536, and both percent signs become ordinary characters.
    wchar_t Unit(int i) const { return i < kMaxUnits ? text_[i] : 0; }

    const wchar_t* text_;
    bool codes_;
    int i_ = 0;
};

// Draws one glyph; the error of code 15 stops that glyph only, and what it drew stays.
void DrawGlyph(sys::ShxGlyph* glyph, ShxDraw* sink, double x, float y, float height, float widthFactor) {
    // Only a thrown const char* is absorbed; other exceptions leave the text operation.
    try {
        glyph->Draw(sink, static_cast<float>(x), y, height, widthFactor);
    } catch (const char*) {
    }
}

double HorizontalStart(unsigned alignment, double width) {
    // Only the low two bits count here: alignment 9 gives 1, centre, and a width of 5 then starts
    // at -2.5. The value 3 falls to the left case.
    switch (alignment & 3) {
    case 1:
        return -width / 2.0;
    case 2:
        return -width;
    default:
        return 0.0;
    }
}

} // namespace

void TextType::SetPrimaryFont(const char* name, const void* bytes, int size) {
    primary_ = sys::LoadShxFont(name, bytes, size);
}

void TextType::SetBigFont(const char* name, const void* bytes, int size) {
    big_ = sys::LoadShxFont(name, bytes, size);
}

sys::ShxGlyph* TextType::FindGlyph(const wchar_t* code) const {
    if (primary_ != nullptr)
        if (sys::ShxGlyph* g = primary_->FindGlyph(code)) return g;
    if (big_ != nullptr)
        if (sys::ShxGlyph* g = big_->FindGlyph(code)) return g;
    return &sys::DefaultShxGlyph;
}

double TextType::AdvanceOf(const wchar_t code) const {
    try {
        // FindGlyph ends in the default glyph and never returns null, so its result is used
        // without a test.
        return FindGlyph(&code)->Advance();
    } catch (const char*) {
        return 0.0;
    }
}

double TextType::CharAdvance(const wchar_t* code, float height) {
    if (code == nullptr) return 0.0;
    return AdvanceOf(*code) * height;
}

double TextType::MeasureText(const wchar_t* text, float height, float widthFactor, bool codes) const {
    if (text == nullptr) return 0.0;
    double sum = 0.0;
    CharScanner scan(text, codes);
    for (wchar_t c = 0; scan.Next(c);)
        if (c != L'\r' && c != L'\n') sum += AdvanceOf(c);
    return sum * height * widthFactor;
}

double TextType::MeasureTextLines(const wchar_t* text, float height, float widthFactor, bool codes,
                                  int& lineCount) const {
    if (text == nullptr) return 0.0;
    int lines = 1;
    double line = 0.0, widest = 0.0;
    CharScanner scan(text, codes);
    for (wchar_t c = 0; scan.Next(c);) {
        // Tests the decoded character, so with codes on %%10 also starts a new line.
        if (c == L'\n') {
            ++lines;
            line = 0.0;
        } else if (c != L'\r') {
            line += AdvanceOf(c);
            // Updated per character rather than at the LF, so that a last line without an LF
            // counts too.
            if (line > widest) widest = line;
        }
    }
    lineCount = lines;
    return widest * height * widthFactor;
}

void TextType::DrawText(ShxDraw* sink, const wchar_t* text, float height, unsigned alignment,
                        float widthFactor, bool codes) {
    if (text == nullptr) return;
    // The measuring pass is made only for centre and right, the two cases where the start depends
    // on the width.
    const unsigned horizontal = alignment & 3;
    const double width =
        horizontal == 1 || horizontal == 2 ? MeasureText(text, height, widthFactor, codes) : 0.0;
    double x = HorizontalStart(alignment, width);
    float y = 0.0f;
    switch ((alignment >> 2) & 3) {
    case 1:
        y = -height / 2.0f;
        break;
    case 2:
        y = -height;
        break;
    default:
        break;
    }
    CharScanner scan(text, codes);
    for (wchar_t c = 0; scan.Next(c);) {
        if (c == L'\r' || c == L'\n') continue;
        sys::ShxGlyph* glyph = FindGlyph(&c);
        DrawGlyph(glyph, sink, x, y, height, widthFactor);
        // x stays in double and is narrowed only for each glyph, which keeps rounding from
        // building up along a long text.
        x += AdvanceOf(c) * height * widthFactor;
    }
}

void TextType::DrawTextLines(ShxDraw* sink, const wchar_t* text, float height, unsigned alignment,
                             float widthFactor, float pitch, bool codes) {
    if (text == nullptr) return;
    // First pass: the width of every line.
    std::vector<double> widths(1, 0.0);
    {
        CharScanner scan(text, codes);
        for (wchar_t c = 0; scan.Next(c);) {
            if (c == L'\n')
                widths.push_back(0.0);
            else if (c != L'\r')
                widths.back() += AdvanceOf(c);
        }
    }
    // At least 1, since widths starts with one entry even for an empty text.
    const double n = static_cast<double>(widths.size());
    double y = 0.0;
    switch ((alignment >> 2) & 3) {
    case 1:
        // With 2 lines and a pitch of 5 the first base line is at 10 / 2 - 5 = 0 and the second at
        // -5; the default case gives 5 and 0, the top case -5 and -10.
        y = n * pitch / 2.0 - pitch;
        break;
    case 2:
        y = -static_cast<double>(pitch);
        break;
    default:
        y = n * pitch - pitch;
        break;
    }
    const double scale = static_cast<double>(height) * widthFactor;
    std::size_t line = 0;
    double x = HorizontalStart(alignment, widths[0] * scale);
    CharScanner scan(text, codes);
    for (wchar_t c = 0; scan.Next(c);) {
        if (c == L'\n') {
            // Both passes scan with the same codes setting and split at the same LFs, so line
            // stays a valid index into widths.
            ++line;
            y -= pitch;
            x = HorizontalStart(alignment, widths[line] * scale);
            continue;
        }
        if (c == L'\r') continue;
        DrawGlyph(FindGlyph(&c), sink, x, static_cast<float>(y), height, widthFactor);
        x += AdvanceOf(c) * scale;
    }
}
