// What the slab rebar panel's runner leaves for the placement commands when a button is
// pressed: the X- and Y-direction bottom-bar notations, the 面筋 option and the 盖筋 box. The panel itself
// (its boxes, histories and runner) is later work; until it exists the commands read the
// defaults, and tests set the choices directly.
#pragma once

#include <string>

namespace gravik {

struct SlabRebarChoices {
    std::wstring xNotation = L"C8@200";
    std::wstring yNotation = L"C8@200";
    bool topBars = false; // 面筋
    std::wstring topBarNotation = L"C8@200"; // the 盖筋 box: spec, left and right lengths
};

SlabRebarChoices& ModuleSlabRebarChoices();

} // namespace gravik
