/*
 * Converts reinforcement layers between typed text, a one-byte layer code and the stored record.
 * The prefix letters choose the code and the rest of an entry is left to the spacing spec. Lists
 * hold the layers of several groups at once, so formatting filters by group, and parsing replaces
 * one group's entries and keeps the list sorted by code.
 */
#include "plugins/nostrel/raft/rebar_layer_spec.h"

#include <algorithm>
#include <cwctype>

#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// Maps the code ranges of old records to the present codes: 5 becomes 4, 64 becomes 16 and 200
// becomes 48. It must run on old records only, because a present 64 would turn into 16.
std::uint8_t CurrentCode(std::uint8_t old) {
    if (old <= 3) return old;
    if (old <= 15) return 4;
    if (old <= 63) return 8;
    if (old <= 127) return 16;
    if (old <= 191) return 32;
    return 48;
}

bool IsSeparator(wchar_t c) {
    return c == L' ' || c == L':' || c == L'：' || c == L';' || c == L'；';
}

// Whether a code belongs to a group, as the list's texts select them.
bool Shown(int code, int group) {
    switch (group) {
    case 1: return code < 9;
    case 2: return code < 5;
    case 3: return code > 15;
    default: return true;
    }
}

} // namespace

// Returns the number of characters used, or 0 when no entry starts at text; out is reset first, so
// a failed parse leaves a default entry with no old values.
int RebarLayerSpec::Parse(RebarLayerSpec* out, const wchar_t* text) {
    if (out == nullptr) return 0;
    *out = RebarLayerSpec();
    if (text == nullptr) return 0;
    const wchar_t first = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[0])));
    // The second character is read only when the first is not the terminator, so an empty text is
    // not read past its end.
    const wchar_t second = first != 0 ? static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[1]))) : 0;
    int read = 1;
    std::uint8_t code = 0;
    if (first == L'f') {
        code = 8;
    } else if (first == L'k') {
        code = 64;
    } else if (first == L's') {
        code = 4;
    } else if ((first == L'x' && second == L'y') || (first == L'y' && second == L'x')) {
        code = 3;
        read = 2;
    } else if (first == L'x') {
        code = 1;
    } else if (first == L'y') {
        code = 2;
    } else {
        return 0;
    }
    while (text[read] != 0 && IsSeparator(text[read]))
        ++read;
    int length = 0;
    const wchar_t* end = out->spec.ParsePrefix(text + read, &length);
    if (end == nullptr || length == 0) {
        out->spec.Clear();
        return 0;
    }
    out->code = code;
    // The count includes prefix and separators: "XY:" followed by a spec of 8 characters gives 11.
    return static_cast<int>(end - text);
}

int RebarLayerSpec::Format(const RebarLayerSpec& s, std::wstring* out) {
    if (out == nullptr) return 0;
    const std::size_t before = out->size();
    // Codes 1, 2, 3 and their multiples by 16 (16, 32, 48) print the same prefix, so the text
    // alone does not tell the groups apart. The test for both bits comes first; otherwise 48 would
    // print as "X:".
    const int c = s.code;
    if (c == 3 || (c & 0x30) == 0x30)
        out->append(L"XY:");
    else if (c == 1 || (c & 0x10) != 0)
        out->append(L"X:");
    else if (c == 2 || (c & 0x20) != 0)
        out->append(L"Y:");
    else if (c == 4)
        out->append(L"S:");
    else if (c == 8)
        out->append(L"F:");
    else if (c == 64)
        out->append(L"K:");
    wchar_t spec[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    s.spec.Format(spec, true);
    out->append(spec);
    return static_cast<int>(out->size() - before);
}

int FormatRebarLayerList(std::wstring* out, const std::vector<RebarLayerSpec>& list, int group) {
    if (out == nullptr) return 0;
    const std::size_t before = out->size();
    for (const RebarLayerSpec& s : list) {
        if (!Shown(s.code, group)) continue;
        RebarLayerSpec::Format(s, out);
        out->push_back(L' ');
    }
    // Counts only what this call appended, including the space after each entry; text already in
    // out is kept.
    return static_cast<int>(out->size() - before);
}

// Entries of the group are removed before the text is looked at, so for groups 1 to 3 a null or
// empty text clears them. Any other group number removes nothing and only adds.
void ParseRebarLayerList(const wchar_t* text, std::vector<RebarLayerSpec>* list, int group) {
    if (list == nullptr) return;
    auto removeIf = [&](auto test) { list->erase(std::remove_if(list->begin(), list->end(), test), list->end()); };
    if (group == 1) list->clear();
    // Every code the group shows is replaced: the bottom bars' group covers the horizontal
    // bars (4) too, so that they can be taken out by retyping the row.
    if (group == 2) removeIf([](const RebarLayerSpec& s) { return s.code <= 4; });
    if (group == 3) removeIf([](const RebarLayerSpec& s) { return s.code > 8; });
    if (text == nullptr) return;
    for (const wchar_t* at = text; *at != 0;) {
        RebarLayerSpec entry;
        const int read = RebarLayerSpec::Parse(&entry, at);
        if (read == 0) {
            // One character is skipped where no entry starts, so stray text between entries is
            // passed over and the loop still reaches the end.
            ++at;
            continue;
        }
        at += read;
        // Restores what the shared prefixes lose: "X:" parses as 1 and becomes 16 in group 3,
        // "XY:" goes from 3 to 48. A "K:" entry is already 64 and stays.
        if (group == 3 && entry.code < 4) entry.code = static_cast<std::uint8_t>(entry.code * 16);
        const bool belongs = group == 1 ? entry.code <= 8 : group == 2 ? entry.code <= 4 : group == 3 ? entry.code >= 16 : true;
        if (!belongs) continue;
        // Of entries that SameLayer matches, the one listed first wins, including one kept from
        // another group.
        if (std::any_of(list->begin(), list->end(), [&](const RebarLayerSpec& s) { return s.SameLayer(entry); }))
            continue;
        list->push_back(entry);
    }
    if (list->size() >= 2)
        std::stable_sort(list->begin(), list->end(),
                         [](const RebarLayerSpec& a, const RebarLayerSpec& b) { return a.code < b.code; });
}

void RebarLayerSpec::Write(sys::WriteStream& s) const {
    s.WriteByte(code);
    sys::WriteAltSpacingSpec(s, spec);
}

void RebarLayerSpec::Read(sys::ReadStream& s, int memberVersion) {
    const std::uint8_t stored = s.ReadByte();
    // Records of member versions below 4 carry the old codes; the byte is read either way, so the
    // spec after it starts at the right place.
    code = memberVersion < 4 ? CurrentCode(stored) : stored;
    spec = sys::ReadAltSpacingSpec(s);
}

} // namespace nostrel
