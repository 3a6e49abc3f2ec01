// The member windows the forms provide (the members' editors, MemberWindows): entry/ hands
// these to the members at start-up.
#pragma once

#include <cstdint>

namespace sys {
class VectorImage;
}

namespace durvane {

class CQiangGouJian;
class ErCiCGGQiangGj;
struct QiangCopingSpec;

// Form_QGangJin shown modally through the open document's editor; nothing without one.
void OpenWallRebarEditor(CQiangGouJian& wall);
// The wall's layout drawing (排布图): the elevations of the rebar editing form, built hidden,
// segment by segment side by side and row by row one above the other, 500 apart.
void DrawWallLayout(const CQiangGouJian& wall, sys::VectorImage& image);
// The coping dialog shown modally over the host's main window on the coping of kind `kind`.
void EditCopingInDialog(std::int32_t& kind, QiangCopingSpec& coping);
// Form_ErciQQG shown modally through the open document's editor; nothing without one.
void OpenSecondaryWallEditor(ErCiCGGQiangGj& wall);

} // namespace durvane
