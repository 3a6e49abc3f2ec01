// The module's ribbon buttons in the categories 梁, 基础 and 板, and the named commands
// behind them: each command is registered just before its button; a button that opens a
// side-panel form carries "->" and its callback's address instead.
#pragma once

namespace sys {
class Application;
}

namespace korvath {

// All 27 buttons and 15 commands in the full edition; buttons 22 to 27 with the commands
// ROOF and REROOF in the formwork edition.
void RegisterRibbonItems(sys::Application& app, bool formworkEdition);

} // namespace korvath
