// STUB (see zhu_mao_zu_jian.h).
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"

namespace pellimor {

void CZhuMao_ZuJian::Write(sys::WriteStream&) const {}

void CZhuMao_ZuJian::Read(sys::ReadStream&, CZhuGouJian*) {
    throw "err";
}

void CZhuMao_ZuJian::ClearBars(sys::Transaction*) {
    barIds_.clear();
}

} // namespace pellimor
