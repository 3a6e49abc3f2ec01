// The cap editor's write-back: the bars left on the editor's canvas replace the cap's bar
// entities, and the edited parameters (and a hand-drawn outline) become the cap's, in one
// transaction, so that one undo of the host brings the old bars, parameters and outline back
// together. The editor window sorts its shapes' bars into the lists by kind and calls this
// when the user answers Yes to its save question.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/zhu_mao_data.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Database;
}

namespace pellimor {

class CZhuMao_ZuJian;

// The bars of the canvas's shapes, in canvas order, by shape kind. The shapes keep owning
// their bars: the database stores copies, and the merges change the shapes' bars, which the
// closing editor discards.
struct CapEditorBars {
    std::vector<CZM_SpJin*> mainBars;       // kind 0
    std::vector<CZM_TBGuJin*> panelHoops;   // kind 1
    std::vector<CZM_QJGuJin*> slopeHoops;   // kind 2
    std::vector<CZM_XieJin*> radialBars;    // kind 3
    std::vector<CZM_LongGuJin*> cageStirrups; // kind 4
};

// What the editor's data shape holds when it is saved.
struct CapEditorDataShape {
    ZhuMao_Data parameters;
    bool customOutline = false;
    std::vector<sys::PolyVertex> outerOutline;
};

// Opens one transaction of the database: the edited cap's column (by the cap's column and
// floor ids) has its old bars erased, takes the outline when the data shape's was drawn by
// hand and the data shape's parameters, and gets the bars, merged within their class (slope
// hoops never), on its floor with their ids listed as main bars, cage stirrups, panel hoops,
// slope hoops, radial bars; committed. False, with nothing opened, when the column cannot be
// had for writing.
bool SaveCapEdits(sys::Database& database, const CZhuMao_ZuJian& edited, const CapEditorDataShape& dataShape,
                  CapEditorBars& bars);

} // namespace pellimor
