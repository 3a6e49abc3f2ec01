/*
 * Maps a pair of picture number and value ID to a field of the working settings, as text in both
 * directions. Get and Set first look the pair up in one table of plain text fields and fall back
 * to a switch per picture for numbers, check marks and combined values. ShapeShown reads the same
 * settings to pick the shapes of the chosen variant, so a canvas has to ask again after a Set.
 * Both switches must handle the same IDs in the same sense, because what Get shows is what the
 * user edits and hands to Set.
 */
#include "plugins/korvath/settings/beam_picture_values.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <vector>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/settings_row_number.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

namespace {

// Strips blanks, tabs and the full-width space U+3000 from both ends. For a text of blanks alone,
// first reaches the end and the second loop stops there, giving an empty string.
std::wstring Trimmed(const std::wstring& s)
{
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\u3000'; };
    size_t first = 0;
    while (first < s.size() && blank(s[first]))
        ++first;
    size_t last = s.size();
    while (last > first && blank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

std::wstring Number(long long v)
{
    return std::to_wstring(v);
}

// A number of a picture is the number at the start of its entry, 0 for none. One the field
// keeps in 16 bits (`most`): a negative entry is ignored, and one past the field would be stored
// wrapped as another length, so it is refused in the box.
template <typename Field>
void TakeStored(Field* field, const wchar_t* name, long long most, const std::wstring& text)
{
    const long long n = LeadingInt(text);
    if (n < 0 || !SettingsNumberFits(ui::NumberField{name, 0, static_cast<double>(most), 0, L"mm"}, n))
        return;
    *field = static_cast<Field>(n);
}

// A number stored only when it lies in low..high; any other entry is ignored.
template <typename Field>
void TakeWithin(Field* field, long long low, long long high, const std::wstring& text)
{
    // With low at 0, a text without a leading number counts as 0 and is stored. For a field of 0
    // to 50, an entry of 60 leaves the old value without any message.
    const long long n = LeadingInt(text);
    if (n >= low && n <= high)
        *field = static_cast<Field>(n);
}

// The web height and the slab thickness: a decimal cut to a whole number, a negative one 0, one
// past 16 bits the given value.
std::uint16_t SideBarRuleNumber(const std::wstring& text, std::uint16_t past)
{
    // For the web height, whose `past` is 450, an entry of 70000 gives 450 and one of -3 gives 0.
    const int n = LeadingWholeNumber(text);
    return n < 0 ? 0 : n > 0xFFFF ? past : static_cast<std::uint16_t>(n);
}

// The plain text values of the pictures: picture, ID, the field and the field's capacity.
struct TextValue {
    int picture;
    int id;
    // A member pointer instead of an address, so that one constant table serves whichever settings
    // object the page works on.
    std::wstring BeamSettings::*field;
    // Counted in characters; Set cuts the entry to it before storing.
    std::size_t capacity;
};

constexpr std::size_t kRule = BeamSettings::kRuleCapacity;
constexpr std::size_t kShort = BeamSettings::kShortCapacity;
constexpr std::size_t kLong = BeamSettings::kLongCapacity;

// This table is searched before the switches in Get and Set, so a pair listed here never reaches
// them. Each capacity equals the one the settings file reader uses for the same field, so a text
// accepted here is not shortened further when the file is read back; change both together.
const TextValue kTextValues[] = {
    {102, 1, &BeamSettings::wklMiddleTopHook, kShort},
    {102, 2, &BeamSettings::wklMiddleBottomHook, kShort},
    {102, 3, &BeamSettings::wklEndTopHook, kRule},
    {104, 1, &BeamSettings::hangerStraightPart, kShort},
    {104, 2, &BeamSettings::hangerHeight, kShort},
    {105, 1, &BeamSettings::jlCantileverHook, kShort},
    {105, 2, &BeamSettings::jlHook, kShort},
    {105, 3, &BeamSettings::jlExtensionTop, kRule},
    {105, 4, &BeamSettings::jlAnchorage, kShort},
    {105, 5, &BeamSettings::jlExtensionBottom, kRule},
    {106, 1, &BeamSettings::firstRowExtension, kLong},
    {106, 2, &BeamSettings::secondRowExtension, kLong},
    {106, 4, &BeamSettings::lExtension, kLong},
    {107, 1, &BeamSettings::kzlBottomHook, kShort},
    {107, 2, &BeamSettings::kzlTopHook, kShort},
    {108, 1, &BeamSettings::klMiddleTopHook, kRule},
    {108, 2, &BeamSettings::klMiddleBottomHook, kRule},
    {108, 3, &BeamSettings::klEndTopHook, kShort},
    {108, 4, &BeamSettings::klEndBottomHook, kShort},
    {108, 5, &BeamSettings::lStepTopHook, kRule},
    {109, 1, &BeamSettings::cantileverTopAnchorage, kLong},
    {109, 2, &BeamSettings::cantileverTopHook, kShort},
    {109, 5, &BeamSettings::cantileverLength, kLong},
    {109, 6, &BeamSettings::cantileverBottomAnchorage2, kLong},
    {109, 7, &BeamSettings::cantileverBottomAnchorage, kLong},
    {165, 1, &BeamSettings::l135Hook, kShort},
    {165, 3, &BeamSettings::lBottomAnchorage, kLong},
    {166, 1, &BeamSettings::constructionLap, kRule},
    {166, 2, &BeamSettings::torsionLap, kRule},
    {216, 3, &BeamSettings::haunchDenseZone, kRule},
    {223, 1, &BeamSettings::topBarConnectionZone, kRule},
    {223, 2, &BeamSettings::topBarConnectionOffset, kRule},
    {224, 5, &BeamSettings::padLength, kRule},
};

// Null means that the pair is no plain text and belongs to the picture's own switch case.
const TextValue* TextValueOf(int picture, int id)
{
    for (const TextValue& v : kTextValues)
        if (v.picture == picture && v.id == id)
            return &v;
    return nullptr;
}

// The padding-iron numbers of picture 224 by ID, and their names.
const wchar_t* PadNameOf(int id)
{
    static const wchar_t* const kNames[] = {L"面起步距", L"面间距", L"底起步距", L"底间距"};
    return id >= 1 && id <= 4 ? kNames[id - 1] : L"";
}

// Null for any other ID; the callers use that to go on to the rounding marks 7 and 8 of the same
// picture.
std::uint16_t BeamSettings::*PadNumberOf(int id)
{
    switch (id) {
    case 1: return &BeamSettings::padTopStart;
    case 2: return &BeamSettings::padTopSpacing;
    case 3: return &BeamSettings::padBottomStart;
    case 4: return &BeamSettings::padBottomSpacing;
    default: return nullptr;
    }
}

// Bits of the label byte that pictures 109 and 165 switch.
constexpr std::uint8_t kSecondRowLaidDown = 0x08;
// The upper four bits of the same byte hold the variant of picture 109 that ShapeShown reads, so a
// mask here has to stay below 0x10.
constexpr std::uint8_t kLStirrups135 = 0x04;

const wchar_t* Mark(bool set)
{
    return set ? L"1" : L"0";
}

} // namespace

// Keeps the pointers without owning them, so the objects must outlive this one. `settings` must
// not be null, as it is dereferenced without a test; `floor` and `project` are tested before use.
BeamPictureValues::BeamPictureValues(BeamSettings* settings, FloorBeamSettings* floor, const BeamSettings* project)
    : settings_(settings), floor_(floor), project_(project)
{
}

void BeamPictureValues::FormatCoverValues(const std::wstring& text, std::wstring* field)
{
    // Up to three runs of digits from the first 255 characters, each at most 200; a run worth 0
    // is no cover. No cover read leaves the field as it was.
    std::vector<long long> numbers;
    const size_t end = std::min<size_t>(text.size(), 255);
    for (size_t i = 0; i < end && numbers.size() < 3;) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        long long v = 0;
        // Capping at every digit keeps the value small however long the run is: from 200 the next
        // step gives at most 2009, which is cut to 200 again.
        for (; i < end && text[i] >= L'0' && text[i] <= L'9'; ++i)
            v = std::min<long long>(v * 10 + (text[i] - L'0'), 200);
        if (v != 0)
            numbers.push_back(v);
    }
    if (numbers.empty())
        return;
    // "20 25 30" is kept whole, "25,25,25" becomes "25", and "20 25" becomes "20" because two
    // values are not enough for the long form. "0 300" also has one usable value and becomes
    // "200".
    if (numbers.size() == 3 && !(numbers[0] == numbers[1] && numbers[1] == numbers[2]))
        *field = Number(numbers[0]) + L' ' + Number(numbers[1]) + L' ' + Number(numbers[2]);
    else
        *field = Number(numbers[0]);
}

// An unknown picture or ID gives an empty text, never an error.
std::wstring BeamPictureValues::Get(int picture, int id) const
{
    const BeamSettings& s = *settings_;
    if (const TextValue* v = TextValueOf(picture, id))
        return s.*(v->field);
    switch (picture) {
    case 106:
        if (id == 3)
            return Number(s.rowIndent);
        return id == 5 ? Mark(s.lEnd != 0) : L"";
    case 109:
        if (id == 3)
            return Number(s.cantileverCover);
        return id == 4 ? Mark((s.label & kSecondRowLaidDown) != 0) : L"";
    case 165:
        if (id == 2)
            return Mark((s.label & kLStirrups135) != 0);
        return id == 4 ? Mark(s.LLG5D()) : L"";
    case 216:
        if (id == 1)
            return Mark(s.HaunchMiddleThrough());
        // The mark is the opposite of the stored option: it is set while the option is off.
        // ShapeShown uses the same sense for shapes 1003 and 1004.
        return id == 2 ? Mark(!s.HaunchBottomIntoHaunch()) : L"";
    case 224:
        if (auto field = PadNumberOf(id)) {
            const std::uint16_t v = s.*field;
            // Only the two spacings show 0 as a word; a starting distance of 0 is shown as the
            // number.
            return (id == 2 || id == 4) && v == 0 ? L"不计算" : Number(v);
        }
        if (id == 7)
            return Mark(s.PadRoundUp());
        // IDs 7 and 8 are the two opposite marks of one flag, so exactly one of them is set. Set
        // can therefore flip the flag for either.
        return id == 8 ? Mark(!s.PadRoundUp()) : L"";
    case 103:
        switch (id) {
        case 1: return Number(s.beamEndCover);
        case 2: return s.coverSmall;
        case 3: return s.coverLarge;
        case 4: return Number(s.stirrupCoverSides);
        case 5: return Number(s.stirrupCoverTopBottom);
        case 6: return Number(s.llStirrupCover);
        case 8: return Number(s.pileCapEndCover);
        case 9: return Number(s.pileCapSideCover);
        // 10 and 11 form one pair of opposite marks, 12 and 13 another; each pair shows a single
        // flag.
        case 10: return s.LegStirrupOption() ? L"1" : L"0";
        case 11: return s.LegStirrupOption() ? L"0" : L"1";
        case 12: return s.TieOption1() ? L"1" : L"0";
        case 13: return s.TieOption1() ? L"0" : L"1";
        default: return L"";
        }
    case 1062: {
        // Without a floor record this picture shows nothing, and Set ignores its entries.
        if (!floor_)
            return L"";
        const FloorBeamSettings& f = *floor_;
        if (id == 7)
            return f.useProject ? L"1" : L"0";
        // A floor that follows the project shows the project's covers, marked with "[*]". This
        // relies on IDs 1 to 6 meaning the same in pictures 103 and 1062. Without project settings
        // the floor's own values are shown instead.
        if (f.useProject && project_ && id >= 1 && id <= 6) {
            // The temporary object needs a pointer to non-const settings, but Get only reads
            // through it, so the project's settings stay unchanged.
            const std::wstring value = BeamPictureValues(const_cast<BeamSettings*>(project_), nullptr, nullptr).Get(103, id);
            return value + L"[*]";
        }
        switch (id) {
        case 1: return Number(f.beamEndCover);
        case 2: return f.coverSmall;
        case 3: return f.coverLarge;
        case 4: return Number(f.stirrupCoverSides);
        case 5: return Number(f.stirrupCoverTopBottom);
        case 6: return Number(f.llStirrupCover);
        default: return L"";
        }
    }
    case 206:
        switch (id) {
        case 1: return Number(s.webHeight);
        // 0 stands for a spacing that is not set and is shown as "S".
        case 2: return s.sideBarS1 == 0 ? L"S" : Number(s.sideBarS1);
        // One text covers two fields, the bar and its spacing; Set splits it again with
        // ParseSpacing and stores both.
        case 3: return s.sideBarSpec.Format() + L"@" + Number(s.sideBarSpacing);
        case 4: return Number(s.slabThickness);
        case 5: return s.sideBarHook;
        case 6: return s.constructionAnchorage;
        case 7: return s.torsionAnchorage;
        case 8: return s.sideBarS2 == 0 ? L"S" : Number(s.sideBarS2);
        default: return L"";
        }
    case 220:
        // Four exclusive marks for types 0 to 3: with type 2, ID 3 gives "1" and the other three
        // "0".
        if (id >= 1 && id <= 4)
            return s.SteelColumnType() == id - 1 ? L"1" : L"0";
        if (id == 5)
            return Number(s.steelColumnDistance);
        if (id == 6)
            return s.steelColumnHook;
        // 7, 8 and 9: the top, bottom and side bars are connected to the column.
        if (id >= 7 && id <= 9)
            return Mark(s.SteelColumnConnection(id - 6));
        return L"";
    default:
        return L"";
    }
}

// Changes the working settings or the floor record in place. Check marks come in two kinds: some
// take their new state from the text, while others flip the stored flag whatever the text says, so
// sending such an entry twice restores the old state.
void BeamPictureValues::Set(int picture, int id, const std::wstring& entry)
{
    BeamSettings& s = *settings_;
    const std::wstring text = Trimmed(entry);
    const auto cutText = [&](std::wstring* field, size_t capacity) {
        *field = text.substr(0, capacity);
    };
    if (const TextValue* v = TextValueOf(picture, id)) {
        cutText(&(s.*(v->field)), v->capacity);
        return;
    }
    // Only the exact word "true" switches a mark on; the empty text of a mark that was set
    // switches it off. Pictures 109 and 165 are the ones that use it.
    const bool on = text == L"true";
    switch (picture) {
    case 106:
        if (id == 3)
            TakeWithin(&s.rowIndent, 0, 50, text);
        else if (id == 5)
            s.lEnd = s.lEnd != 0 ? 0 : 1;
        break;
    case 109:
        if (id == 3)
            TakeWithin(&s.cantileverCover, 0, 50, text);
        else if (id == 4)
            s.label = static_cast<std::uint8_t>(on ? s.label | kSecondRowLaidDown : s.label & ~kSecondRowLaidDown);
        break;
    case 165:
        if (id == 2)
            s.label = static_cast<std::uint8_t>(on ? s.label | kLStirrups135 : s.label & ~kLStirrups135);
        else if (id == 4)
            s.SetLLG5D(on ? 1 : 0);
        break;
    case 216:
        if (id == 1)
            s.SetHaunchMiddleThrough(!s.HaunchMiddleThrough());
        else if (id == 2)
            s.SetHaunchBottomIntoHaunch(!s.HaunchBottomIntoHaunch());
        break;
    case 224:
        if (auto field = PadNumberOf(id)) {
            // A negative number is 0; the spacings' "不计算" reads as that 0 too.
            const long long n = std::max<long long>(LeadingInt(text), 0);
            // A number above 65535 is refused here, before the cast could wrap it into the 16-bit
            // field.
            if (SettingsNumberFits(ui::NumberField{PadNameOf(id), 0, 0xFFFF, 0, L"mm"}, n))
                s.*field = static_cast<std::uint16_t>(n);
        } else if (id == 7 || id == 8)
            s.SetPadRoundUp(!s.PadRoundUp());
        break;
    case 103:
        switch (id) {
        case 1: TakeStored(&s.beamEndCover, L"梁端部保护层", 0xFFFF, text); break;
        case 4: TakeStored(&s.stirrupCoverSides, L"箍筋左右保护层", 0xFFFF, text); break;
        case 5: TakeStored(&s.stirrupCoverTopBottom, L"箍筋上下保护层", 0xFFFF, text); break;
        case 8: TakeStored(&s.pileCapEndCover, L"梁式承台端部保护层", 0xFFFF, text); break;
        case 9: TakeStored(&s.pileCapSideCover, L"梁式承台侧边保护层", 0xFFFF, text); break;
        case 6: TakeWithin(&s.llStirrupCover, 0, 150, text); break;
        case 2: FormatCoverValues(text, &s.coverSmall); break;
        case 3: FormatCoverValues(text, &s.coverLarge); break;
        // Either mark of a pair flips the shared flag, even the one that is already set.
        case 10: case 11: s.SetLegStirrupOption(!s.LegStirrupOption()); break;
        case 12: case 13: s.SetTieOption1(!s.TieOption1()); break;
        default: break;
        }
        break;
    case 1062: {
        if (!floor_)
            break;
        FloorBeamSettings& f = *floor_;
        // Following the project is only a switch: the floor's own covers stay in the record and
        // show again when it is turned off.
        if (id == 7) {
            f.useProject = !f.useProject;
            break;
        }
        // The covers on display are then the project's, so an entry for them is dropped; the user
        // has to clear mark 7 first.
        if (f.useProject)
            break;
        // The record's covers are signed 16-bit fields.
        switch (id) {
        case 1: TakeStored(&f.beamEndCover, L"梁端部保护层", SHRT_MAX, text); break;
        case 4: TakeStored(&f.stirrupCoverSides, L"箍筋左右保护层", SHRT_MAX, text); break;
        case 5: TakeStored(&f.stirrupCoverTopBottom, L"箍筋上下保护层", SHRT_MAX, text); break;
        case 6: TakeWithin(&f.llStirrupCover, 0, 150, text); break;
        case 2: FormatCoverValues(text, &f.coverSmall); break;
        case 3: FormatCoverValues(text, &f.coverLarge); break;
        default: break;
        }
        break;
    }
    case 206:
        switch (id) {
        case 1: s.webHeight = SideBarRuleNumber(text, 450); break;
        case 4: s.slabThickness = SideBarRuleNumber(text, 200); break;
        // S1 is never below S2, and S2 never above an S1 that is set: an entry that would be is
        // ignored. Both show 0 as "S", which reads as that 0.
        case 2: {
            // The limit of 250 keeps the value inside its byte. With S2 at 100, an entry of 300 is
            // stored as 250, while 50 or "S" is ignored because it lies below S2.
            const int s1 = std::clamp(LeadingWholeNumber(text), 0, 250);
            if (s1 >= s.sideBarS2)
                s.sideBarS1 = static_cast<std::uint8_t>(s1);
            break;
        }
        case 8: {
            // With S1 at 150 an entry of 180 is ignored; with S1 at 0 anything up to 200 is taken,
            // and larger numbers count as 200.
            const int s2 = std::clamp(LeadingWholeNumber(text), 0, 200);
            if (s.sideBarS1 == 0 || s.sideBarS1 >= s2)
                s.sideBarS2 = static_cast<std::uint8_t>(s2);
            break;
        }
        case 3: {
            RebarSpecN spec;
            // A text that cannot be parsed does not keep the old bar: the cleared specification
            // and its number are stored below.
            if (!RebarSpecN::ParseSpacing(text, &spec))
                spec.Clear();
            s.sideBarSpec = spec.spec;
            s.sideBarSpacing = spec.number;
            break;
        }
        case 5: cutText(&s.sideBarHook, BeamSettings::kRuleCapacity); break;
        case 6: cutText(&s.constructionAnchorage, BeamSettings::kRuleCapacity); break;
        case 7: cutText(&s.torsionAnchorage, BeamSettings::kRuleCapacity); break;
        default: break;
        }
        break;
    case 220:
        // IDs 1 to 4 choose types 0 to 3 directly, whatever the text is, so clicking the mark
        // already set changes nothing. The distance of ID 5 is clamped to 0 to 200 instead of
        // being refused, and 7 to 9 each flip one connection.
        if (id >= 1 && id <= 4)
            s.SetSteelColumnType(id - 1);
        else if (id == 5)
            s.steelColumnDistance = static_cast<decltype(s.steelColumnDistance)>(std::clamp(LeadingInt(text), 0, 200));
        else if (id == 6)
            cutText(&s.steelColumnHook, BeamSettings::kLongCapacity);
        else if (id >= 7 && id <= 9)
            s.ToggleSteelColumnConnection(id - 6);
        break;
    default:
        break;
    }
}

// Shapes that belong to no variant are shown; a picture needs a test here only for those that
// depend on a setting.
bool BeamPictureValues::ShapeShown(int picture, int id) const
{
    if (picture == 109) {
        // The style sits in the upper four bits: a label of 0x28 gives 2, which shows shape 1002
        // and hides 1000, 1001, 1003 and 1004. IDs 4 and 15 are hidden for style 0 alone.
        const int style = settings_->label >> 4;
        if (id == 4 || id == 15)
            return style != 0;
        if (id >= 1000 && id <= 1004)
            return style == id - 1000;
    }
    if (picture == 216) {
        // Exactly one of the two drawings shows: 1001 while the bars run through, 1002 otherwise.
        if (id == 1001 || id == 1002)
            return settings_->HaunchMiddleThrough() == (id == 1001);
        // 1003 shows while mark 2 of this picture is set, 1004 while it is clear.
        if (id == 1003 || id == 1004)
            return !settings_->HaunchBottomIntoHaunch() == (id == 1003);
    }
    if (picture == 220) {
        const int type = settings_->SteelColumnType();
        if (id == 6)
            return type == 1;
        // Drawings 1001 to 1004 stand for types 0 to 3, matching marks 1 to 4.
        if (id >= 1001 && id <= 1004)
            return type == id - 1001;
    }
    return true;
}

} // namespace korvath
