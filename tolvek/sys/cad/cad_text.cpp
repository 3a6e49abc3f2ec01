// The CAD text: import with its text decoding, drawing, moving and export.
#include "tolvek/sys/cad/cad_text.h"

#include <cwchar>

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/strip_mtext_format.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// The suffix group of a grade symbol and the range of the symbols (rebar-symbol font).
constexpr wchar_t kGroupOpen = 140;
constexpr wchar_t kGroupClose = 141;
constexpr wchar_t kFirstGrade = 130;
constexpr wchar_t kLastGrade = 139;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

wchar_t Lower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// The symbol a closed suffix group makes of the grade symbol before it; 0 when the group
// means nothing.
wchar_t SuffixedSymbol(wchar_t symbol, const std::wstring& held) {
    // Letter case is ignored, so "RH" and "rh" both give 137 whatever the symbol was. This is the
    // one two-letter group with a meaning; any other group that is not a single letter gives 0,
    // which makes the caller leave the symbol alone.
    if (held.size() == 2 && Lower(held[0]) == L'r' && Lower(held[1]) == L'h') return 137;
    if (held.size() != 1) return 0;
    switch (Lower(held[0])) {
    case L'e':
        return 134;
    case L'r':
        return 138;
    case L'f':
        // The one suffix whose result depends on the symbol: 130 to 132 become 135, 133 to 139
        // become 136. The caller has already checked that range.
        return symbol <= 132 ? 135 : 136;
    default:
        return 0;
    }
}

// Up to count characters (all for a negative count), ending at a NUL.
std::size_t LengthOf(const wchar_t* text, int count) {
    if (!text || count == 0) return 0;
    if (count < 0) return std::wcslen(text);
    std::size_t n = 0;
    // The count is tested before the character, so text[count] is not read and a counted text
    // needs no NUL.
    while (n < static_cast<std::size_t>(count) && text[n] != L'\0')
        ++n;
    return n;
}

} // namespace

CadText::CadText(const wchar_t* text, int length, const Point2d& position, double height, double rotation,
                 double widthFactor, int alignment)
    : text_(text ? text : L"", LengthOf(text, length)), position_(position), height_(height),
      rotation_(rotation), widthFactor_(widthFactor), alignment_(alignment) {}

// One pass with two pieces of state: whether a group is open, and the letters held from it. For
// example "%%130%%140E%%141" stores 130, opens a group, holds "E", and at 141 turns the 130 into
// 134, leaving a single character.
void CadText::SetText(const wchar_t* text, int count) {
    text_.clear();
    const std::size_t n = LengthOf(text, count);
    bool inGroup = false;
    std::wstring held;
    for (std::size_t i = 0; i < n;) {
        wchar_t c = text[i];
        // All five characters of a code must lie before n. Anything shorter, such as "%%13" at the
        // end, fails the test and is kept as typed, one character per round.
        if (c == L'%' && i + 4 < n && text[i + 1] == L'%' && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
            IsDigit(text[i + 4])) {
            c = static_cast<wchar_t>((text[i + 2] - L'0') * 100 + (text[i + 3] - L'0') * 10 +
                                     (text[i + 4] - L'0'));
            i += 5;
        } else {
            ++i;
        }
        // LengthOf already stops at a literal NUL, so this is reached by the code "%%000". What
        // follows it is dropped.
        if (c == L'\0') break;
        // The group marks are tested after decoding, so a raw character 140 and "%%140" act alike.
        // A second opening mark inside a group discards the letters held so far.
        if (c == kGroupOpen) {
            inGroup = true;
            held.clear();
        } else if (c == kGroupClose) {
            // Held letters do not enter text_, so back() is still the character just before the
            // group. Without a grade symbol there, the group is removed with no other effect.
            if (inGroup && !text_.empty() && text_.back() >= kFirstGrade && text_.back() <= kLastGrade) {
                const wchar_t symbol = SuffixedSymbol(text_.back(), held);
                if (symbol != 0) text_.back() = symbol;
            }
            inGroup = false;
            held.clear();
        } else if (inGroup) {
            // Held letters reach the text only through a closing mark; a group still open at the
            // end disappears with its letters.
            held.push_back(c);
        } else {
            text_.push_back(c);
        }
    }
}

std::unique_ptr<CadText> CadText::FromImport(const void* record, std::int32_t size, bool multiLine) {
    CadImportReader r(record, size);
    auto text = std::make_unique<CadText>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    const std::int32_t bytes = r.Int32();
    // The sign is tested before the cast, which would turn a negative count into a huge unsigned
    // one.
    if (!r.Ok() || bytes < 0 || static_cast<std::size_t>(bytes) > r.Remaining()) return nullptr;
    std::wstring content = r.Utf8(static_cast<std::size_t>(bytes), kCadMaxImportText);
    text->alignment_ = r.Byte();
    text->position_ = r.Point();
    text->height_ = r.Double();
    text->rotation_ = r.Double();
    text->widthFactor_ = r.Double();
    // One check covers the text and the five fields after it, so it relies on the reader
    // remembering an earlier failure.
    if (!r.Ok()) return nullptr;
    if (multiLine) {
        // Stripping has to come before SetText decodes: "%%123" becomes a '{' only afterwards and
        // so is not taken for the start of a formatting group.
        content = StripMTextFormat(content);
        for (wchar_t& c : content) {
            // Each character is replaced on its own, so a carriage return and line feed pair gives
            // "__".
            if (c == L'\r' || c == L'\n') c = L'_';
        }
    }
    // At most 256 characters: the count fits an int.
    text->SetText(content.c_str(), static_cast<int>(content.size()));
    text->SetColor(color);
    text->SetLayerName(std::move(layer));
    return text;
}

void CadText::Draw(WorldDraw* draw) const {
    draw->DrawText(position_.ToPoint3d(), text_.c_str(), CadFloat(height_), CadFloat(rotation_), alignment_,
                   CadFloat(widthFactor_));
}

void CadText::TransformBy(const Matrix44& matrix) {
    position_ = matrix.TransformPoint2d(position_);
}

// Readers find the fields by position, so this order is the record layout. The alignment gets a
// single byte here although the member is an int.
void CadText::Write(MemoryStream* stream) const {
    WriteHead(stream, kCadRecordVersion);
    WriteCadText(stream, text_);
    stream->WriteByte(alignment_);
    stream->WriteDouble(position_.x);
    stream->WriteDouble(position_.y);
    stream->WriteDouble(height_);
    stream->WriteDouble(rotation_);
    stream->WriteDouble(widthFactor_);
}

} // namespace sys
