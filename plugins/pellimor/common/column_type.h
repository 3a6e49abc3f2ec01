// A column's type (the choices of its property "类型"), the frame-column test and the
// effective stirrup cover. The column member's own operations answer with these.
#pragma once

#include <cstdint>
#include <string>

namespace pellimor {

enum ColumnTypeCode : std::uint8_t {
    kColumnTypeUnset = 0,       // "无"
    kSecondaryConstruction = 1, // "构造柱(二次)"
    kPrimaryConstruction = 2,   // "构造柱(一次)"
    kFrameColumn = 3,           // "框架柱"
    kHiddenColumn = 4,          // "暗柱"
};

// The stored code when it is set; otherwise a frame column when the member name contains
// "KZ" (letter case counts), else a hidden column.
int ColumnType(std::uint8_t storedCode, const std::wstring& memberName);
bool IsFrameColumn(std::uint8_t storedCode, const std::wstring& memberName);

// The project's stirrup covers: "框柱箍筋保护层" and "暗柱箍筋保护层" (0: the project's own
// cover), and that cover.
struct ProjectStirrupCovers {
    int frameColumn = 0;
    int hiddenColumn = 0;
    int project = 0;
};

// The column's own cover when it is set (not 0), else the project's setting for its kind,
// else the project's cover.
int EffectiveStirrupCover(int ownCover, bool frameColumn, const ProjectStirrupCovers& covers);

} // namespace pellimor
