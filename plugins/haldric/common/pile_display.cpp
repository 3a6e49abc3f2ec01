/*
 * Holds pointers to four display settings and turns each into a usable value at the moment it is
 * asked for. ReadPileDisplay fills the one shared record, and the readers answer with defaults
 * before that call, after ForgetPileDisplay, or for a setting that was not found.
 */
#include "plugins/haldric/common/pile_display.h"

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/variant.h"

namespace haldric {

namespace {

struct PileDisplay {
    const sys::Variant* color = nullptr;
    const sys::Variant* fillType = nullptr;
    const sys::Variant* transparency = nullptr;
    const sys::Variant* showName = nullptr;
};

PileDisplay& Kept() {
    static PileDisplay kept;
    return kept;
}

// Used setting by setting: one missing pointer does not send the others to their defaults.
constexpr std::uint32_t kDefaultColor = 0x0375C4;
constexpr int kDefaultFillType = 3;
constexpr int kDefaultTransparency = 50;
constexpr double kPatternScale = 200.0;

} // namespace

void ReadPileDisplay(sys::Application* host) {
    PileDisplay& d = Kept();
    auto find = [host](const char* key) -> const sys::Variant* {
        return host != nullptr ? static_cast<const sys::Variant*>(host->FindModuleData("Korvath", key)) : nullptr;
    };
    d.color = find("pilecolor");
    d.fillType = find("pilefilltype");
    d.transparency = find("piletran");
    d.showName = find("pileshowname");
}

void ForgetPileDisplay() {
    Kept() = PileDisplay{};
}

std::uint32_t PileColor() {
    const sys::Variant* v = Kept().color;
    return v != nullptr ? (v->ToUInt() & 0xFFFFFF) : kDefaultColor;
}

// The low byte is red: the default 0x0375C4 gives red 196, green 117 and blue 3.
sys::Color NewPileCapColor() {
    const std::uint32_t c = PileColor();
    return sys::Color::FromRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int PileFillType() {
    const sys::Variant* v = Kept().fillType;
    return v != nullptr ? (v->ToInt() & 0xFF) : kDefaultFillType;
}

// The meaning of the result hangs on the fill type, so read the two together: type 0 with a stored
// 50 gives 0.5, any other type gives 200.
double PileFillValue() {
    if (PileFillType() != 0) return kPatternScale;
    const sys::Variant* v = Kept().transparency;
    const int transparency = v != nullptr ? (v->ToInt() & 0xFF) : kDefaultTransparency;
    return transparency * 0.01;
}

bool PileShowNames() {
    const sys::Variant* v = Kept().showName;
    if (v == nullptr) return true;
    // The variant carries the address of a byte, not the flag itself, so the byte is read afresh
    // at each call; a null address counts as shown.
    const auto* toggle = reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(v->ToUInt64()));
    return toggle == nullptr || *toggle != 0;
}

} // namespace haldric
