// BeamNotation: a beam's concentrated notation (集中标注) — name, kind, through bars, top
// elevation and the item block it shares with a span's in-situ bottom notation — with its
// parser and formatters.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/diagonal_bar_spec.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {
class WideTextWriter;
}

namespace korvath::notation {

// The items the concentrated notation and a span's in-situ bottom notation share.
struct fouces_bottom {
    HaunchSpec Haunch;
    BeamSection Section;
    SideBarSpec SideBars;
    StirrupSpec Stirrups;
    TieBarSpec Tie;
    DiagonalBarSpec Diagonal;
    DiagonalBarSpec Bent;

    fouces_bottom() { ClearItems(); }
    // Every item cleared; the haunch flags become 1 (no side restriction).
    void ClearItems();
    bool ItemsEmpty() const;
    bool operator==(const fouces_bottom&) const = default;
};

struct BeamNotation : fouces_bottom {
    static constexpr std::size_t kNameCapacity = 19;
    static constexpr std::size_t kTopCapacity = 29;
    static constexpr std::size_t kBottomCapacity = 59;
    static constexpr int kNoElevation = INT_MAX;

    BeamKind Kind = kBeamKindKL;
    std::wstring NameText;
    std::wstring TopBars;
    std::wstring BottomBars;
    int TopElevation = kNoElevation;

    BeamNotation() { Clear(); }
    // Items cleared with haunch flags 0, texts empty, no elevation; the kind stays.
    void Clear();
    // Both bar texts and every item empty; the name does not count.
    bool IsEmpty() const;
    bool operator==(const BeamNotation&) const = default;

    void SetTopBars(std::wstring_view text);
    void SetBottomBars(std::wstring_view text);
    void GetSideBars(SideBarSpec* out) const { *out = SideBars; }
    void SetSideBars(const SideBarSpec& spec) { SideBars = spec; }
    // Null: the name becomes empty and the kind stays. Otherwise the text, cut at 19
    // characters, becomes the name and the kind its kind, which is returned.
    BeamKind SetName(const wchar_t* text);
    const std::wstring& Name() const { return NameText; }
    void SetKind(std::uint8_t kind) { Kind = kind; }
    std::uint8_t KindByte() const { return Kind; }
    bool IsFoundationBeam() const { return Kind == kBeamKindJL || Kind == kBeamKindJCL; }
    bool IsCouplingBeam() const { return Kind == kBeamKindLL || Kind == kBeamKindLLK; }

    void SetHaunch(const HaunchSpec& haunch) { Haunch = haunch; }
    void SetStirrups(const StirrupSpec& stirrups) { Stirrups = stirrups; }
    void SetTie(const TieBarSpec& tie) { Tie = tie; }
    void SetDiagonal(const DiagonalBarSpec& bars) { Diagonal = bars; }
    void SetBent(const DiagonalBarSpec& bars) { Bent = bars; }
    void GetHaunch(HaunchSpec* out) const { *out = Haunch; }
    void GetSection(BeamSection* out) const { *out = Section; }
    void SetSection(const BeamSection& section) { Section = section; }
    bool SectionHasSecondHeight() const { return Section.HasSecondHeight(); }
    void GetStirrups(StirrupSpec* out) const { *out = Stirrups; }
    void GetTieBars(TieBarSpec* out) const { *out = Tie; }
    void GetDiagonalBars1(DiagonalBarSpec* out) const { *out = Diagonal; }
    void GetDiagonalBars2(DiagonalBarSpec* out) const { *out = Bent; }

    // Lines separated by "\n" with glyphs, by "\r\n" without; coupling-beam bars only for LL
    // and LLK beams.
    std::wstring Format(bool glyph) const;
    // The buffer forms write into a caller buffer of `capacity` characters, cut to fit and
    // terminated, and answer the characters written.
    std::size_t Format(wchar_t* buffer, std::size_t capacity, bool glyph) const;
    // The Format text in place of what `out` held, in its storage (see RewrittenText).
    void FormatInto(std::wstring& out, bool glyph) const;
    // `coupling`: 10 or 11 write the coupling-beam bars for any kind, 1 only for LL and LLK.
    std::wstring FormatWith(std::wstring_view separator, int coupling, bool glyph) const;
    std::size_t FormatWith(wchar_t* buffer, std::size_t capacity, std::wstring_view separator, int coupling,
                           bool glyph) const;
    void WriteText(WideTextWriter& out, std::wstring_view separator, int coupling, bool glyph) const;
    // The Format text appended to `out`, after a separator when `out` is not empty.
    void AppendText(std::wstring& out, bool glyph) const;
    // Name and section, then the haunch size and the elevation on lines of their own.
    std::wstring FormatHeader() const;
    std::size_t FormatHeader(wchar_t* buffer, std::size_t capacity) const;
    void WriteHeaderText(WideTextWriter& out) const;
    // One (kind, text) pair per item, with glyphs: 1 name and section, 2 stirrups, 3 through
    // bars, 4 bent and 5 diagonal bars (LL and LLK only), 6 side bars, 7 tie bars, 8 elevation.
    void ListItems(std::vector<std::pair<int, std::wstring>>& out) const;
    // The haunch property: "Y" and the given text, scanned with side letters when asked.
    bool ParseHaunchText(std::wstring_view text, bool sideLetters);
};

// Finds and takes the items of a normalised working text (each taken item's characters become
// line feeds); true when stirrups, tie bars, side bars or a section were found.
bool ParseNotationItems(std::wstring& text, fouces_bottom* items, bool inSitu);
// The beam name around the first "L": its length, 0 when none; *start set when found.
std::size_t FindBeamName(std::wstring_view text, std::size_t* start);
// Reads a concentrated-notation text (at most 255 characters are read) into `notation`,
// which the caller has cleared. True when anything was taken or normalised.
bool ParseBeamNotation(std::wstring_view text, BeamNotation* notation);

// The notation's work copy of a text: at most 255 characters, normalised and folded.
std::wstring NotationWorkText(std::wstring_view text);

} // namespace korvath::notation
