/*
 * Holds the settings of a beam-type pile cap and converts them between one free-form notation
 * text, single field texts, a binary stream and XML attributes. The whole text is read by
 * elimination: each parser takes its part out of a working buffer by blanking it, and the next one
 * searches what is left. Top and bottom bars are kept as text, while section, side bars, stirrups
 * and ties are parsed records. Hooks are texts too, turned into a length only when one is asked
 * for.
 */
#include "plugins/korvath/foundation/pile_beam_settings.h"

#include <cmath>
#include <cwchar>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

namespace {

bool IsAsciiLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Only the length read matters here; the parsed record is dropped. Zero or a negative result both
// mean that no specification starts at this place.
std::size_t CountSpecAt(std::wstring_view text) {
    RebarSpecN read;
    const int used = RebarSpecN::ParseCount(text, &read);
    return used > 0 ? static_cast<std::size_t>(used) : 0;
}

// One count specification, then any "+" followed by another.
std::size_t GroupAt(std::wstring_view text) {
    std::size_t at = CountSpecAt(text);
    if (at == 0) return 0;
    while (at < text.size() && text[at] == L'+') {
        // A "+" with no specification after it stays outside the group: "4C20+x" gives length 4.
        const std::size_t more = CountSpecAt(text.substr(at + 1));
        if (more == 0) break;
        at += 1 + more;
    }
    return at;
}

// Overwrites instead of erasing, so positions found earlier stay valid and the texts on either
// side do not run together into something new.
void Blank(std::wstring& buffer, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count && i < buffer.size(); ++i)
        buffer[i] = L' ';
}

// Tries the parser at every position; the characters it read are blanked out.
template <typename Parser> bool TakeFirst(std::wstring& buffer, Parser parse) {
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // The leftmost place where the parser succeeds wins, even if a longer match starts later.
        // The parser must return the length counted from the start of the view it is given, since
        // that many characters are blanked from i.
        const std::size_t used = parse(std::wstring_view(buffer).substr(i));
        if (used == 0) continue;
        Blank(buffer, i, used);
        return true;
    }
    return false;
}

// The first bar-group text of the text, empty when there is none.
std::wstring FirstBarGroup(std::wstring_view text, std::size_t* at = nullptr, std::size_t* length = nullptr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t used = FindBarGroupText(text.substr(i));
        if (used == 0) continue;
        // The position and length cover everything FindBarGroupText took, trailing blanks
        // included, while the returned text is trimmed. For "4C20 " the length is 5 and the text
        // "4C20".
        if (at != nullptr) *at = i;
        if (length != nullptr) *length = used;
        // Blanks that no count follows belong to no group: the text keeps the bars alone.
        std::wstring group(text.substr(i, used));
        while (!group.empty() && group.back() == L' ')
            group.pop_back();
        return group;
    }
    return {};
}

// A cap's stirrups written with one bar keep that bar's legs for the second zone too, as
// the default record does; the beam parser leaves those legs 0 when no second bar is given.
void MatchSecondLegs(StirrupSpec& stirrups) {
    if (stirrups.normal.DiameterMm() == 0) stirrups.normalLegs = stirrups.legs;
}

// Reads stirrups only at the front of the text, as TakeFirst needs; FindCapStirrups searches the
// whole text for the single-field and XML paths. Both settle the second legs, so the record comes
// out alike whichever path read it.
std::size_t ParseCapStirrups(std::wstring_view text, StirrupSpec* stirrups) {
    const std::size_t used = ParseStirrupSpec(text, stirrups);
    if (used != 0) MatchSecondLegs(*stirrups);
    return used;
}

bool FindCapStirrups(std::wstring_view text, StirrupSpec* stirrups) {
    if (!FindStirrupSpec(text, stirrups)) return false;
    MatchSecondLegs(*stirrups);
    return true;
}

std::wstring WithoutBlanks(std::wstring_view text) {
    std::wstring out;
    for (wchar_t c : text)
        if (c != L' ') out.push_back(c);
    return out;
}

} // namespace

// Returns the length of the bar group at the front of the text, or 0. A group is one or more "+"
// joined specifications, further ones after "/", and then optionally a blank and plain counts
// divided by "/".
std::size_t FindBarGroupText(std::wstring_view text) {
    std::size_t at = GroupAt(text);
    if (at == 0) return 0;
    while (at < text.size() && text[at] == L'/') {
        ++at;
        const std::size_t more = GroupAt(text.substr(at));
        if (more != 0) {
            at += more;
            continue;
        }
        // A slash with no specification behind it still belongs to the group, and so does a second
        // one right after it: "4C20/" gives 5 and "4C20//" gives 6.
        if (at < text.size() && text[at] == L'/') ++at;
        break;
    }
    if (at < text.size() && text[at] == L' ') {
        while (at < text.size() && text[at] == L' ')
            ++at;
        // In "6C20 2/4" the specification ends at 4, the blank at 5, the "2" at 6 and the "/4" at
        // 8, so all 8 characters are one group. Blanks with no digit after them are still counted
        // in the length.
        if (at < text.size() && IsDecimalDigit(text[at])) {
            while (at < text.size() && IsDecimalDigit(text[at]))
                ++at;
            // A slash is taken only when a digit follows, so a trailing one after the counts is
            // left in the text.
            while (at + 1 < text.size() && text[at] == L'/' && IsDecimalDigit(text[at + 1])) {
                ++at;
                while (at < text.size() && IsDecimalDigit(text[at]))
                    ++at;
            }
        }
    }
    return at;
}

PileBeamSettings::PileBeamSettings() {
    section.Set(600, 800);
    sideBars.SetCount(kGradeC, 8, 4, false);
    // The stirrups start as one C8 bar at spacing 150 with 2 legs; the empty second bar and the
    // second spacing of 0 agree with KeepInvariant.
    RebarSpec c8;
    c8.Set(kGradeC, 8);
    stirrups.Set(c8, RebarSpec{}, 150, 0, 2);
}

// A cap beam has one section height and one stirrup spacing, while the record types it shares have
// room for two. SetText ends with this call, so a second value in the typed text is dropped.
void PileBeamSettings::KeepInvariant() {
    section.secondHeight = 0;
    stirrups.normalSpacing = 0;
}

std::wstring PileBeamSettings::Text(int item) const {
    switch (item) {
    case kWhole: {
        // The whole text leaves empty parts out, while the single items below show "无" for them;
        // the section alone is formatted even when empty.
        std::wstring text = name;
        if (!section.IsEmpty()) text += L" " + section.Format();
        if (!text.empty()) text += L"\r\n";
        if (!stirrups.IsEmpty()) text += stirrups.Format() + L"\r\n";
        text += topBarsText;
        if (!bottomBarsText.empty()) {
            // The semicolon stands only between two bar texts; with just one of them present the
            // line holds that text alone.
            if (!topBarsText.empty()) text += L";";
            text += bottomBarsText;
        }
        if (!topBarsText.empty() || !bottomBarsText.empty()) text += L"\r\n";
        if (!sideBars.IsEmpty()) text += sideBars.Format() + L"\r\n";
        if (!ties.IsEmpty()) text += ties.Format() + L"\r\n";
        return text;
    }
    case kTopBars:
        return topBarsText.empty() ? L"无" : topBarsText;
    case kBottomBars:
        return bottomBarsText.empty() ? L"无" : bottomBarsText;
    case kSideBars:
        return sideBars.IsEmpty() ? L"无" : sideBars.Format();
    case kStirrups:
        return stirrups.IsEmpty() ? L"无" : stirrups.Format();
    case kTies:
        return ties.IsEmpty() ? L"无" : ties.Format();
    case kSection:
        return section.Format();
    default:
        return {};
    }
}

void PileBeamSettings::SetText(std::wstring_view text, int item) {
    switch (item) {
    case kWhole: {
        // Everything is cleared first, so a part the text does not mention ends up empty instead
        // of keeping its old value. The hooks, flags and topOffset are not part of the text and
        // stay.
        name.clear();
        section.Clear();
        sideBars.Clear();
        stirrups.Clear();
        ties.Clear();
        topBarsText.clear();
        bottomBarsText.clear();
        std::wstring buffer(text.substr(0, kTextCapacity));
        // Both clean-ups have to be finished before the name is looked for, because the positions
        // found below index this buffer and would go wrong if it changed length afterwards.
        NormalizeNotationText(buffer);
        notation::FoldNotationPunctuation(buffer);
        // The name is located by the first L in the text. From there it grows left over letters
        // and right over letters, digits, dashes and underscores.
        const std::size_t l = buffer.find_first_of(L"Ll");
        if (l != std::wstring::npos) {
            std::size_t start = l;
            while (start > 0 && IsAsciiLetter(buffer[start - 1]))
                --start;
            // A single character in front of the letters is taken in when it opens the text. In
            // "2CTL1 600x800" the L is at 3, the letters begin at 1, start becomes 0 and the name
            // is "2CTL1".
            if (start == 1) start = 0;
            std::size_t end = l + 1;
            while (end < buffer.size() && (IsAsciiLetter(buffer[end]) || IsDecimalDigit(buffer[end]) ||
                                           buffer[end] == L'-' || buffer[end] == L'—' || buffer[end] == L'_'))
                ++end;
            name = buffer.substr(start, end - start);
            // The name goes first so that its digits cannot be read as part of a bar count or a
            // section.
            Blank(buffer, start, end - start);
        }
        // The order decides which parser gets a piece that more than one could read. The plain bar
        // groups are looked for last, when stirrups, ties, side bars and section are already
        // blanked.
        TakeFirst(buffer, [this](std::wstring_view at) { return ParseCapStirrups(at, &stirrups); });
        TakeFirst(buffer, [this](std::wstring_view at) { return notation::ParseTieBarSpec(at, &ties); });
        TakeFirst(buffer, [this](std::wstring_view at) { return ParseSideBarSpec(at, &sideBars); });
        TakeFirst(buffer, [this](std::wstring_view at) { return notation::ParseBeamSection(at, &section); });
        std::size_t at = 0;
        std::size_t length = 0;
        topBarsText = FirstBarGroup(buffer, &at, &length);
        // Without this the second search would find the top group again. The first group left in
        // the buffer is the top bars, the next one the bottom bars.
        if (!topBarsText.empty()) Blank(buffer, at, length);
        bottomBarsText = FirstBarGroup(buffer);
        break;
    }
    case kTopBars:
        // Single items are read from the text as given, without the clean-ups of kWhole. A text
        // with no bar group in it leaves the field empty, which Text shows as "无".
        topBarsText = FirstBarGroup(text);
        break;
    case kBottomBars:
        bottomBarsText = FirstBarGroup(text);
        break;
    case kSideBars:
        FindSideBarSpec(text, &sideBars);
        break;
    case kStirrups:
        FindCapStirrups(text, &stirrups);
        break;
    case kTies:
        notation::FindTieBarSpec(text, &ties);
        break;
    case kSection:
        notation::FindBeamSection(text, &section);
        break;
    default:
        break;
    }
    KeepInvariant();
}

// 1 is the top hook, 2 the bottom hook, and any other number the side hook; SetHookText and
// HookLength choose the same way.
std::wstring PileBeamSettings::HookText(int which) const {
    const std::wstring& hook = which == 1 ? topHook : (which == 2 ? bottomHook : sideHook);
    return hook.empty() ? L"无" : hook;
}

void PileBeamSettings::SetHookText(std::wstring_view text, int which) {
    std::wstring hook = WithoutBlanks(text);
    // A d in either case, half or full width, marks a length given in bar diameters, and such a
    // text is kept as typed apart from its blanks. Anything else becomes a plain number: "300.7"
    // is stored as "300" and "-200" as "200".
    if (hook.find_first_of(L"dD\xFF44\xFF24") == std::wstring::npos) {
        // A hook without a diameter is a length in whole millimetres: the size of the number
        // at the front, its fraction dropped, 0 when there is none. It is kept as text, so a
        // length past what an int holds is written out whole rather than wrapped.
        wchar_t digits[400] = {};
        // The largest double has 309 digits before the point, so 400 characters hold any finite
        // value and the terminator.
        std::swprintf(digits, 400, L"%.0f", std::trunc(std::fabs(sys::ReadTypedDecimal(hook))));
        hook = digits;
    }
    if (hook.size() > kHookCapacity) hook.resize(kHookCapacity);
    (which == 1 ? topHook : (which == 2 ? bottomHook : sideHook)) = hook;
}

// Works the hook text out as an expression in which d is a bar diameter, so one hook text gives
// different lengths for different bars, while a plain number does not depend on d.
int PileBeamSettings::HookLength(int which, const int* diameter) const {
    int d = sideBars.spec.DiameterMm();
    // The caller's diameter counts for the top and bottom hooks only. The side hook, and any call
    // without a diameter, uses the diameter of the side bars.
    if ((which == 1 || which == 2) && diameter != nullptr) d = *diameter;
    const std::wstring& hook = which == 1 ? topHook : (which == 2 ? bottomHook : sideHook);
    char narrow[256] = {};
    if (WideToAscii(hook, narrow) == 0) return 0;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    int value = 0;
    DoubleToIntOrZero(sys::EvaluateExpressionA(&variables, narrow, sys::ExpressionBuiltinFunction), &value);
    return value;
}

// The order of these calls is the stored format, and Read must follow it step by step; note that
// the side hook comes before the bottom hook. No version is written here, so the caller has to
// supply it when reading. Bars go out as texts, the form Read expects from kVersionBarTexts on.
void PileBeamSettings::Write(sys::WriteStream& stream) const {
    stream.WriteByte(flags);
    stream.WriteWString(name.c_str());
    stream.WriteInt32(topOffset);
    notation::WriteSection(section, stream);
    stream.WriteWString(topBarsText.c_str());
    stream.WriteWString(bottomBarsText.c_str());
    notation::WriteSideBars(sideBars, stream);
    notation::WriteStirrups(stirrups, stream);
    notation::WriteTie(ties, stream);
    stream.WriteWString(topHook.c_str());
    stream.WriteWString(sideHook.c_str());
    stream.WriteWString(bottomHook.c_str());
}

void PileBeamSettings::Read(sys::ReadStream& stream, int version) {
    flags = stream.ReadByte();
    stream.ReadWString(name);
    topOffset = stream.ReadInt32();
    notation::ReadSection(&section, stream);
    // The loop handles the top bars and then the bottom bars, in the order they were written.
    for (std::wstring* bars : {&topBarsText, &bottomBarsText}) {
        if (version >= kVersionBarTexts) {
            stream.ReadWString(*bars);
        } else {
            // Older data holds a bar record in this place, not a text. It has to be read in full
            // to keep the stream in step, and is then turned into the text form used now.
            RebarSpecN old;
            old.Read(stream);
            *bars = old.FormatCount();
        }
    }
    notation::ReadSideBars(&sideBars, stream);
    notation::ReadStirrups(&stirrups, stream);
    notation::ReadTie(&ties, stream);
    stream.ReadWString(topHook);
    stream.ReadWString(sideHook);
    stream.ReadWString(bottomHook);
}

// A hook is written only together with its bars, so the hook of a side without bars is not saved.
// The flags and topOffset go to the stream only, not into the XML.
void PileBeamSettings::WriteXml(sys::XmlNode& element) const {
    WriteSectionText(element, L"编号", name);
    WriteSectionText(element, L"截面", section.Format());
    if (!topBarsText.empty()) {
        WriteSectionText(element, L"面筋", topBarsText);
        WriteSectionText(element, L"面筋弯钩", topHook);
    }
    if (!bottomBarsText.empty()) {
        WriteSectionText(element, L"底筋", bottomBarsText);
        WriteSectionText(element, L"底筋弯钩", bottomHook);
    }
    if (!sideBars.IsEmpty()) {
        WriteSectionText(element, L"腰筋", sideBars.Format());
        WriteSectionText(element, L"腰筋弯钩", sideHook);
    }
    if (!stirrups.IsEmpty()) WriteSectionText(element, L"箍筋", stirrups.Format());
    if (!ties.IsEmpty()) WriteSectionText(element, L"拉钩", ties.Format());
}

void PileBeamSettings::ReadXml(const sys::XmlNode& element) {
    name = SectionText(element, L"编号");
    topBarsText = SectionText(element, L"面筋");
    topHook = SectionText(element, L"面筋弯钩");
    bottomBarsText = SectionText(element, L"底筋");
    bottomHook = SectionText(element, L"底筋弯钩");
    sideHook = SectionText(element, L"腰筋弯钩");
    // The name, bar texts and hooks above are always replaced, but the four parsed records change
    // only when their attribute is present. Otherwise they keep what the object held, which for a
    // new one is the constructor's values.
    if (SectionHas(element, L"截面")) notation::FindBeamSection(SectionText(element, L"截面"), &section);
    if (SectionHas(element, L"腰筋")) FindSideBarSpec(SectionText(element, L"腰筋"), &sideBars);
    if (SectionHas(element, L"箍筋")) FindCapStirrups(SectionText(element, L"箍筋"), &stirrups);
    if (SectionHas(element, L"拉钩")) notation::FindTieBarSpec(SectionText(element, L"拉钩"), &ties);
}

} // namespace korvath
