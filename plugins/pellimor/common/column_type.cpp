/*
 * Settles a column's type and its stirrup cover by falling back from the column's own value to
 * more general ones. The frame-column test goes through ColumnType, so it follows the name rule as
 * well.
 */
#include "plugins/pellimor/common/column_type.h"

namespace pellimor {

int ColumnType(std::uint8_t storedCode, const std::wstring& memberName) {
    if (storedCode != kColumnTypeUnset) return storedCode;
    return memberName.find(L"KZ") != std::wstring::npos ? kFrameColumn : kHiddenColumn;
}

bool IsFrameColumn(std::uint8_t storedCode, const std::wstring& memberName) {
    return ColumnType(storedCode, memberName) == kFrameColumn;
}

int EffectiveStirrupCover(int ownCover, bool frameColumn, const ProjectStirrupCovers& covers) {
    if (ownCover != 0) return ownCover;
    const int setting = frameColumn ? covers.frameColumn : covers.hiddenColumn;
    return setting != 0 ? setting : covers.project;
}

} // namespace pellimor
