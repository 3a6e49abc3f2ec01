// A stirrup's legend: one row per stirrup right of the section, the rows 50 apart and
// centred on the outlines' box. The row shows the bar and the spacing (or a star when the
// stirrup follows the drawing's notation) and the label of its sizes. The canvas draws it
// with editable texts; a layout drawing's picture records it with the bar and spacing always
// written out.
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kLeftOnBaseLine = 0;
constexpr int kRightOnBaseLine = 2;
constexpr double kGuJinLegendWidthFactor = 0.7;
constexpr double kLabelHeight = 40;
constexpr double kNotationHeight = 16;
constexpr double kRowPitch = 50;
// Below this a spacing is read as a number of stirrups.
constexpr int kSmallestSpacing = 30;

std::wstring BarText(const sys::RebarAltDenseSpacingSpec& notation) {
    const sys::GradeDiameter first = notation.Spec(), second = notation.SecondSpec();
    wchar_t buffer[sys::GradeDiameter::kFormatCapacity] = {};
    if (first.Format(buffer, true) == 0) return std::wstring();
    if (second.diameter == first.diameter) return buffer;
    wchar_t both[48];
    std::swprintf(both, 48, L"%lc%d/%d", static_cast<wint_t>(buffer[0]), first.DiameterInt(), second.DiameterInt());
    return both;
}

std::wstring SpacingText(const sys::RebarAltDenseSpacingSpec& notation) {
    const int dense = notation.Spacing(), normal = notation.NormalSpacing();
    wchar_t buffer[48];
    if (normal == dense) {
        if (dense >= kSmallestSpacing) std::swprintf(buffer, 48, L"@%d", dense);
        else std::swprintf(buffer, 48, L"%d个", dense);
    } else {
        std::swprintf(buffer, 48, L"@%d/%d", dense, normal);
    }
    return buffer;
}

void Text(sys::QuickDraw::IRender* r, std::uint64_t field, const std::wstring& text, double x, double y, double height,
          int alignment) {
    const sys::Point2d at(x, y);
    r->SetTextKey(static_cast<std::uint64_t>(field));
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, 0, alignment, kGuJinLegendWidthFactor);
}

} // namespace

bool GuJin_TuY::LegendRow(LegendRowData& row) const {
    if (ownerDrawing == nullptr || ownerDrawing->hidden || IsCircle()) return false;
    sys::Bound2d box;
    ownerDrawing->FrameBounds(box);
    // Without both frame chains there is no box to stand the rows beside.
    if (box.IsEmpty()) return false;
    row.x0 = box.max.x + 100;
    std::vector<GuJin_TuY*> stirrups;
    ownerDrawing->CollectStirrups(stirrups);
    const int c = static_cast<int>(stirrups.size());
    int e = 0;
    for (int i = 0; i < c; ++i)
        if (stirrups[static_cast<std::size_t>(i)] == this) e = i;
    row.y0 = box.max.y - (box.max.y - box.min.y - kRowPitch * c) / 2 - kRowPitch * e;

    if (labelText.find(L'=') != std::wstring::npos) row.label = labelText;
    else BuildLabel(row.label);
    if (!row.label.empty() && row.label[0] == L'☆') row.label.erase(0, 1);

    // The own notation, else the drawing's; a linked annotation's text overrides it.
    row.notation = EffectiveNotation(nullptr);
    if (linkedAnnotation != nullptr) ApplyAnnotationText(linkedAnnotation->Text(), row.notation);
    return true;
}

void GuJin_TuY::DrawLegend(sys::QuickDraw::IRender* r) {
    LegendRowData row;
    if (r == nullptr || !LegendRow(row)) return;
    r->SetColor(kWhite);
    if (std::memcmp(&row.notation, &ownerDrawing->stirrupSpec, sizeof row.notation) == 0) {
        // From now on the stirrup follows the drawing.
        ClearSpec();
        Text(r, kStarField, L"☆", row.x0 + 28, row.y0, kLabelHeight, kRightOnBaseLine);
    } else {
        Text(r, kBarField, BarText(row.notation), row.x0 + 35, row.y0 + 20, kNotationHeight, kRightOnBaseLine);
        Text(r, kSpacingField, SpacingText(row.notation), row.x0 + 35, row.y0, kNotationHeight, kRightOnBaseLine);
    }
    Text(r, kLabelField, row.label, row.x0 + 40, row.y0, kLabelHeight, kLeftOnBaseLine);
    r->SetTextKey(0);
}

void GuJin_TuY::DrawLegendToImage(sys::VectorImage* image) const {
    LegendRowData row;
    if (image == nullptr || !LegendRow(row)) return;
    const float x = static_cast<float>(row.x0), y = static_cast<float>(row.y0);
    const float w = static_cast<float>(kGuJinLegendWidthFactor);
    image->SetColor(kWhite);
    image->AddText(x + 35, y + 20, BarText(row.notation).c_str(), kNotationHeight, 0, kRightOnBaseLine, w);
    image->AddText(x + 35, y, SpacingText(row.notation).c_str(), kNotationHeight, 0, kRightOnBaseLine, w);
    image->AddText(x + 40, y, row.label.c_str(), kLabelHeight, 0, kLeftOnBaseLine, w);
}

} // namespace pellimor
