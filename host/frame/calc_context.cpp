// The member list and the pickers of the calculation batch (placeholder pickers).
#include "host/frame/calc_context.h"

MemberIdList CalcMemberList;

int MemberFamilyRank(const wchar_t*) { return 255; }

void SelectComponentsToCalculate() {}

void SelectComponentsForFormwork() {}
