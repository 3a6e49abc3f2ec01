// What the slab rebar panel's runner works out for the placement commands when a button is
// pressed, beside the panel's own remembered choices (SlabRebarPageData): the X- and
// Y-direction bottom-bar notations, the further options it captures (SlabRebarOptions), the
// support top-bar measure mode and the drawing layers that carry the notation. The commands
// read them on the command thread; the runner writes them on the UI thread just before it
// starts a command, and the host runs one command at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravik {

struct SlabRebarChoices {
    std::wstring xNotation = L"C8@200";
    std::wstring yNotation = L"C8@200";
    // Support top-bar ranges are picked by hand (逐个布置) rather than from the slabs (批量布置).
    bool measureMode = false;
    std::vector<std::wstring> bottomBarLayers;
    std::vector<std::wstring> topBarLayers;
};

SlabRebarChoices& ModuleSlabRebarChoices();

struct SlabRebarOptions {
    bool applyLayers = false; // 拾取图层,应用配筋
    bool continuous = false;  // 连续
    // How a support top-bar length at an edge / a middle support is measured: 0 to the
    // support centre, 1 to its edge, 2 the whole bar.
    int edgeLengthRef = 1;
    int middleLengthRef = 1;
    std::int32_t topBarLeft = 800;
    std::int32_t topBarRight = 1200;
};

SlabRebarOptions& ModuleSlabRebarOptions();

// "到支座中" → 0, "钢筋长" → 2, any other text → 1.
int TopBarLengthRef(const std::wstring& text);

} // namespace gravik
