#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"

namespace pellimor {

bool ZhuMao_Quick::UndoEdit() {
    if (!Undo()) return false;
    --editCounter_;
    return true;
}

bool ZhuMao_Quick::RedoEdit() {
    if (!Redo()) return false;
    ++editCounter_;
    return true;
}

} // namespace pellimor
