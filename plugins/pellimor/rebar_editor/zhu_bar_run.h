// One bar of one floor as the column rebar editor's elevation draws it: the bar, its role (by
// colour), where its floor's levels stand in the edited floor's frame, and the edits its
// numbers take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;

// The elevation drawing's sizes: the bar line width, its half, the texts' heights.
constexpr int kBarLineWidth = 30;
constexpr int kBarHalfWidth = 15;
constexpr int kRunTextHeight = 60;
constexpr int kRunSmallTextHeight = 42;

// Run roles, by the colour they are drawn in (0xAARRGGBB).
constexpr std::uint32_t kCurrentRun = 0xFFFFFF00;
constexpr std::uint32_t kUpperRun = 0xFFFFB6C1;
constexpr std::uint32_t kLowerRun = 0xFFADD8E6;
constexpr std::uint32_t kDowelRun = 0xFF008000;
constexpr std::uint32_t kRaisedDowelRun = 0xFF008100;

// The codes of a run's editable numbers.
enum BarRunField : int {
    kRunDowelLength = 1,    // the dowel's length above the foundation
    kRunTopExtension = 4,   // above the column top
    kRunLength = 5,         // the bar's length, its bottom overlap included
    kRunBottomHook = 6,
    kRunTopHook = 7,
    kRunEmbedment = 8,      // the dowel's depth in the foundation
    kRunBottomOverlap = 9,
};

struct ZhuBarRun {
    // The bar's levels in the edited floor's frame: + the edited storey for the floor above,
    // - the storey below for the floor below, else 0.
    std::int32_t floorOffset = 0;
    std::uint32_t colour = 0;
    CZhuJin_GangJin* bar = nullptr;       // a private copy (owned) when it differs from sourceBar
    CZhuJin_GangJin* sourceBar = nullptr; // the editor's (not owned)
    std::int32_t textHeight = 0;
    std::int32_t smallTextHeight = 0;
    std::int32_t foundationMarkOffset = 0;
    // For the dowel of the edited column: from the column bottom down to the foundation's
    // bottom less its bottom cover; 0 when no foundation was found.
    std::int32_t supportDepth = 0;

    // Every field 0.
    void Clear() { *this = ZhuBarRun(); }
    // The run on the bar, with the floor offset of the bar's floor against the current floor.
    // For the dowel of the edited column also the foundation mark: from where the dowel enters
    // the foundation down to the foundation bottom found under it plus its bottom cover.
    void Init(std::uint64_t currentFloor, CZhuJin_GangJin* bar, std::uint32_t colour);
    // Deletes a private copy; the editor's bar is left alone.
    void Release();
    // The bar becomes a private copy of itself; the bar it held is left to its owner.
    void TakePrivateCopy();
    // The level lies strictly inside the bar's first segment.
    bool SpansLevel(double level) const;
    // The number typed for one of the run's fields: the number the text begins with, cut to
    // the millimetre, 0 when there is none, nothing said. Nothing for a hook or an overlap
    // that its field cannot keep (said on the prompt line), a code of no field or when the
    // bar's column is gone.
    std::optional<std::int32_t> ReadText(int code, const std::wstring& text) const;
    // A number read for one of the run's fields; nothing when the bar's column is gone.
    void ApplyNumber(int code, std::int32_t value);
    // The text read and its number applied.
    void ApplyText(int code, const std::wstring& text);

    // The bar's column, looked up by the bar's owner; null when it is gone.
    const CZhuGouJian* Column() const;
    // The column of the bar the first segment continues into, when its top leans otherwise
    // than the bar's own column; else null.
    const CZhuGouJian* DisplacedColumn() const;
    // The run at x: its bar line, the ends (hooks, capping, anchor plate), the joint symbol
    // when asked, its numbers (editable under the run's tag number) and the foundation marks.
    // Writes nothing, as the canvas's hover thread draws too.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted, float x, bool jointSymbol,
              std::uint32_t tagNumber) const;
};

} // namespace pellimor
