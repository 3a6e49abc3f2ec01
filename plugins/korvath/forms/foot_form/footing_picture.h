// The drawing of a footing block's section picture that the footing and the pile-cap pictures
// share: plan outline, base height, length and width chains, the section by kind with its
// second tier and step chains, and the in-place edits of those texts. Picture space: the plan
// 1000 × 1000 at the origin, the section above it from y 1100, y upwards.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/foundation/footing_block.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath::picture {

// Value tags of the block's texts.
inline constexpr int kBaseHeight = 1;
inline constexpr int kLength = 2;
inline constexpr int kWidth = 3;
inline constexpr int kTierHeight = 4;
inline constexpr int kFirstStepX = 11; // 11-13 along X, 14-16 along Y
inline constexpr int kFirstStepY = 14;

inline constexpr std::uint32_t kOutline = 0xFFFFFF; // inverted on the white canvas: black
inline constexpr std::uint32_t kDimension = 0x00FF00;
inline constexpr float kUpright = 1.57F;
// Alignment codes: centred above, centred below, ending at the anchor above and below,
// starting at the anchor centred across.
inline constexpr int kAbove = 1;
inline constexpr int kBelow = 9;
inline constexpr int kEndAbove = 2;
inline constexpr int kEndBelow = 10;
inline constexpr int kStartAcross = 4;

using Monitor = ui::ShapeControl::Monitor;

void Line(Monitor* m, float x1, float y1, float x2, float y2, std::uint32_t colour = kDimension, float width = 2);
void Tick(Monitor* m, float x, float y);
void Outline(Monitor* m, std::initializer_list<ui::PointF> points);
void OpenPolyline(Monitor* m, std::initializer_list<ui::PointF> points, std::uint32_t colour, float width);
void Text(Monitor* m, int tag, const std::wstring& text, float x, float y, int font, float angle, int align,
          std::uint32_t colour = kDimension);
std::wstring Whole(double value);
// The size of the whole number at the front of a text typed into a picture, 0 without one,
// held at what an int holds.
int PictureMagnitude(std::wstring_view typed);
// That size raised to at least 50, the least side a picture takes.
int PictureSize(std::wstring_view typed);

// Plan, base height, length, width and the section of the block's kind with its tier height
// and step chains.
void DrawBlock(Monitor* m, const FootingBlock& block, int font);
// Applies a typed text of tags 1-4 and 11-16 (sizes by PictureSize, heights raised to 200;
// "=" for a step part symmetric in its direction, "==" in both), nothing said; false for any
// other tag.
bool EditBlock(FootingBlock& block, int tag, std::wstring_view typed);

} // namespace korvath::picture
