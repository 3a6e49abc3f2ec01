// What the slab rebar panel's runner works out for the placement commands when a button is
// pressed, beside the panel's own remembered choices (SlabRebarPageData): the X- and
// Y-direction bottom-bar notations. The panel and its runner are later work; until they exist
// the commands read the defaults, and tests set the choices directly.
#pragma once

#include <string>

namespace gravik {

struct SlabRebarChoices {
    std::wstring xNotation = L"C8@200";
    std::wstring yNotation = L"C8@200";
};

SlabRebarChoices& ModuleSlabRebarChoices();

} // namespace gravik
