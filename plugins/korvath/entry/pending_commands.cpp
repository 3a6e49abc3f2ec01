// STUBS (see pending_commands.h): empty command functions.
#include "plugins/korvath/entry/pending_commands.h"

namespace korvath::pending {

void BCAD() {}
void BRegex() {}
void BCite() {}
void BDUI() {}
void BCONN() {}
void BBRK() {}
void BBZHU() {}
void BDJIN() {}
void BDGU() {}
void BZH() {}
void BCLR() {}
void ROOF() {}
void REROOF() {}

} // namespace korvath::pending
