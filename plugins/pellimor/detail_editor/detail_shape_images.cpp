// How the detail shapes record themselves into a vector picture (the layout drawings that
// embed a member's detail): the outline as its closed polyline, a bar dot as a filled
// circle with its diameter, a stirrup as its band with both hooks and its legend row
// (gu_jin_legend.cpp).
#include <string>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

constexpr int kDetailShapeImagesWhite = 0xFFFFFF;
constexpr int kHighStubColour = 0xEE82EE;
constexpr int kLowStubColour = 0x9ACD32;
constexpr int kCentredBothWays = 5;

void Flatten(const std::vector<sys::PolyVertex>& vertices, std::vector<float>& xy, std::vector<float>& bulges) {
    xy.clear();
    bulges.clear();
    for (const sys::PolyVertex& v : vertices) {
        xy.push_back(static_cast<float>(v.point.x));
        xy.push_back(static_cast<float>(v.point.y));
        bulges.push_back(static_cast<float>(v.bulge));
    }
}

} // namespace

void BianKuang_TuY::AddToImage(sys::VectorImage* image) {
    if (image == nullptr) return;
    std::vector<float> xy, bulges;
    Flatten(GetPolyVertices(), xy, bulges);
    image->SetColor(kDetailShapeImagesWhite);
    image->SetLineWidth(1);
    image->AddBulgePolyline(xy.data(), bulges.data(), static_cast<int>(bulges.size()), true);
}

void DianJin_TuY::AddToImage(sys::VectorImage* image) {
    if (image == nullptr) return;
    const sys::Point2d p = Position();
    const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    image->SetColor(IsHighStub() ? kHighStubColour : kLowStubColour);
    image->AddFilledCircle(x, y, 20);
    image->SetColor(kDetailShapeImagesWhite);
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
