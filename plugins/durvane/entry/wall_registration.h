// What the wall module registers with the host while it is loaded (code 1): its entity
// classes, its two settings pages, its display categories, its commands and ribbon buttons;
// in the formwork edition only the column-wall category and the button 放置柱墙.
#pragma once

namespace sys {
class Application;
}

namespace durvane {

void RegisterWallModule(sys::Application& host);

} // namespace durvane
