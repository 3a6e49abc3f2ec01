// The shapes of the connection schematic window (连接示意图): a schematic drawn as a pair of
// column bars rising through every floor of the canvas, the left bar with the low joints
// (低桩), the right bar 400 to its right with the high ones (高桩), and the joint heights and
// piece lengths beside them as texts that are edited in place.
//
// Text tags, with n floors listed, floor i (0 the lowest) and bar j (0 left, 1 right):
//   10i + 5j + 1 joint height, 10i + 5j + 2 piece length (not on the last floor),
//   10i + 5j + 3 length expression (laps and welds), 4 + 5j the first piece (floor 0),
//   10(n + 1) + 1 the label, 10(n + 1) + 2 the foundation top (default schematic only).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/schematics/connection_schematic.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace sys {
class VectorImage;
}

namespace pellimor {

class CShiYiTu;

// Hands the address of a drawn part to a pick renderer as the sub-item of what follows, when
// the index is the one asked for; the empty report ends the part.
struct QuickPick {
    sys::QuickDraw::IRender* receiver = nullptr;
    int index = 0;

    static void Report(const QuickPick* report, int index, const void* item);
    static void Report(const QuickPick* report);
};

class Zhu_LjSyt : public sys::QuickDraw::IShape {
public:
    ConnectionSchematic schematic;
    std::int32_t position = 0; // x of the left bar
    CShiYiTu* canvas = nullptr;

    ~Zhu_LjSyt() override = default;
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    void TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) override;
    bool IsDraggable() override { return true; }
    // Sideways only.
    void ConstrainDrag(sys::Point2d& delta, const sys::Point2d& start) override;

    virtual void DrawSchematic(sys::QuickDraw::IRender* renderer, bool selected, const QuickPick* report);
    // Draws into the pick renderer reporting each floor's item (index 1).
    virtual void PickFloorItems(sys::QuickDraw::IRender* pick);
    virtual int IsDefault() const { return 0; }

protected:
    void CopyInto(Zhu_LjSyt& target) const;
};

// The building's default schematic: labelled "默认", with the foundation top beside it.
class Zhu_LjSyt_MoRen final : public Zhu_LjSyt {
public:
    IShape* Clone(IShape* target) override;
    bool IsDraggable() override { return false; }
    int IsDefault() const override { return 1; }
};

// The joint length of a floor item as the drawing counts it before clamping: 0 for butt
// welds and sleeves, else the project's lap or weld length for the schematic's bars.
std::int32_t SchematicJointLength(const ConnectionSchematic& schematic, const ConnectionFloorItem& item);

// The shape given (else a new user schematic) with one item per floor of the canvas.
Zhu_LjSyt* CreateUserSchematicShape(CShiYiTu* canvas, std::int32_t position, std::uint8_t gradeLetter,
                                    std::uint8_t minDiameter, std::uint8_t jointType, const wchar_t* lengthText,
                                    Zhu_LjSyt* shape);
// The canvas's live user schematics in canvas order.
void CollectUserSchematics(sys::QuickDraw* canvas, std::vector<Zhu_LjSyt*>& out);
// Side by side from 1500, 1500 apart; the rightmost is the one that stood furthest right
// (of equal positions, the one earlier in the canvas).
void ArrangeUserSchematics(sys::QuickDraw* canvas);

void DrawElevationMark(const sys::Point2d& p, double size, sys::QuickDraw::IRender* renderer);
void DrawElevationMarkToImage(const sys::Point2d& p, double size, sys::VectorImage& image);
// The export twins of the drawing: the same picture without tags or pick reports.
void DrawSchematicToImage(Zhu_LjSyt& shape, sys::VectorImage& image);
void DrawBackgroundToImage(CShiYiTu& canvas, sys::VectorImage& image);

} // namespace pellimor
