#include "plugins/korvath/freebar/alone_form_values.h"

#include <algorithm>

#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/notation_text_ops.h"

namespace korvath {

namespace {

int LeadingInteger(std::wstring_view text)
{
    int value = 0;
    notation::ParseIntPrefix(text, &value);
    return value;
}

} // namespace

std::wstring EditedSpecText(std::wstring_view typed)
{
    ZrdAlone scratch;
    scratch.SetSpec(typed, true);
    return scratch.FormatSpec(false);
}

std::wstring EditedDistanceText(std::wstring_view typed)
{
    return notation::IntToText(std::clamp(LeadingInteger(typed), 0, ZrdAlone::kMaxCover));
}

EndShapeEdit EditedEndShape(int preset, std::wstring_view typed, std::wstring* shown)
{
    if (preset <= 0) {
        if (shown != nullptr) *shown = L"无";
        return EndShapeEdit::kNone;
    }
    const EndShape shape = EndShape::FromText(typed);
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
    bar.SetCoverAndStart(LeadingInteger(values.cover), LeadingInteger(values.startDistance));
}

} // namespace korvath
