// How a bar dot draws on the detail canvas: a disc coloured by its stub level with its
// diameter written on it, editable in place; smaller in shaped-node drawings.
#include <string>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

constexpr int kDianJinDrawingHighStubColour = 0xEE82EE;
constexpr int kDianJinDrawingLowStubColour = 0x9ACD32;
constexpr int kTextColour = 0xFFFFFF;
constexpr std::intptr_t kDiameterField = 1;
constexpr double kRadius = 12;
constexpr double kShapedNodeRadius = 8;
constexpr int kDianJinDrawingCentredBothWays = 5;
constexpr double kWidthFactor = 0.7;

} // namespace

void DianJin_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr)
        return;
    const int mode = ownerDrawing != nullptr ? ownerDrawing->mode : kColumnDetail;
    const double radius =
        mode == kShapedNodeDetail || mode == kAnchoredShapedNodeDetail ? kShapedNodeRadius : kRadius;
    const sys::Point2d p = Position();
    renderer->SetColor(IsHighStub() ? kDianJinDrawingHighStubColour : kDianJinDrawingLowStubColour);
    renderer->FillCircle(p, radius);
    renderer->SetColor(kTextColour);
    renderer->SetTextKey(kDiameterField);
    wchar_t text[sys::kFormatNumberBufferSize] = {};
    const int length = sys::FormatNumber(Diameter(), 0, text);
    const double height = 2 * radius - 2;
    const sys::Point2d at(p.x + height * 0.1, p.y);
    renderer->DrawText(text, static_cast<int>(length), at, height, 0, kDianJinDrawingCentredBothWays, kWidthFactor);
    renderer->SetTextKey(0);
}

} // namespace pellimor
