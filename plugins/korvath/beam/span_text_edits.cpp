// Texts typed in place into a span: its in-situ notes, and the additional stirrup count,
// crossing-beam width and hanger bars of its marks.
#include <cstdlib>
#include <string_view>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

namespace {

constexpr std::size_t kMaxTypedText = 255;
// What the rules lay beside a crossing beam: 1 to 10 additional stirrups.
constexpr int kMostExtraStirrups = 10;
// The widest crossing beam a mark keeps.
constexpr int kWidestCrossing = 2000;
// The flag of a mark buffer that asks the rules for a complete mark.
constexpr std::uint8_t kAutomaticRequest = 127;

// The hanger bars' bend angle the rules give a section: 45 up to a height of 800, else 60.
std::uint8_t DefaultBendAngle(const notation::BeamSection& section)
{
    FloorBeamSettings request;
    request.hangerBars.attr = kAutomaticRequest;
    JunctionHangerSettings answer;
    // Spacing 0: only the angle is asked for, not the stirrup count table.
    ModuleBeamSettings().SelectBeamMouthHangerBars(request, section.height, 0, &answer);
    return answer.attr;
}

// The support note an in-situ key names: 0 start top, 1 start bottom, 2 end top, 3 end
// bottom; -1 for any other key.
int SupportSlot(int item)
{
    switch (item) {
    case span_keys::kStartTop:
        return 0;
    case span_keys::kStartBottom:
        return 1;
    case span_keys::kEndTop:
        return 2;
    case span_keys::kEndBottom:
        return 3;
    default:
        return -1;
    }
}

} // namespace

bool BeamSpanModel::GetItemText(std::wstring& out, int& length, int key) const
{
    if (span_keys::IsMarkKey(key)) return false;
    std::wstring text;
    switch (span_keys::KeyItem(key)) {
    case span_keys::kTopMiddle:
        if (topNote.IsEmpty()) return false;
        text = topNote.Format(false);
        break;
    case span_keys::kBottomMiddle:
        if (bottomNote.IsEmpty()) return false;
        text = bottomNote.Format(false);
        break;
    default: {
        const int slot = SupportSlot(span_keys::KeyItem(key));
        if (slot < 0 || supportNotes[slot].IsEmpty()) return false;
        text = supportNotes[slot].Format(false);
        break;
    }
    }
    out = std::move(text);
    length = static_cast<int>(out.size());
    return true;
}

void BeamSpanModel::SetItemText(int key, ZrdFoucs* beam, const std::wstring& text)
{
    if (!span_keys::IsMarkKey(key)) {
        SetInSituText(span_keys::KeyItem(key), text, beam);
        return;
    }
    const std::size_t m = static_cast<std::size_t>(span_keys::KeyNumber(key));
    if (m >= marks.size()) return;
    SpanMark& mark = marks[m];

    std::wstring typed = text.substr(0, kMaxTypedText);
    NormalizeNotationText(typed);
    RebarSpecN bars;
    if (!RebarSpecN::ParseCountPrefix(typed, &bars) || !bars.IsSet()) bars.Clear();

    if ((key & span_keys::kHangerBarBit) != 0) {
        // A text that holds no bars takes the hanger bars away, as an empty one does.
        mark.hangerBar = bars;
        if (!bars.IsSet()) {
            mark.hangerFlag = 0;
            mark.text.clear();
        }
        return;
    }
    if (mark.hangerFlag == 0 && bars.IsSet()) {
        // Bars typed into the count of a mark without hanger bars give it hanger bars.
        mark.hangerFlag = DefaultBendAngle(SpanSectionInForce(*this, beam));
        mark.hangerBar = bars;
        mark.text = ModuleBeamSettings().hangerBars.bars.substr(0, SpanMark::kMaxText);
        return;
    }
    if (typed.empty() || typed == L"0") {
        if (mark.hangerBar.IsSet())
            mark.extraStirrups = 0;
        else
            marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(m));
        return;
    }
    if (typed[0] == L'w' || typed[0] == L'W') {
        // The width either way round; a width of 0 (or no number) is no width.
        const long long width = std::llabs(LeadingWholeNumber(std::wstring_view(typed).substr(1)));
        if (width != 0) mark.width = static_cast<std::uint16_t>(width > kWidestCrossing ? kWidestCrossing : width);
        return;
    }
    const int count = LeadingWholeNumber(typed);
    mark.extraStirrups =
        static_cast<std::uint8_t>(count < 0 ? 1 : count > kMostExtraStirrups ? kMostExtraStirrups : count);
}

void BeamSpanModel::SetInSituText(int key, const std::wstring& text, ZrdFoucs* beam)
{
    switch (key) {
    case span_keys::kTopMiddle:
        topNote = notation::beamyuanwei_top();
        topNote.Parse(text);
        if (beam == nullptr) topNote.SetElevation(notation::beamyuanwei_top::kNoElevation);
        // The top elevation shapes the body, its faces and solids.
        ResetCaches();
        return;
    case span_keys::kBottomMiddle:
        // The note may carry the span's own section.
        bottomNote = notation::beamyuanwei_bottom();
        bottomNote.Parse(text);
        ResetCaches();
        return;
    default:
        if (const int slot = SupportSlot(key); slot >= 0) supportNotes[slot].Parse(text);
        return;
    }
}

} // namespace korvath
