// How the detail shapes record themselves into a vector picture (the layout drawings that
// embed a member's detail): the outline as its closed polyline, a bar dot as a filled
// circle with its diameter, a stirrup as its band with both hooks and its legend row right
// of the section.
#include <cstdio>
#include <string>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kHighStubColour = 0xEE82EE;
constexpr int kLowStubColour = 0x9ACD32;
constexpr int kCentredBothWays = 5;
constexpr int kLeftOnBaseLine = 0;
constexpr int kRightOnBaseLine = 2;
constexpr float kLegendWidthFactor = 0.7f;
// Below this a spacing is read as a number of stirrups.
constexpr int kSmallestSpacing = 30;

void Flatten(const std::vector<sys::PolyVertex>& vertices, std::vector<float>& xy, std::vector<float>& bulges) {
    xy.clear();
    bulges.clear();
    for (const sys::PolyVertex& v : vertices) {
        xy.push_back(static_cast<float>(v.point.x));
        xy.push_back(static_cast<float>(v.point.y));
        bulges.push_back(static_cast<float>(v.bulge));
    }
}

// A linked annotation's text overrides the notation: a spacing notation replaces it, a
// count notation gives its bar and its count as the spacing.
void ApplyAnnotationText(const std::wstring& text, sys::RebarAltDenseSpacingSpec& notation) {
    const sys::RebarAltDenseSpacingSpec spacing = sys::RebarAltDenseSpacingSpec::FromText(text.c_str());
    if (spacing.Spacing() != 0 && spacing.Spec().IsValid()) {
        notation = spacing;
        return;
    }
    const sys::RebarCountSpec count = sys::RebarCountSpec::FromText(text.c_str());
    if (!count.IsValid()) return;
    const sys::GradeDiameter bar = count.Spec();
    notation.SetSpecs(bar.grade, static_cast<float>(bar.DiameterInt()), 0);
    notation.SetSpacings(count.count, 0);
}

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

} // namespace

void GuJin_TuY::DrawLegendToImage(sys::VectorImage* image) const {
    if (image == nullptr || ownerDrawing == nullptr || ownerDrawing->hidden || IsCircle()) return;
    sys::Bound2d box;
    ownerDrawing->FrameBounds(box);
    // Without both frame chains there is no box to stand the rows beside.
    if (box.IsEmpty()) return;
    const double x0 = box.max.x + 100;
    std::vector<GuJin_TuY*> stirrups;
    ownerDrawing->CollectStirrups(stirrups);
    const int c = static_cast<int>(stirrups.size());
    int e = 0;
    for (int i = 0; i < c; ++i)
        if (stirrups[static_cast<std::size_t>(i)] == this) e = i;
    const double y0 = box.max.y - (box.max.y - box.min.y - 50.0 * c) / 2 - 50.0 * e;

    std::wstring label;
    if (labelText.find(L'=') != std::wstring::npos) label = labelText;
    else BuildLabel(label);
    if (!label.empty() && label[0] == L'☆') label.erase(0, 1);

    // The own notation, else the drawing's; the annotation scan is the canvas's business.
    sys::RebarAltDenseSpacingSpec notation = EffectiveNotation(ownerDrawing);
    if (linkedAnnotation != nullptr) ApplyAnnotationText(linkedAnnotation->Text(), notation);

    const float x = static_cast<float>(x0), y = static_cast<float>(y0);
    image->SetColor(kWhite);
    image->AddText(x + 35, y + 20, BarText(notation).c_str(), 16, 0, kRightOnBaseLine, kLegendWidthFactor);
    image->AddText(x + 35, y, SpacingText(notation).c_str(), 16, 0, kRightOnBaseLine, kLegendWidthFactor);
    image->AddText(x + 40, y, label.c_str(), 40, 0, kLeftOnBaseLine, kLegendWidthFactor);
}

void BianKuang_TuY::AddToImage(sys::VectorImage* image) {
    if (image == nullptr) return;
    std::vector<float> xy, bulges;
    Flatten(GetPolyVertices(), xy, bulges);
    image->SetColor(kWhite);
    image->SetLineWidth(1);
    image->AddBulgePolyline(xy.data(), bulges.data(), static_cast<int>(bulges.size()), true);
}

void DianJin_TuY::AddToImage(sys::VectorImage* image) {
    if (image == nullptr) return;
    const sys::Point2d p = Position();
    const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    image->SetColor(IsHighStub() ? kHighStubColour : kLowStubColour);
    image->AddFilledCircle(x, y, 20);
    image->SetColor(kWhite);
    image->AddText(x + 3.8f, y, std::to_wstring(Diameter()).c_str(), 38, 0, kCentredBothWays, 0.7f);
}

void GuJin_TuY::AddToImage(sys::VectorImage* image) {
    if (image == nullptr || IsFormworkHost()) return;
    std::vector<float> xy, bulges;
    Flatten(Path(), xy, bulges);
    image->SetLineWidth(4);
    image->AddStrokedPath(xy.data(), bulges.data(), static_cast<int>(bulges.size()), StartHook(), EndHook(), 25);
    DrawLegendToImage(image);
}

} // namespace pellimor
