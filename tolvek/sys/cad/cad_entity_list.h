// sys::CadEntry and sys::CadEntityList: the owned entity list of an imported drawing, which
// the DWG reader fills and the views draw, pick and filter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/cad/cad_entity.h"

namespace sys {

// Entry flags of an imported floor drawing.
inline constexpr std::int32_t kCadEntrySelected = 0x1; // picked: drawn thick
inline constexpr std::int32_t kCadEntryHidden = 0x2;   // hidden by a list of shown or hidden layers
inline constexpr std::int32_t kCadEntryLayerOff = 0x4; // its layer switched off by name

struct CadEntry {
    std::int32_t flags = 0;
    std::unique_ptr<CadEntity> entity; // owned

    // Neither hidden by a layer list nor on a layer switched off.
    bool IsVisible() const { return (flags & (kCadEntryHidden | kCadEntryLayerOff)) == 0; }
};

using CadEntityList = std::vector<CadEntry>;

} // namespace sys
