/*
 * Turns the free-bar panel's texts into what the boxes show and into a member. The Edited
 * functions leave live members alone and answer new text; FillFreeBar writes to the bar and also
 * changes the panel's values, because expanding the name moves its number pattern on.
 */
#include "plugins/korvath/freebar/alone_form_values.h"

#include <algorithm>

#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/notation_text_ops.h"

namespace korvath {

namespace {

// A box's number: the integer at the front of its text, 0 for none.
int BoxInteger(std::wstring_view text)
{
    int value = 0;
    notation::ParseIntPrefix(text, &value);
    return value;
}

} // namespace

std::wstring EditedSpecText(std::wstring_view typed)
{
    // A throwaway member reads the text through the same SetSpec call FillFreeBar uses, so the box
    // shows what a bar would take.
    ZrdAlone scratch;
    scratch.SetSpec(typed, true);
    return scratch.FormatSpec(false);
}

std::wstring EditedDistance(std::wstring_view typed)
{
    return notation::IntToText(std::clamp(BoxInteger(typed), 0, static_cast<int>(ZrdAlone::kMaxCover)));
}

EndShapeEdit EditedEndShape(int preset, std::wstring_view typed, std::wstring* shown)
{
    if (preset <= 0) {
        if (shown != nullptr) *shown = L"无";
        return EndShapeEdit::kNone;
    }
    const EndShape shape = EndShape::FromText(typed);
    // "90 300" has one segment and fits presets 1 and 2; "90 300,90 200" has two and needs 3 or
    // above. On a refusal *shown stays untouched.
    const bool fits = (shape.count == 1 && preset <= 2) || (shape.count == 2 && preset >= 3);
    if (!fits) return EndShapeEdit::kRefused;
    if (shown != nullptr) *shown = shape.Format();
    return EndShapeEdit::kTaken;
}

void FillFreeBar(ZrdAlone& bar, AloneFormValues& values)
{
    bar.SetStartShape(EndShape::FromText(values.leftHook));
    bar.SetEndShape(EndShape::FromText(values.rightHook));
    bar.SetSpec(values.spec, true);
    bar.SetName(notation::ExpandAutoNumber(values.name));
    bar.SetCoverAndStart(BoxInteger(values.cover), BoxInteger(values.startDistance));
}

} // namespace korvath
