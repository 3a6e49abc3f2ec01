// The windows the wall members open: the rebar editing forms, the hidden form whose elevations
// make the wall's layout drawing, and the coping dialog. They sit above the members, so the
// forms hand them over at start-up (entry/, InstallMemberServices); until then a member opens
// none and draws no layout.
#pragma once

#include <cstdint>

namespace sys {
class VectorImage;
}

namespace durvane {

class CQiangGouJian;
class ErCiCGGQiangGj;
struct QiangCopingSpec;

struct MemberWindows {
    // Shows the wall's rebar editing form (Form_QGangJin) modally.
    void (*openWallEditor)(CQiangGouJian& wall) = nullptr;
    // Appends the elevations of the wall's rebar editing form, built hidden, to image.
    void (*drawWallLayout)(const CQiangGouJian& wall, sys::VectorImage& image) = nullptr;
    // Shows the coping dialog (Form_YDJ) on the coping of kind `kind`; both then hold what the
    // dialog leaves.
    void (*editCoping)(std::int32_t& kind, QiangCopingSpec& coping) = nullptr;
    // Shows the secondary wall's form (Form_ErciQQG) modally.
    void (*openSecondaryWallEditor)(ErCiCGGQiangGj& wall) = nullptr;
};

MemberWindows& ModuleMemberWindows();

} // namespace durvane
