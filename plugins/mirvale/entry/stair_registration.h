// What the stair module registers with the host while it is loaded (code 1): its nine entity
// classes, the display category 楼梯 and its four commands with their ribbon buttons, the
// same in every edition.
#pragma once

namespace sys {
class Application;
}

namespace mirvale {

void RegisterStairModule(sys::Application& host);

} // namespace mirvale
