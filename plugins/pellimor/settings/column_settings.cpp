/*
 * Holds the module's current column records and works out what callers derive from them: colour
 * bytes, fill opacity, effective covers and the text form of stirrup-count lists. The records are
 * function-local statics, built on first use and handed out by reference, so an edit through one
 * accessor is seen by every later caller. Covers fall back from the record to the open document,
 * and floors fall back from their table entry to one shared default.
 */
#include "plugins/pellimor/settings/column_settings.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/document.h"

namespace pellimor {

namespace {

constexpr int kQueryCover = 9;
constexpr int kFamilyFrameColumn = 3;
constexpr int kFamilyWall = 4;

// The top byte is dropped: 0xFFFF00 gives red 0, green 255, blue 255.
Rgb Bytes(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
            static_cast<std::uint8_t>((word >> 16) & 0xFF)};
}

// Gives 0 when no document is open, so callers must accept 0 as a result.
std::int32_t ProjectCover(int family) {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCover, &cover, family);
    return cover;
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A run of decimal digits at text[i], as a signed 32-bit value (clamped); i moves past it.
bool ReadNumber(const std::wstring& text, std::size_t& i, std::int32_t& value) {
    if (i >= text.size() || !IsDigit(text[i])) return false;
    long long v = 0;
    // Digits past the limit are still consumed but no longer added, so v cannot overflow and i
    // ends after the whole run.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (v <= INT_MAX) v = v * 10 + (text[i] - L'0');
    value = v > INT_MAX ? INT_MAX : static_cast<std::int32_t>(v);
    return true;
}

// One "<a,b,c,d>" starting at text[start]; end is the position after it.
bool MatchEntry(const std::wstring& text, std::size_t start, std::int32_t (&values)[4], std::size_t& end) {
    if (text[start] != L'<') return false;
    std::size_t i = start + 1;
    for (int k = 0; k < 4; ++k) {
        if (!ReadNumber(text, i, values[k])) return false;
        const wchar_t expected = k < 3 ? L',' : L'>';
        if (i >= text.size() || text[i] != expected) return false;
        ++i;
    }
    end = i;
    return true;
}

} // namespace

Rgb ColumnProjectSettings::DefaultColourRgb() const {
    return Bytes(defaultColour);
}
Rgb ColumnProjectSettings::ComputedColourRgb() const {
    return Bytes(computedColour);
}
Rgb ColumnProjectSettings::FullCapColourRgb() const {
    return Bytes(fullCapColour);
}
Rgb ColumnProjectSettings::PartialCapColourRgb() const {
    return Bytes(partialCapColour);
}

std::int32_t ColumnProjectSettings::StirrupCover(bool hidden) const {
    if (hidden) return hiddenStirrupCover != 0 ? hiddenStirrupCover : ProjectCover(kFamilyWall);
    return frameStirrupCover != 0 ? frameStirrupCover : ProjectCover(kFamilyFrameColumn);
}

std::int32_t ColumnProjectSettings::TieCover(bool hidden) const {
    const std::int32_t cover = StirrupCover(hidden);
    // Tested before the subtraction, so an absent cover stays 0 instead of becoming -10; a cover
    // of 25 gives 15 when ties hook the stirrup.
    if (cover == 0) return 0;
    return tieHooksMainBar ? cover : cover - 10;
}

void InitProjectColumnDefaults(ColumnProjectSettings& settings) {
    // The fresh record also empties stirrupCounts, which ParseStirrupCounts would otherwise
    // extend.
    settings = ColumnProjectSettings();
}

void InitColumnFloorDefaults(ColumnFloorSettings& settings) {
    settings = ColumnFloorSettings();
}

void InitRenFangDefaults(RenFangSettings& covers) {
    covers = RenFangSettings();
}

ColumnProjectSettings& CurrentColumnSettings() {
    static ColumnProjectSettings settings;
    return settings;
}

double ProjectColumnOpacity() {
    // 10 gives 0.9; 150 would give -0.5 and is raised to 0.
    return std::max(0.0, 1.0 - CurrentColumnSettings().transparency / 100.0);
}

RenFangSettings& CurrentRenFangSettings() {
    static RenFangSettings covers;
    return covers;
}

FloorSettingsTable& CurrentFloorSettingsTable() {
    static FloorSettingsTable table;
    return table;
}

const ColumnFloorSettings& DefaultFloorSettings() {
    static const ColumnFloorSettings settings;
    return settings;
}

const ColumnFloorSettings& GetFloorSettings(std::uint64_t floorId) {
    const FloorSettingsTable& table = CurrentFloorSettingsTable();
    // Uses find because operator[] would insert an entry and detach the floor from the default.
    const auto it = table.find(floorId);
    return it != table.end() ? it->second : DefaultFloorSettings();
}

void SetFloorSettings(std::uint64_t floorId, const ColumnFloorSettings& settings) {
    CurrentFloorSettingsTable()[floorId] = settings;
}

std::wstring FormatStirrupCounts(const StirrupCountList& list) {
    std::wstring text;
    wchar_t piece[64];
    for (const StirrupCountEntry& e : list) {
        std::swprintf(piece, 64, L"<%d,%d,%d,%d>", e.Spacing, e.SecondSpacing, e.Mode, e.Count);
        text += piece;
    }
    return text;
}

void ParseStirrupCounts(const std::wstring& text, StirrupCountList& list) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::int32_t v[4];
        std::size_t end = 0;
        if (!MatchEntry(text, i, v, end)) {
            // Moves on by one character only, so an entry inside a broken one is still found:
            // "<1,<200,0,2,5>" yields the second.
            ++i;
            continue;
        }
        // The text order differs from the member order: "<200,0,2,5>" becomes SecondSpacing 0,
        // Count 5, Mode 2, Spacing 200.
        list.push_back(StirrupCountEntry{v[1], v[3], v[2], v[0]});
        i = end;
    }
}

} // namespace pellimor
