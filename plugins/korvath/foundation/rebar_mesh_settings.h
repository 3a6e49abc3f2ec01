// RebarMeshSettings: the default bar mesh of a raft (section "钢筋网"): bars in two
// directions, a number, the angle of the X direction and the layer of the mesh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/alt_bar_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

enum class MeshLayer : std::uint8_t {
    kTop = 0,
    kBottom = 1,
    kMiddle = 2,
    kTopAdditional = 3,
    kBottomAdditional = 4,
};

class RebarMeshSettings {
public:
    AltBarSpec barsX;
    AltBarSpec barsY;
    std::wstring name = L"自动";
    // Degrees.
    std::int16_t angle = 0;
    std::uint8_t layer = 0;

    RebarMeshSettings();

    // "面筋", "底筋", "中筋", "面加筋" or "底加筋"; "筋" for any other value.
    std::wstring LayerText() const;
    // One of the five texts exactly; any other leaves the layer.
    void SetLayerText(std::wstring_view text);

    bool operator==(const RebarMeshSettings&) const = default;
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
