// sys::CadLayerKey: the text key with which a drawing names the CAD layer of what it draws
// next into the export sink (sys::WorldDraw::SetTextKey on a sink of kind 7).
//
// SetTextKey carries plain numbers for every other sink (field codes such as 1, 0x20000000
// + n or 1 << 56), so the export sink must never take an arbitrary key for an address: it
// reads a text only behind a key made here. Such a key holds the text's address with a
// mark in the top 16 bits, which user-space addresses leave clear and which no numeric key
// scheme of the drawings uses. The mark travels with the key, so this works across module
// boundaries; a list of registered texts would not, because every plug-in links its own
// copy of the library and would fill a list that the host's sink never sees.
//
// A drawing passes a text that lives as long as the drawing call, in practice a literal:
//     if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(sys::CadLayerKey(L"Layer:梁边线"));
//     ...
//     draw->SetTextKey(0);
#pragma once

#include <cstdint>

namespace sys {

inline constexpr std::uint64_t kCadLayerKeyMark = 0xCAD7000000000000ull;
inline constexpr std::uint64_t kCadLayerKeyMarkMask = 0xFFFF000000000000ull;

static_assert(sizeof(const wchar_t*) == sizeof(std::uint64_t), "the key holds a 64-bit address");

// The key of a wide text; a text beginning "Layer:" (any letter case) names the layer
// after the colon. 0 (which clears the layer) for a null text or an address that does not
// fit below the mark.
inline std::uint64_t CadLayerKey(const wchar_t* text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    if (address == 0 || (address & kCadLayerKeyMarkMask) != 0) return 0;
    return kCadLayerKeyMark | address;
}

// The text behind a key made by CadLayerKey; null for every other value, which is never
// read as an address.
inline const wchar_t* CadLayerKeyText(std::uint64_t key) {
    if ((key & kCadLayerKeyMarkMask) != kCadLayerKeyMark) return nullptr;
    const std::uint64_t address = key & ~kCadLayerKeyMarkMask;
    if (address == 0 || address % alignof(wchar_t) != 0) return nullptr;
    return reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(address));
}

} // namespace sys
