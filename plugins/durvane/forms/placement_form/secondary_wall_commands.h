// The commands of the secondary-wall group "二次结构墙": one wall drawn between two points at
// the group's width, lying against the picked line as the space bar turns it and topped at the
// beam or slab above; its segment turned into an arc through a picked point, its bar items
// kept on the corners; and an opening put into the unlocked secondary wall that holds both of
// its picked ends. Each change is one transaction; a cancelled prompt ends its command quietly.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/ui/text/typed_number.h"

namespace durvane {

void CmdDrawSecondaryWall();        // 绘制
void CmdAddSecondaryWallOpening();  // 洞口
void CmdArcSecondaryWall();         // 转弧
void CmdPickSecondaryWallName();    // >>, a name from a text of the drawing

// The sizes of an opening typed at its prompts, in mm: the sill from 0, the height from 1, both
// up to the end of the 32 bits they are kept in.
inline constexpr ui::NumberField kOpeningSillField{L"洞底高", 0.0, 2147483647.0, 0, L"mm"};
inline constexpr ui::NumberField kOpeningHeightField{L"洞高", 1.0, 2147483647.0, 0, L"mm"};

// A typed opening size: "sill+height" or "sill,height" sets both, a number alone the height.
// A text of neither form, or a size out of its range, is refused and changes nothing: false,
// with the refusal in `said`; a size rounded to the millimetre is taken and said there.
bool ReadOpeningSize(const std::wstring& text, std::int32_t& sill, std::int32_t& height, std::wstring* said);

// The picked line made the wall's left face (alignment 0) or right face (2), seen from p0 to
// p1; the centred alignment (1) leaves the points.
void AlignSecondaryWall(int alignment, std::int32_t width, sys::Point2d& p0, sys::Point2d& p1);

} // namespace durvane
