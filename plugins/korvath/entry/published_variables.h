// The 40 named variables the module publishes for other modules (FindModuleData("Korvath",
// key)): the addresses of three display toggles and the two recognition layer sets, and the
// 35 foundation options. Each is a sys::Variant of the module at a fixed address for its
// whole life; a reader that keeps the address sees every later value.
#pragma once

namespace sys {
class Application;
}

namespace korvath {

// Registers the 40 variables in their order.
void RegisterPublishedVariables(sys::Application& app);

} // namespace korvath
