// Q_TuYuan: one wall section (WallSectionRecord) drawn as a schematic section on the section
// list canvas: the faces of each level, the foundation and roof lines, the vertical bars with
// their hooks and end texts, the elevation marks, the name, the layer counts and the bar
// labels, then inside each level its horizontal bars, ties and thickness. Horizontal distances
// are drawn at twice their size; every text carries its text id (level × 100 + code).
//
// Drawn with a part filter (picking), each joint, coping and strengthening part of the filter's
// kind is bracketed by the renderer's item tag.
//
// The item's copy, grips, drag, text edits and part enumerators are in q_tu_yuan_editing.cpp.
//
// The section list canvas is PouMianTu_List (pou_mian_tu_list.h).
#pragma once

#include <cstdint>
#include <array>
#include <string>
#include <vector>

#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace durvane {

// Drawn parts of one kind are tagged for picking; kinds 1, 11, 12 joints, 2 copings, 3 parts.
struct SectionPartFilter {
    sys::QuickDraw::IRender* renderer = nullptr;
    int kind = 0;
};

// The text evaluates with d, H, Lae, Laf and A all 1.
bool IsValidSectionFormula(const wchar_t* text);

class Q_TuYuan_Shape : public sys::QuickDraw::IShape {
public:
    virtual std::int32_t ShapeKind() { return 0; }
};

class Q_TuYuan final : public Q_TuYuan_Shape {
public:
    using IRender = sys::QuickDraw::IRender;

    void Draw(IRender* renderer, bool) override { DrawSection(renderer, nullptr); }
    std::int32_t ShapeKind() override { return 1; }
    // The copy takes the canvas, record and x.
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override;
    // Grip 2 at (x + 200, top) stretches the highest level; grip 1, 400 above it, adds or
    // removes levels at the top.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* gripData, const sys::Point2d& offset, const wchar_t* text, int textLength,
                  sys::QuickDraw* quick) override;
    // A committed in-place text: one undo record and one change of the canvas, then EditText.
    void SetText(std::uint64_t textId, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    void TransformBy(const sys::Matrix44& m, sys::QuickDraw* quick) override;
    bool IsDraggable() override { return true; }
    // Sideways only.
    void ConstrainDrag(sys::Point2d& offset, const sys::Point2d& start) override;

    // The field the text id (level x 100 + code) names takes the text, by its rule.
    void EditText(int id, const std::wstring& text);
    // Draw the item into the renderer tagging only the parts of one kind (joints 1, 11, 12,
    // copings 2, strengthening parts 3).
    static void EnumRightJoints(Q_TuYuan& item, IRender* r);
    static void EnumLeftJoints(Q_TuYuan& item, IRender* r);
    static void EnumMiddleJoints(Q_TuYuan& item, IRender* r);
    static void EnumCopings(Q_TuYuan& item, IRender* r);
    static void EnumParts(Q_TuYuan& item, IRender* r);
    void EnumKind(IRender* r, int kind);

    void DrawSection(IRender* r, const SectionPartFilter* filter);
    void DrawLevelOnly(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelFirst(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelMiddle(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelTop(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLayerCount(int i, double xi, double lb, double lt, IRender* r);
    void DrawVerticalBarLabels(double xi, double w, double inset, double lb, double lt, int i,
                               const WallSectionLevel& level, IRender* r);
    void DrawLeaderText(const std::wstring& text, const sys::Point2d& anchor, int id, double length, double height,
                        double dx, double dy, IRender* r, double shelf);
    void DrawLevelBars(int i, double xi, double lb, double lt, double w, double inset, double spacing, IRender* r,
                       const SectionPartFilter* filter);

    void DrawCoping(double xi, double y, double w, double inset, const QiangCopingSpec& coping, int id, IRender* r,
                    const SectionPartFilter* filter);
    void DrawLevelParts(int i, double xi, double lb, double lt, double w, IRender* r, const SectionPartFilter* filter);
    void DrawJunctionParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter);
    void DrawBottomParts(int i, double xi, double lb, double w, IRender* r, const SectionPartFilter* filter);
    void DrawTopParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter);

    WallSectionRecord record;
    PouMianTu_List* canvas = nullptr;
    std::int32_t x = 0;
    std::int32_t textHeight = 0;
    std::int32_t nameHeight = 0;

private:
    void DrawJoint(int kind, const sys::Point2d& at, const std::wstring& lap, int id, IRender* r);
    // kind 0 junction, 1 bottom, 2 top: the strengthening parts at that place.
    void DrawParts(int place, int i, double xi, double y, double w, IRender* r, const SectionPartFilter* filter);
    // The four level shapes differ by whether they stand on the foundation and carry the roof.
    void DrawLevel(int i, double xi, double lb, double lt, bool first, bool top, IRender* r,
                   const SectionPartFilter* filter);
};

} // namespace durvane
