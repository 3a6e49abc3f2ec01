// The windows the wall members open besides their editors (which go through
// sys::EditorOpenerHook): the hidden form whose elevations make the wall's layout drawing, and
// the coping dialog. They sit above the members, so the forms hand them over at start-up
// (entry/, InstallMemberServices); until then a member draws no layout and edits no coping.
#pragma once

#include <cstdint>

namespace sys {
class VectorImage;
}

namespace durvane {

class CQiangGouJian;
struct QiangCopingSpec;

struct MemberWindows {
    // Appends the elevations of the wall's rebar editing form, built hidden, to image.
    void (*drawWallLayout)(const CQiangGouJian& wall, sys::VectorImage& image) = nullptr;
    // Shows the coping dialog (Form_YDJ) on the coping of kind `kind`; both then hold what the
    // dialog leaves.
    void (*editCoping)(std::int32_t& kind, QiangCopingSpec& coping) = nullptr;
};

MemberWindows& ModuleMemberWindows();

} // namespace durvane
