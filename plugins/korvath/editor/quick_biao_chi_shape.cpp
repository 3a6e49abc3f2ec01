/*
 * Draws a ruler as one of three dimension forms and turns a typed length into new end points. The
 * placed ruler and the placing preview share one chooser, with the cursor standing in for the
 * placement point, so the form seen while placing is the one drawn afterwards. An edit is
 * range-checked, worked out on copies of the points, and only then written to the shape inside a
 * canvas record.
 */
#include "plugins/korvath/editor/quick_biao_chi_shape.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_shape_clone.h"
#include "plugins/korvath/editor/ruler_dimension.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace korvath {

namespace {

void DrawChosen(sys::QuickDimension& style, sys::QuickDraw::IRender* renderer, const sys::Point2d& s,
                const sys::Point2d& t, const sys::Point2d& p) {
    switch (ChooseRulerDimension(s, t, p)) {
    case RulerDimension::Horizontal: style.DrawRotated(renderer, s, t, p, 0.0); break;
    case RulerDimension::Vertical: style.DrawRotated(renderer, s, t, p, std::numbers::pi / 2); break;
    case RulerDimension::Aligned: style.DrawAligned(renderer, s, t, p); break;
    }
}

} // namespace

// The caller provides room for three points; the order matches the constructor that reads a stored
// ruler.
void QuickBiaoChiShape::GetPoints(sys::Point2d* out) const {
    out[0] = start;
    out[1] = end;
    out[2] = place;
}

sys::QuickDraw::IShape* QuickBiaoChiShape::Clone(IShape* target) {
    return CloneQuickShape<QuickBiaoChiShape>(target, [this](QuickBiaoChiShape& copy) {
        copy.start = start;
        copy.end = end;
        copy.place = place;
    });
}

void QuickBiaoChiShape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    sys::QuickDimension style;
    style.pointGap = 1.0;
    // The key is set just around the dimension and put back to 0, so that items drawn later do not
    // carry it.
    renderer->SetTextKey(1);
    DrawChosen(style, renderer, start, end, place);
    renderer->SetTextKey(0);
}

void QuickBiaoChiShape::BiaoChiJig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld,
                                         const POINT&) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    sys::QuickDimension style;
    style.textHeight = 250.0;
    DrawChosen(style, renderer, start, end, cursorWorld);
}

void QuickBiaoChiShape::SetText(std::uint64_t, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    if (text == nullptr) return;
    // The length is the leading number cut to whole millimetres; 0 (and a text without a number)
    // takes the ruler away. A length past what an int holds cannot be measured: refused aloud.
    constexpr ui::NumberField kRulerField{L"标尺长度", -2147483647.0, 2147483647.0, 0, L"mm"};
    const std::wstring_view typed(text, length);
    // NaN stands for a text without a number. It fails read == read, skips the range check and
    // goes on as value 0. Cutting before the check means 2147483647.9 is tested as 2147483647.
    const double read = LeadingDouble(typed);
    if (read == read && !FitsFieldAloud(kRulerField, std::trunc(read))) return;
    const int value = LeadingWholeNumber(typed);
    bool changed = false;
    EditorState().WithShapes([&] {
        // The edit runs on copies because the members must still hold the old points when
        // RecordModify is called; assigning them first would put the new points into the undo
        // step.
        sys::Point2d s = start;
        sys::Point2d t = end;
        const RulerTextEdit edit = ApplyRulerLength(s, t, place, value);
        if (edit == RulerTextEdit::Unchanged) return;
        changed = true;
        // Removal needs the canvas, so without one the ruler stays. Once RemoveShape has run, only
        // locals and the canvas are used, never this shape's members.
        if (edit == RulerTextEdit::Remove) {
            if (canvas == nullptr) return;
            canvas->BeginRecord();
            canvas->RemoveShape(this);
            canvas->EndRecord();
            return;
        }
        if (canvas != nullptr) {
            canvas->BeginRecord();
            canvas->RecordModify(this);
        }
        start = s;
        end = t;
        if (canvas != nullptr) canvas->EndRecord();
    });
    // Redrawing waits until WithShapes has returned and is skipped when the typed length left the
    // ruler unchanged.
    if (changed && canvas != nullptr) canvas->Redraw();
}

void QuickBiaoChiShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = L"【标尺】";
    prompt.clear();
}

// Returning true matters although nothing is added: false would hand the ruler to the drawing's
// renderer, which would record what Draw draws.
bool QuickBiaoChiShape::ExportImage(sys::VectorImage& image) {
    image.SetColor(0xFFFFFF);
    image.SetLineWidth(1.0f);
    image.SetLayer(L"标尺");
    return true;
}

} // namespace korvath
