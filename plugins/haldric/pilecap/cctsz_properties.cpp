// The three-pile cap in the property pane and in other modules' queries: its rows (the cover
// and bar rows only outside the formwork edition), the edits that come back, and the
// elevations, boxes and outline other members ask for.
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "plugins/haldric/common/bottom_cover.h"
#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/number_text.h"

namespace haldric {

namespace {

constexpr const wchar_t* kElevationHint = L"距本层层顶标高(实际标高)";
constexpr const wchar_t* kCoverHint = L"支持格式：[0]按项目设置\n或数字范围[10,250]";
constexpr const wchar_t* kCuts[] = {L"连通", L"断开"};
constexpr const wchar_t* kLayouts[] = {L"从边向内", L"从桩心向两边"};
constexpr const wchar_t* kDistributionLayouts[] = {L"轴向", L"三向满布", L"双向满布", L"分布筋满布"};

void Row(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
         const wchar_t* hint = nullptr, const wchar_t* choices = nullptr) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices);
}

std::wstring Number(double v) {
    std::wostringstream out;
    out << v;
    return out.str();
}

// "随层" for an offset of 0, else the offset in metres; then the actual elevation in brackets.
std::wstring ElevationText(int offset, int actual) {
    return (offset == 0 ? std::wstring(L"随层") : Number(offset * 0.001)) + L"(" + Number(actual * 0.001) + L")";
}

// The text as metres, × 1000 and truncated; false for no number or one beyond int.
bool Millimetres(const std::wstring& text, int* out) {
    const double v = sys::ParseDouble(text.c_str()) * 1000.0;
    if (!std::isfinite(v) || std::fabs(v) >= static_cast<double>(std::numeric_limits<int>::max())) return false;
    *out = static_cast<int>(v);
    return true;
}

int IndexOf(const std::wstring& text, const wchar_t* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (text == names[i]) return i;
    return -1;
}

void Answer(sys::Variant* value, const std::wstring& text) { *value = sys::Variant::FromString(text.c_str()); }

} // namespace

int CCTSZ_GouJian::TopElevation() const {
    return FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId()) + topOffset;
}

bool CCTSZ_GouJian::WorldOutline(sys::Point2d vertices[6], sys::Point2d piles[3]) const {
    if (params == nullptr || !params->Outline(vertices, piles)) return false;
    for (int i = 0; i < 6; ++i) vertices[i] = position + vertices[i].Rotated(angle);
    for (int i = 0; i < 3; ++i) piles[i] = position + piles[i].Rotated(angle);
    return true;
}

bool CCTSZ_GouJian::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    const int height = params != nullptr ? params->height : 0;
    std::int32_t value = 0;
    switch (key) {
    case 1: {
        const std::int32_t z[2] = {TopElevation(), TopElevation() - height};
        std::memcpy(out, z, sizeof z);
        return true;
    }
    case 2: {
        sys::Point2d v[6], q[3];
        if (!WorldOutline(v, q)) return false;
        sys::Bound2d box(v, 6);
        box = sys::Bound2d(sys::Point2d(static_cast<float>(box.min.x), static_cast<float>(box.min.y)),
                           sys::Point2d(static_cast<float>(box.max.x), static_cast<float>(box.max.y)));
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    case 1001: value = FloorSeismicGrade(BlockId()); break;
    case 1002: value = FloorFoundationGrade(BlockId()); break;
    case 1008: value = raftBottomCut; break;
    case 1012: value = raftTopCut; break;
    case 1009: {
        struct Answer1009 {
            std::int32_t top;
            std::vector<sys::Point2d>* points;
        };
        auto* answer = static_cast<Answer1009*>(out);
        answer->top = TopElevation();
        if (answer->points != nullptr) {
            answer->points->clear();
            sys::Point2d v[6], q[3];
            if (WorldOutline(v, q)) answer->points->assign(v, v + 6);
        }
        return true;
    }
    default: return sys::ZrRebarOwner::GetProperty(key, out);
    }
    std::memcpy(out, &value, sizeof value);
    return true;
}

void CCTSZ_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const int height = params != nullptr ? params->height : 0;
    Row(list, L"构件", L"类型", L"三桩承台");
    Row(list, L"构件", L"编号", number);
    Row(list, L"构件", L"顶标高(m)", ElevationText(topOffset, TopElevation()), kElevationHint);
    Row(list, L"构件", L"底标高(m)", ElevationText(topOffset - height, TopElevation() - height), kElevationHint);
    Row(list, L"构件", L"高度", std::to_wstring(height));
    if (IsFormworkEdition() || params == nullptr) return;
    const CT_SZ_Data& p = *params;
    Row(list, L"构件", L"底保护层", BottomCoverText(bottomCover), kCoverHint);
    Row(list, L"配筋", L"筏板底筋", kCuts[raftBottomCut != 0], nullptr, L"连通\n断开\n");
    Row(list, L"配筋", L"筏板面筋", kCuts[raftTopCut != 0], nullptr, L"连通\n断开\n");
    Row(list, L"配筋", L"底筋", p.BottomBarText());
    const std::wstring second = p.SecondBottomBarText();
    Row(list, L"配筋", L"底筋2", second == p.BottomBarText() ? L"" : second, L"当底侧主筋配置不同时可单独设置");
    Row(list, L"配筋", L"底筋弯钩", p.bottomHook);
    Row(list, L"配筋", L"布筋方式", kLayouts[p.barLayout != 0], L"", L"从边向内\n从桩心向两边\n");
    Row(list, L"配筋", L"分布筋", p.distributionBars.Spacing() != 0 ? p.DistributionText() : L"无");
    const int layout = p.distributionLayout >= 0 && p.distributionLayout <= 3 ? p.distributionLayout : 0;
    Row(list, L"配筋", L"分布筋方式", kDistributionLayouts[layout], L"", L"轴向\n三向满布\n双向满布\n分布筋满布\n");
}

bool CCTSZ_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr || params == nullptr) return false;
    const std::wstring n = name;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    CT_SZ_Data& p = *params;
    const int height = p.height;
    const int floorLevels = FloorBottomElevation(BlockId()) + FloorStoreyHeight(BlockId());
    if (n == L"类型") {
        Answer(value, L"三桩承台");
    } else if (n == L"编号") {
        number = text;
    } else if (n == L"顶标高(m)" || n == L"底标高(m)") {
        if (given == nullptr) return false;
        const int shift = n == L"顶标高(m)" ? 0 : height;
        const std::size_t bracket = text.find(L'(');
        int a = 0;
        if (bracket == std::wstring::npos) {
            if (text == L"随层") topOffset = shift;
            else if (Millimetres(text, &a)) topOffset = a + shift;
        } else if (Millimetres(text.substr(0, bracket), &a)) {
            int actual = 0;
            if (a == topOffset - shift && Millimetres(text.substr(bracket + 1), &actual))
                topOffset = actual + shift - floorLevels;
            else if (a != topOffset - shift)
                topOffset = a + shift;
        }
        Answer(value, ElevationText(topOffset - shift, TopElevation() - shift));
    } else if (n == L"尺寸") {
        if (!p.ParseShapeText(text)) Answer(value, p.ShapeText());
    } else if (n == L"高度") {
        const double h = std::wcstod(text.c_str(), nullptr);
        if (std::isfinite(h) && std::fabs(h) < static_cast<double>(std::numeric_limits<int>::max()))
            p.height = static_cast<int>(h);
    } else if (n == L"筏板底筋" || n == L"筏板面筋") {
        const int cut = IndexOf(text, kCuts, 2);
        if (cut >= 0) (n == L"筏板底筋" ? raftBottomCut : raftTopCut) = static_cast<std::uint8_t>(cut);
    } else if (n == L"底筋") {
        return p.ParseBottomBar(text);
    } else if (n == L"底筋2") {
        if (!p.ParseSecondBottomBar(text)) {
            if (text.empty()) p.ParseSecondBottomBar(p.BottomBarText());
            else Answer(value, p.SecondBottomBarText());
        }
    } else if (n == L"底筋弯钩") {
        p.bottomHook = text;
    } else if (n == L"布筋方式") {
        const int layout = IndexOf(text, kLayouts, 2);
        if (layout >= 0) p.barLayout = static_cast<std::uint8_t>(layout);
    } else if (n == L"分布筋") {
        if (!p.ParseDistribution(text)) {
            if (text.empty() || text == L"无") {
                p.distributionBars.word = static_cast<std::uint16_t>(p.distributionBars.word & 0xF000);
                Answer(value, L"无");
            } else {
                Answer(value, p.DistributionText());
            }
        }
    } else if (n == L"分布筋方式") {
        const int layout = IndexOf(text, kDistributionLayouts, 4);
        if (layout >= 0) p.distributionLayout = layout;
    } else if (n == L"底保护层") {
        bottomCover = BottomCoverFromText(text);
        if (bottomCover == 0) Answer(value, BottomCoverText(0));
    }
    return true;
}

} // namespace haldric
