// The sump pit in the property pane and its texts typed over the drawing: each number the
// decimal at the start of the text, cut and held to its limits (no number reads as 0) and
// answered with what was stored, per-edge slope settings kept only while they differ.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

// The heading of the pit's own rows.
constexpr const wchar_t* kPitCategory = L"集水坑";

constexpr int kDepthMin = 100;
constexpr int kDepthMax = 65000;
constexpr int kAngleMin = 20;
constexpr int kAngleMax = 90;
constexpr int kThicknessMax = 65000;
constexpr int kLeastThickness = 100;

constexpr int kLeastOffset = 20;
constexpr int kLeastCover = 10;
constexpr int kMostCover = 250;

void Row(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
         const wchar_t* hint, const wchar_t* choices) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices);
}

void Answer(sys::Variant* value, const std::wstring& text) {
    *value = sys::Variant::FromString(text.c_str());
}

int ProjectBottomCover() {
    std::uint8_t value = 0;
    sys::Application* app = Host();
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr) document->Query(9, &value, 0);
    return value;
}

// A slope offset as the pit keeps it: as typed (a number or a formula in h, the pit's depth)
// when the number at its start is at least the least offset, else `least`.
std::wstring TypedSlopeOffset(const std::wstring& text, const wchar_t* least) {
    return sys::ReadTypedDecimal(text.c_str()) >= kLeastOffset ? text : std::wstring(least);
}

int LimitedAngle(long n) {
    return n == 0 ? kAngleMax : static_cast<int>(std::clamp<long>(n, kAngleMin, kAngleMax));
}

} // namespace

void CatchVertex::SetAngle(int degrees) {
    edgeAngle = static_cast<std::uint8_t>(LimitedAngle(degrees) | kOwnAngle);
}

void ZrdCatch::InvalidateModel(bool outdated) {
    ZrdBase::InvalidateModel(outdated);
    if (!outdated) return;
    planOutline.clear();
    outlineLayers.clear();
}

void ZrdCatch::SetDepth(int n) {
    depth = static_cast<std::uint16_t>(std::clamp(n, kDepthMin, kDepthMax));
}

void ZrdCatch::SetDefaultAngle(int n, bool clearEdges) {
    slopeAngle = static_cast<std::uint8_t>(LimitedAngle(n));
    if (!clearEdges) {
        NormaliseAngles();
        return;
    }
    for (CatchVertex& v : vertices) v.edgeAngle = 0;
}

void ZrdCatch::SetDefaultOffset(const wchar_t* text, bool clearEdges) {
    slopeOffset = text != nullptr ? text : L"";
    if (!clearEdges) {
        NormaliseOffsets();
        return;
    }
    for (CatchVertex& v : vertices) {
        v.vertexFlags = 0;
        v.edgeOffset.clear();
    }
}

void ZrdCatch::NormaliseOffsets() {
    std::wstring common;
    std::size_t own = 0;
    for (const CatchVertex& v : vertices) {
        if ((v.vertexFlags & CatchVertex::kOwnOffset) == 0) continue;
        if (own == 0)
            common = v.edgeOffset;
        else if (!common.empty() && v.edgeOffset != common)
            return;
        ++own;
    }
    if (own < vertices.size() && slopeOffset != common) return;
    slopeOffset = common;
    for (CatchVertex& v : vertices) {
        v.vertexFlags = 0;
        v.edgeOffset.clear();
    }
}

void ZrdCatch::NormaliseAngles() {
    int common = -1;
    std::size_t own = 0;
    for (const CatchVertex& v : vertices) {
        if ((v.edgeAngle & CatchVertex::kOwnAngle) == 0) continue;
        const int angle = v.edgeAngle & 0x7F;
        if (common >= 0 && angle != common) return;
        common = angle;
        ++own;
    }
    if (own == 0) return;
    if (own == vertices.size())
        slopeAngle = static_cast<std::uint8_t>(common);
    else if (slopeAngle != common)
        return;
    for (CatchVertex& v : vertices) v.edgeAngle = 0;
}

void ZrdCatch::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    ZrdBase::GetProperties(list);
    Row(list, sys::kMemberCategory, L"类型", L"集水坑", L"无法修改", nullptr);
    Row(list, sys::kMemberCategory, L"编号", number, L"", L"");
    Row(list, kPitCategory, L"坑深", std::to_wstring(depth), L"支持格式：数字\n范围：[100,65000]", L"");
    Row(list, kPitCategory, L"板厚",
        slabThickness == 0 ? std::wstring(L"按所在板") : std::to_wstring(slabThickness),
        L"支持格式：[0]按所在板\n或数字范围：[100,65000]", L"");
    Row(list, kPitCategory, L"起坡偏移", slopeOffset, L"", L"");
    Row(list, kPitCategory, L"起坡角度", std::to_wstring(slopeAngle),
        L"支持格式：数字\n范围：[20,90]\n=45：全部设置为45度", L"");
    if (IsFormworkEdition()) return;
    wchar_t cover[40] = {};
    if (bottomCover == 0)
        std::swprintf(cover, 40, L"按设置[%d]", ProjectBottomCover());
    else
        std::swprintf(cover, 40, L"%d", bottomCover);
    Row(list, kPitCategory, L"底保护层", cover, L"支持格式：[0]按项目设置\n或数字范围：[10,250]", L"");
    std::wstring bars, mouth;
    FormatRebarLayerList(&bars, rebarLayers, 2);
    FormatRebarLayerList(&mouth, rebarLayers, 3);
    Row(list, sys::kBarsCategory, L"配筋", bars, L"支持格式：\nXY:C18@200 XY向底筋\nS:C18@200 水平筋\n",
        nullptr);
    Row(list, sys::kBarsCategory, L"坑口筋", mouth, L"支持格式：\nXY:C18@200 XY向筋\nK:C18@200 坑口筋\n",
        nullptr);
    Row(list, sys::kBarsCategory, L"弯钩", hook, L"支持格式：\nlae、la、15d、数字", nullptr);
    Row(list, sys::kBarsCategory, L"斜坡布筋间距", SpacesByProjection() ? L"按投影" : L"按斜坡", L"下拉选择",
        L"按投影\n按斜坡\n");
}

bool ZrdCatch::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (ZrdBase::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const std::wstring v = given != nullptr ? given : L"";
    const std::wstring n = name;
    if (n == L"弯钩") {
        hook = v.empty() ? L"0" : v;
        if (v.empty()) Answer(value, hook);
    } else if (n == L"斜坡布筋间距") {
        flags = static_cast<std::uint8_t>(v == L"按投影" ? flags | kSpacingByProjection
                                                        : flags & ~kSpacingByProjection);
    } else if (n == L"坑口筋" || n == L"配筋") {
        const int group = n == L"坑口筋" ? 3 : 2;
        ParseRebarLayerList(v.c_str(), &rebarLayers, group);
        std::wstring text;
        FormatRebarLayerList(&text, rebarLayers, group);
        Answer(value, text);
    } else if (n == L"板厚") {
        // 0 means the thickness of the raft that holds the pit, and so does a thickness below 100.
        int t = sys::ReadTypedWhole(v.c_str(), std::numeric_limits<int>::min(), kThicknessMax);
        if (t < 0) {
            // No thickness is below 0: stored, it would wrap to a slab of 65 m around the pit.
            sys::ShowHostPrompt((L"板厚 " + v + L" 不在 0～65000 之间，请重新输入").c_str());
            return false;
        }
        if (t < kLeastThickness) t = 0;
        slabThickness = static_cast<std::uint16_t>(t);
        Answer(value, t == 0 ? std::wstring(L"按所在板") : std::to_wstring(t));
        InvalidateModel(true);
    } else if (n == L"底保护层") {
        int c = sys::ReadTypedWhole(v.c_str(), std::numeric_limits<int>::min(), kMostCover);
        if (c < kLeastCover) c = 0;
        bottomCover = static_cast<std::uint8_t>(c);
        wchar_t cover[40] = {};
        if (bottomCover == 0)
            std::swprintf(cover, 40, L"按设置[%d]", ProjectBottomCover());
        else
            std::swprintf(cover, 40, L"%d", bottomCover);
        Answer(value, cover);
    } else if (n == L"编号") {
        this->number = v;
    } else if (n == L"起坡偏移") {
        slopeOffset = TypedSlopeOffset(v, L"20");
        Answer(value, slopeOffset);
        InvalidateModel(true);
    } else if (n == L"坑深") {
        SetDepth(sys::ReadTypedWhole(v.c_str()));
        Answer(value, std::to_wstring(depth));
        InvalidateModel(true);
    } else if (n == L"起坡角度") {
        const bool all = !v.empty() && v[0] == L'=';
        SetDefaultAngle(sys::ReadTypedWhole(v.c_str() + (all ? 1 : 0)), all);
        Answer(value, std::to_wstring(slopeAngle));
        InvalidateModel(true);
    } else {
        return false;
    }
    return true;
}

void ZrdCatch::SetTextField(int field, const wchar_t* text, int) {
    if (IsLocked() || text == nullptr) return;
    const int key = field & 0xFFF;
    if (key == 1002) {
        // The depth and the angles typed over the drawing are read as their rows are.
        SetDepth(sys::ReadTypedWhole(text));
        InvalidateModel(true);
        return;
    }
    if (key == 1001) {
        this->number = text;
        return;
    }
    const int edge = key - 1;
    if (edge < 0 || edge >= static_cast<int>(vertices.size())) return;
    const bool all = text[0] == L'=';
    std::wstring value = all ? text + 1 : text;
    if ((field & 0xF000) != 0) {
        if (value.size() > 254) value.resize(254);
        value = TypedSlopeOffset(value, L"50");
        if (all) {
            SetDefaultOffset(value.c_str(), true);
        } else {
            CatchVertex& v = vertices[static_cast<std::size_t>(edge)];
            v.edgeOffset = value;
            v.vertexFlags = CatchVertex::kOwnOffset;
            NormaliseOffsets();
        }
    } else {
        const int angle = sys::ReadTypedWhole(value.c_str());
        if (all) {
            SetDefaultAngle(angle, true);
        } else {
            vertices[static_cast<std::size_t>(edge)].SetAngle(angle);
            NormaliseAngles();
        }
    }
    InvalidateModel(true);
}

} // namespace nostrel
