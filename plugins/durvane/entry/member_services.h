// What the members of the wall module ask of the folders above them, handed over at attach:
// the calculation of the wall's bars and the windows the members open (MemberWindows).
#pragma once

namespace durvane {

void InstallMemberServices();

} // namespace durvane
