// Text typed in place on a drawn beam: its concentrated notation, its number, and the
// in-situ notes and marks of its spans.
#include <string>

#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

void ZrdFoucs::SetTextField(int field, const wchar_t* text, int /*option*/)
{
    if (IsLocked()) return;
    const std::wstring typed = text != nullptr ? std::wstring(text) : std::wstring();
    if (field == span_keys::kNotationField) {
        notation::BeamNotation parsed;
        parsed.Clear();
        // Blanks alone would "parse" into a notation with no name and nothing in it.
        const bool blank = typed.find_first_not_of(L" \t\r\n\u3000") == std::wstring::npos;
        if (!blank && notation::ParseBeamNotation(typed, &parsed)) {
            notation = parsed;
        } else if (notation::BeamNotation known; !blank && BeamSettings::FindLLNotation(typed, &known)) {
            // A bare name of the coupling-beam table stands for that table's notation.
            notation = known;
        }
        ResetSpanCaches();
        return;
    }
    if (field == span_keys::kNumberField) {
        SetNumber(typed);
        return;
    }
    if ((field & span_keys::kInSituBits) != span_keys::kInSituBits) return;
    const int s = span_keys::KeySpan(field);
    if (s >= SpanCount()) return;
    spans[static_cast<std::size_t>(s)].SetItemText(field, this, typed);
}

} // namespace korvath
