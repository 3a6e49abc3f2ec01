/*
 * Reads a beam's notation text into its items and writes the items back as text. ParseBeamNotation
 * works on a normalised copy and takes the parts out in a fixed order: item block, name, two bar
 * lists, elevation. What has been taken is overwritten with line feeds, so later and looser
 * patterns cannot match inside it. The Format variants and AppendText share WriteText, while the
 * header forms and ListItems pick their own parts.
 */
#include "plugins/korvath/notation/beam_notation.h"

#include "plugins/korvath/notation/bar_list.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath::notation {

namespace {

constexpr std::size_t kWorkCapacity = 255;
constexpr wchar_t kUnknownName[] = L"未知";

void Blank(std::wstring& text, std::size_t start, std::size_t count)
{
    // Overwriting instead of erasing keeps positions valid and stops the text on both sides from
    // joining into a new match; a range running past the end is clipped.
    for (std::size_t k = start; k < start + count && k < text.size(); ++k) text[k] = L'\n';
}

// Tries `parse` at every position; the first match is blanked out. Its start, or npos.
template <typename Parse>
std::size_t TakeFirst(std::wstring& text, Parse parse)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = parse(std::wstring_view(text).substr(i), i);
        if (n != 0) {
            Blank(text, i, n);
            return i;
        }
    }
    return std::wstring::npos;
}

bool IsNameChar(wchar_t c)
{
    // Brackets, spaces and line feeds end a name, so "KL3(2)" yields "KL3".
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || IsDigitChar(c) || c == L'-' || c == L'_' ||
           c == L'\u2014';
}

// 'B' or 'T' for a list marked as bottom or top bars at `at`, else 0.
wchar_t ListMark(std::wstring_view text, std::size_t at)
{
    auto letter = [](wchar_t c) -> wchar_t {
        if (c == L'B' || c == L'b') return L'B';
        if (c == L'T' || c == L't') return L'T';
        return 0;
    };
    // The mark may touch the list or stand one space or colon before it: for the list at index 2
    // of "B:4C25", index 1 is the colon and index 0 gives the B.
    if (at >= 1 && letter(text[at - 1]) != 0) return letter(text[at - 1]);
    if (at >= 2) {
        const wchar_t c = text[at - 1];
        if (c == L' ' || c == L':' || c == L'\uFF1A') return letter(text[at - 2]);
    }
    return 0;
}

bool IsCouplingKind(BeamKind kind)
{
    return kind == kBeamKindLL || kind == kBeamKindLLK;
}

void WriteElevation(int millimetres, WideTextWriter& out)
{
    // ParseElevationToken refuses a number without a sign, so a positive value needs its plus to
    // be readable again.
    if (millimetres > 0) out.Put(L'+');
    WriteMetres(millimetres, out);
}

std::wstring ElevationText(int millimetres)
{
    return WrittenText([&](WideTextWriter& out) { WriteElevation(millimetres, out); });
}

} // namespace

void fouces_bottom::ClearItems()
{
    Haunch.Clear(1);
    Section.Clear();
    SideBars.Clear();
    Stirrups.Clear();
    Tie.Clear();
    Diagonal.Clear();
    Bent.Clear();
}

bool fouces_bottom::ItemsEmpty() const
{
    // The haunch counts by its length, so its flags alone do not make the block non-empty.
    return Section.width == 0 && SideBars.IsEmpty() && Stirrups.denseSpacing == 0 && Haunch.length == 0 &&
           Tie.IsEmpty() && Diagonal.IsEmpty() && Bent.IsEmpty();
}

void BeamNotation::Clear()
{
    ClearItems();
    // Must follow ClearItems, which leaves the flags at 1.
    Haunch.flags = 0;
    NameText.clear();
    TopBars.clear();
    BottomBars.clear();
    TopElevation = kNoElevation;
}

bool BeamNotation::IsEmpty() const
{
    return TopBars.empty() && BottomBars.empty() && ItemsEmpty();
}

void BeamNotation::SetTopBars(std::wstring_view text)
{
    // The 29 characters include the "T:" that ParseBeamNotation puts before a marked list, which
    // leaves 27 for the bars.
    TopBars = text.substr(0, kTopCapacity);
}

void BeamNotation::SetBottomBars(std::wstring_view text)
{
    BottomBars = text.substr(0, kBottomCapacity);
}

BeamKind BeamNotation::SetName(const wchar_t* text)
{
    if (text == nullptr) {
        NameText.clear();
        return Kind;
    }
    NameText = std::wstring_view(text).substr(0, kNameCapacity);
    Kind = ParseBeamKind(NameText.c_str(), static_cast<int>(NameText.size()));
    return Kind;
}

void BeamNotation::WriteText(WideTextWriter& out, std::wstring_view separator, int coupling, bool glyph) const
{
    // Separators depend on what this call has written, not on what the writer held before, so text
    // appended to an existing string does not start with a second separator.
    const std::size_t start = out.Length();
    auto item = [&]() {
        if (out.Length() != start) out.Put(separator);
    };
    out.Put(NameText);
    if (Section.width != 0) {
        if (out.Length() != start) out.Put(L' ');
        Section.WriteText(out);
    }
    // item() must run before the write, since it judges by the length so far; the comma operator
    // keeps that order.
    if (!Haunch.IsEmpty()) item(), Haunch.WriteText(out, glyph);
    if (Stirrups.denseSpacing != 0) item(), Stirrups.WriteText(out, glyph);
    if (!TopBars.empty() || !BottomBars.empty()) {
        item();
        auto bars = [&](const std::wstring& text) { glyph ? WriteGradeGlyphs(text, out) : out.Put(text); };
        bars(TopBars);
        if (!TopBars.empty() && !BottomBars.empty()) out.Put(L';');
        bars(BottomBars);
    }
    if (coupling == 10 || coupling == 11 || (coupling == 1 && IsCouplingKind(Kind))) {
        if (!Bent.IsEmpty()) item(), Bent.WriteText(out, glyph);
        if (!Diagonal.IsEmpty()) item(), Diagonal.WriteText(out, glyph);
    }
    if (!SideBars.IsEmpty()) item(), SideBars.WriteText(out, glyph);
    if (!Tie.IsEmpty()) item(), Tie.WriteText(out, glyph);
    if (TopElevation != kNoElevation) item(), WriteElevation(TopElevation, out);
}

std::wstring BeamNotation::FormatWith(std::wstring_view separator, int coupling, bool glyph) const
{
    return WrittenText([&](WideTextWriter& out) { WriteText(out, separator, coupling, glyph); });
}

std::size_t BeamNotation::FormatWith(wchar_t* buffer, std::size_t capacity, std::wstring_view separator,
                                     int coupling, bool glyph) const
{
    return WrittenInto(buffer, capacity,
                       [&](WideTextWriter& out) { WriteText(out, separator, coupling, glyph); });
}

std::wstring BeamNotation::Format(bool glyph) const
{
    return FormatWith(glyph ? L"\n" : L"\r\n", 1, glyph);
}

std::size_t BeamNotation::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return FormatWith(buffer, capacity, glyph ? L"\n" : L"\r\n", 1, glyph);
}

void BeamNotation::FormatInto(std::wstring& out, bool glyph) const
{
    RewrittenText(out, [&](WideTextWriter& writer) { WriteText(writer, glyph ? L"\n" : L"\r\n", 1, glyph); });
}

void BeamNotation::AppendText(std::wstring& text, bool glyph) const
{
    const wchar_t* separator = glyph ? L"\n" : L"\r\n";
    if (!text.empty()) text += separator;
    WideTextWriter out(text);
    WriteText(out, separator, 1, glyph);
}

void BeamNotation::WriteHeaderText(WideTextWriter& out) const
{
    const std::size_t start = out.Length();
    out.Put(NameText);
    if (Section.width != 0) {
        if (out.Length() != start) out.Put(L' ');
        Section.WriteText(out);
    }
    auto line = [&]() {
        if (out.Length() != start) out.Put(L'\n');
    };
    if (!Haunch.IsEmpty()) line(), Haunch.WriteSizeText(out);
    if (TopElevation != kNoElevation) line(), WriteElevation(TopElevation, out);
}

std::wstring BeamNotation::FormatHeader() const
{
    return WrittenText([&](WideTextWriter& out) { WriteHeaderText(out); });
}

std::size_t BeamNotation::FormatHeader(wchar_t* buffer, std::size_t capacity) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteHeaderText(out); });
}

// Appends to out without clearing it. Absent items are left out while the kind numbers stay fixed,
// so a caller must go by the number and not by the position: with stirrups and side bars alone the
// entries are 2 and 6.
void BeamNotation::ListItems(std::vector<std::pair<int, std::wstring>>& out) const
{
    if (!NameText.empty()) {
        std::wstring text = NameText;
        if (Section.width != 0) text += L" " + Section.Format();
        out.emplace_back(1, text);
    }
    if (Stirrups.denseSpacing != 0) out.emplace_back(2, Stirrups.Format(true));
    if (!TopBars.empty() || !BottomBars.empty()) {
        std::wstring bars = TopBars;
        if (!TopBars.empty() && !BottomBars.empty()) bars += L';';
        bars += BottomBars;
        std::wstring glyphs = ToGradeGlyphs(bars);
        if (glyphs.size() > 255) glyphs.resize(255);
        out.emplace_back(3, glyphs);
    }
    if (IsCouplingKind(Kind) && !Bent.IsEmpty()) out.emplace_back(4, Bent.Format(true));
    if (IsCouplingKind(Kind) && !Diagonal.IsEmpty()) out.emplace_back(5, Diagonal.Format(true));
    if (!SideBars.IsEmpty()) out.emplace_back(6, SideBars.Format(true));
    if (!Tie.IsEmpty()) out.emplace_back(7, Tie.Format(true));
    if (TopElevation != kNoElevation) out.emplace_back(8, ElevationText(TopElevation));
}

bool BeamNotation::ParseHaunchText(std::wstring_view text, bool sideLetters)
{
    std::wstring work = L"Y";
    work += text.substr(0, 198);
    // The flags choose the scanning mode and must be set before the search; the previous haunch is
    // gone even when nothing is found.
    Haunch.Clear(sideLetters ? HaunchSpec::kSideLetters : 0);
    return FindHaunchSpec(work, &Haunch);
}

std::wstring NotationWorkText(std::wstring_view text)
{
    // Cut before normalising, so the limit counts characters of the caller's text.
    std::wstring work(text.substr(0, kWorkCapacity));
    NormalizeNotationText(work);
    FoldNotationPunctuation(work);
    return work;
}

bool ParseNotationItems(std::wstring& text, fouces_bottom* items, bool inSitu)
{
    TakeFirst(text, [&](std::wstring_view t, std::size_t) {
        HaunchSpec haunch;
        haunch.flags = inSitu ? HaunchSpec::kSideLetters : 0;
        const std::size_t n = ParseHaunchSpec(t, &haunch);
        if (n != 0) items->Haunch = haunch;
        return n;
    });
    for (const bool diagonal : {false, true}) {
        TakeFirst(text, [&](std::wstring_view t, std::size_t) {
            DiagonalBarSpec bars;
            bars.kind = diagonal ? 1 : 0;
            const std::size_t n = ParseDiagonalBarSpec(t, &bars);
            if (n != 0) (diagonal ? items->Diagonal : items->Bent) = bars;
            return n;
        });
    }
    // Counting starts here, so a haunch, bent or diagonal bars alone leave the result false. The
    // compound assignment does not short-circuit: the later searches run and blank their matches
    // whatever was found before.
    bool found = false;
    // A stirrup form right after "N" or "G" is the spacing form of side bars.
    found |= TakeFirst(text, [&](std::wstring_view t, std::size_t at) -> std::size_t {
                 if (at > 0) {
                     const wchar_t before = text[at - 1];
                     if (before == L'N' || before == L'n' || before == L'G' || before == L'g') return 0;
                 }
                 return ParseStirrupSpec(t, &items->Stirrups);
             }) != std::wstring::npos;
    found |= TakeFirst(text, [&](std::wstring_view t, std::size_t) { return ParseTieBarSpec(t, &items->Tie); }) !=
             std::wstring::npos;
    found |= TakeFirst(text, [&](std::wstring_view t, std::size_t) {
                 return ParseSideBarSpec(t, &items->SideBars);
             }) != std::wstring::npos;
    found |= TakeFirst(text, [&](std::wstring_view t, std::size_t) {
                 return ParseBeamSection(t, &items->Section);
             }) != std::wstring::npos;
    return found;
}

std::size_t FindBeamName(std::wstring_view text, std::size_t* start)
{
    // Grows both ways from the first L: in "WKL2(3)" the L at index 2 leads to begin 0 and end 4,
    // a length of 4.
    const std::size_t l = text.find_first_of(L"Ll");
    if (l == std::wstring_view::npos) return 0;
    std::size_t begin = l;
    while (begin > 0 && IsNameChar(text[begin - 1])) --begin;
    std::size_t end = l + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    *start = begin;
    return end - begin;
}

bool ParseBeamNotation(std::wstring_view text, BeamNotation* notation)
{
    std::wstring work = NotationWorkText(text);

    fouces_bottom items;
    // The constructor sets the flags to 1, while a concentrated notation uses 0.
    items.Haunch.flags = 0;
    // The assignment replaces the whole shared block and leaves name, kind and bar texts alone.
    if (ParseNotationItems(work, &items, false)) static_cast<fouces_bottom&>(*notation) = items;

    std::size_t nameStart = 0;
    const std::size_t nameLength = FindBeamName(work, &nameStart);
    if (nameLength != 0) {
        const std::wstring name = work.substr(nameStart, std::min(nameLength, BeamNotation::kNameCapacity));
        notation->SetName(name.c_str());
        // The full length is blanked although at most 19 characters are stored, so the rest is not
        // read again as a bar list or an elevation.
        Blank(work, nameStart, nameLength);
    } else {
        notation->SetName(kUnknownName);
        // Set after SetName, which has just derived a kind from the placeholder text.
        notation->Kind = kBeamKindKL;
    }

    // Each pass takes the first list left. In "B:4C25 T:2C20" the first pass fills BottomBars with
    // "B:4C25" and the second fills TopBars with "T:2C20"; for unmarked lists the pass number
    // decides, top first.
    for (int list = 0; list < 2; ++list) {
        for (std::size_t i = 0; i < work.size(); ++i) {
            const std::size_t n = ScanBarList(std::wstring_view(work).substr(i));
            if (n == 0) continue;
            const std::wstring bars = work.substr(i, n);
            const wchar_t mark = ListMark(work, i);
            Blank(work, i, n);
            if (mark == L'B') notation->SetBottomBars(L"B:" + bars);
            else if (mark == L'T') notation->SetTopBars(L"T:" + bars);
            else if (list == 0) notation->SetTopBars(bars);
            else notation->SetBottomBars(bars);
            break;
        }
    }

    // Read last because signs occur elsewhere too: the "+1" of "2C25+1C20" would pass as an
    // elevation of 1000 if the list had not been blanked, and the "-2" of a name "KL-2" as -2000.
    notation->TopElevation = BeamNotation::kNoElevation;
    for (std::size_t i = 0; i < work.size(); ++i) {
        int value = 0;
        if (ParseElevationToken(std::wstring_view(work).substr(i), i > 0 ? work[i - 1] : L'\0', &value) != 0) {
            notation->TopElevation = value;
            break;
        }
    }
    // A taken part shows as line feeds, and a normalised or shortened text differs as well, so one
    // comparison covers them.
    return work != text;
}

} // namespace korvath::notation
