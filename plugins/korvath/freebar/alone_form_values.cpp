#include "plugins/korvath/freebar/alone_form_values.h"

#include "plugins/korvath/notation/notation_text_ops.h"

namespace korvath {

namespace {

// A box's number for the member, -1 (the member keeps its own) for one the rule refuses: a
// settings file can hold any text.
int DistanceOrKeep(const ui::NumberField& field, std::wstring_view text)
{
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    return read.taken ? static_cast<int>(read.value) : -1;
}

} // namespace

std::wstring EditedSpecText(std::wstring_view typed)
{
    ZrdAlone scratch;
    scratch.SetSpec(typed, true);
    return scratch.FormatSpec(false);
}

ui::TypedNumber EditedDistance(const ui::NumberField& field, std::wstring_view typed, std::wstring* shown)
{
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (read.taken && shown != nullptr) *shown = ui::FieldNumberText(field, read.value);
    return read;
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
    bar.SetCoverAndStart(DistanceOrKeep(kCoverBoxField, values.cover), DistanceOrKeep(kStartBoxField, values.startDistance));
}

} // namespace korvath
