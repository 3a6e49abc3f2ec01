// The building choice of the library windows: every building of the open model by its name
// ("默认" for one without), the current one selected.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {
class ComboBox;
} // namespace ui

namespace pellimor {

// Fills the box anew; the current building's id (0 without one), none without an open model
// (the box is then left as it was).
std::optional<std::uint64_t> FillBuildingBox(ui::ComboBox& box);

} // namespace pellimor
