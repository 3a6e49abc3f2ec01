// STUBS (see pending_parts.h).
#include "plugins/pellimor/entry/pending_parts.h"

namespace pellimor {

void OnZY() {}
void OnZhuFengDing() {}
void OnBianJinChuLi() {}
void OnZhuLaTong() {}
void OnDaoChuZCB() {}
void OnReCalGuJin() {}
void OnZongJinPaiBu() {}
void OnRenFangPaiBu() {}

} // namespace pellimor
