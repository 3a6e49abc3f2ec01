// Between the cap's stored bars and the editor canvas: loading puts one shape per stored
// piece on the canvas in bar-list order; collecting sorts the bars of the canvas's live
// shapes by kind for the write-back.
#pragma once

#include "plugins/pellimor/caps/cap_editor_save.h"

namespace sys {
class Database;
}

namespace pellimor {

class CZhuMao_ZuJian;
class ZhuMao_Quick;
class ZhuMao_XieJin_Shape;

// One shape per row (main bars, cage stirrups), per outline (panel hoops), per bar (radial
// bars) and per slope hoop of the cap's bars that the database still holds, in the cap's bar
// order; missing or erased ids and bars of other classes are skipped. The last radial-bar
// shape made, or null.
ZhuMao_XieJin_Shape* LoadCapBarShapes(ZhuMao_Quick& canvas, sys::Database& database, const CZhuMao_ZuJian& cap);

// The bars of the canvas's live bar shapes, by kind, in canvas order; they stay the shapes'.
CapEditorBars CollectCapEditorBars(const ZhuMao_Quick& canvas);

} // namespace pellimor
