// The pier's answers to the calculation: the bar specification of each bar family with its
// fallbacks, the radial spacing against the slopes and the X and Y bars from a notation.
#include <algorithm>

#include "plugins/nostrel/raft/bar_length_expression.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

// A spec of two alternating diameters becomes one of the larger.
void CollapseToLargerDiameter(sys::RebarAltSpacingSpec* spec) {
    if (!IsValidAltSpec(*spec) || !spec->HasSecondDiameter()) return;
    const std::uint8_t larger = std::max(spec->diameterByte, spec->secondDiameterByte);
    const int grade = spec->word >> 12;
    // A byte with the half-millimetre bit reads above 99 and is ignored by SetSpecs.
    spec->SetSpecs(grade, static_cast<float>(larger & 0x7F) + ((larger & 0x80) != 0 ? 100.0f : 0.0f), 0);
}

} // namespace

// The family's bars as the calculation gets them: the pier's own, else those the raft lends.
sys::RebarAltSpacingSpec ZrdZD::ResolvedSpec(int param) const {
    std::uint32_t packed = 0;
    GetRebarParam(&packed, param);
    return NotationOfPacked(packed);
}

sys::RebarAltSpacingSpec ZrdZD::LayerSpec(int param) const {
    const auto first = [this](auto matches) -> const RebarLayerSpec* {
        for (const RebarLayerSpec& layer : rebarLayers)
            if (matches(layer.code)) return &layer;
        return nullptr;
    };
    const RebarLayerSpec* found = nullptr;
    switch (param) {
    case 14:
    case 15:
        found = first([](int code) { return code == 8; });
        if (found == nullptr) return ThickerMeshBar();
        break;
    case 16:
        found = first([](int code) { return (code & 1) != 0 && code != 3; });
        if (found == nullptr) found = first([](int code) { return (code & 1) != 0; });
        break;
    case 17:
        found = first([](int code) { return (code & 2) != 0 && code != 3; });
        if (found == nullptr) found = first([](int code) { return (code & 2) != 0; });
        break;
    case 18:
    case 19:
        found = first([](int code) { return code == 4; });
        if (found == nullptr) return ResolvedSpec(param == 18 ? 16 : 17);
        break;
    default:
        break;
    }
    return found != nullptr ? found->spec : sys::RebarAltSpacingSpec();
}

void ZrdZD::GetRebarParam(std::uint32_t* out, int param) const {
    if (out == nullptr) return;
    if (param < 14 || param > 19) return;
    const sys::RebarAltSpacingSpec own = LayerSpec(param);
    *out = PackedNotation(own);
    if (IsValidAltSpec(own)) return;
    // The raft that holds the pier lends its bottom bars to the X and Y families only.
    if (param != 16 && param != 17) return;
    if (const ZrdRaft* raft = OwningRaft(*this)) raft->GetRebarParam(out, param == 16 ? 2 : 3);
}

sys::RebarAltSpacingSpec ZrdZD::ThickerMeshBar() const {
    sys::RebarAltSpacingSpec x = ResolvedSpec(16);
    CollapseToLargerDiameter(&x);
    sys::RebarAltSpacingSpec y = ResolvedSpec(17);
    if (!IsValidAltSpec(y)) return x;
    CollapseToLargerDiameter(&y);
    return x.diameterByte < y.diameterByte ? y : x;
}

bool ZrdZD::RadialSpacingFitsSlopes() const {
    sys::RebarAltSpacingSpec s = LayerSpec(14);
    if (!IsValidAltSpec(s)) s = LayerSpec(15);
    if (!IsValidAltSpec(s)) return false;
    const int reach = s.Spacing() - 10;
    return std::all_of(slopeWidth.begin(), slopeWidth.end(), [reach](std::uint16_t w) { return reach < w; });
}

int ZrdZD::AnchorageLength(const sys::GradeDiameter& bar) const {
    return EvaluateBarLength(anchorage, bar, ConcreteGrade());
}
int ZrdZD::HookLength(const sys::GradeDiameter& bar) const { return EvaluateBarLength(hook, bar, ConcreteGrade()); }
int ZrdZD::HorizontalHookLength(const sys::GradeDiameter& bar) const {
    return EvaluateBarLength(horizontalHook, bar, ConcreteGrade());
}
int ZrdZD::RadialTopHookLength(const sys::GradeDiameter& bar) const {
    return EvaluateBarLength(radialTopHook, bar, ConcreteGrade());
}
int ZrdZD::RadialBottomHookLength(const sys::GradeDiameter& bar) const {
    return EvaluateBarLength(radialBottomHook, bar, ConcreteGrade());
}
int ZrdZD::RadialAnchorageLength(const sys::GradeDiameter& bar) const {
    return EvaluateBarLength(radialAnchorage, bar, ConcreteGrade());
}

void ZrdZD::SetBarsFromText(const wchar_t* text, int param) {
    const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(text != nullptr ? text : L"");
    if (!IsValidAltSpec(spec)) return;
    // The other direction as the pier lays it now, lent by its raft included, is kept as the
    // pier's own.
    const sys::RebarAltSpacingSpec other = ResolvedSpec(param == 16 ? 17 : 16);
    rebarLayers.clear();
    RebarLayerSpec layer;
    if (SameAltNotation(other, spec)) {
        layer.code = 3;
        layer.spec = spec;
        rebarLayers.push_back(layer);
        return;
    }
    layer.code = param == 16 ? 1 : 2;
    layer.spec = spec;
    rebarLayers.push_back(layer);
    if (IsValidAltSpec(other)) {
        layer.code = param == 16 ? 2 : 1;
        layer.spec = other;
        rebarLayers.push_back(layer);
    }
}

} // namespace nostrel
