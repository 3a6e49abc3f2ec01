// sys::ZrAxisGrid: the building's axis grid: numbered and lettered grid lines with label
// bubbles and an automatic chain of dimensions around the outside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/axis_line.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {

// Lines are kept in grid-local coordinates: world = origin + local turned by the angle.
// The dimensions are derived from the lines (RebuildDimensions) and never edited. A grid
// read from a record builds them when they are first asked for (to draw, to type over, to
// clone or to list): a model load reads every grid of every floor, and none is shown yet.
//
// Record (Write output); no colour and no layer, so those come back as the defaults:
//
// | field                                     | width                                    |
// |-------------------------------------------|------------------------------------------|
// | version, 0 (read back without a test)     | 1 byte                                   |
// | origin x, y                               | 2 doubles                                |
// | angle                                     | float                                    |
// | number of lines                           | var-uint                                 |
// | per line: start.x, start.y, end.x, end.y  | 4 floats                                 |
// | per line: flags                           | 1 byte: bits 0-1 the line's flags, bit 2 |
// |                                           | set when the bulge is not 0              |
// | per line: bulge                           | float, only when bit 2 is set            |
// | per line: label                           | var-uint byte count, then UTF-8 bytes    |
//
// Text keys published while drawing, which come back to SetTextField when the user types
// over the text in the view: 0x20000000 + i the start bubble of line i, 0x40000000 + i its
// end bubble, 0x80000000 + i dimension i. Picking (DrawForPick) tags line i as
// 0x20000000 + i.
class ZrAxisGrid : public Entity {
public:
    static constexpr std::uint32_t kStartBubbleKey = 0x20000000u;
    static constexpr std::uint32_t kEndBubbleKey = 0x40000000u;
    static constexpr std::uint32_t kDimensionKey = 0x80000000u;
    static constexpr std::uint32_t kLineTag = 0x20000000u;

    // Line kinds (LineKind).
    static constexpr int kOther = 0; // an arc or an oblique line
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 2;

    // Name "ZrAxisGrid", parent Entity.
    static const ClassDescriptor ClassDesc;

    // No lines, origin (0, 0), angle 0 (what the factory makes before a Read).
    ZrAxisGrid() = default;
    // n vertical lines labelled 1, 2, ... and m horizontal lines labelled A, B, ..., both
    // at least 2, 3000 apart, overhanging each other by 500.
    ZrAxisGrid(const Point2d& origin, double angle, int n, int m);
    ~ZrAxisGrid() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    // The lines with their bubbles, then the dimensions in green; the colour mode is not
    // looked at.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // A typed dimension stretches the grid; a typed bubble text renames the line.
    void SetTextField(int field, const wchar_t* text, int option) override;
    // The origin moves and the angle follows; the lines stay in local coordinates.
    void TransformBy(const Matrix44& matrix) override;

    // Line n's ends in world coordinates and its bulge: 2 for an arc, 1 for a straight
    // line, 0 (nothing written) for an index out of range.
    int GetLine(int n, Point2d& start, Point2d& end, double& bulge) const;
    // Adds a vertical or horizontal line given in world coordinates, extending the lines
    // across it that stopped short of it: 1 added, 0 refused (oblique, arc, or overlapping
    // a line of its kind within 100 over more than half its length).
    int AddLine(const Point2d& start, const Point2d& end, double bulge, const wchar_t* label);
    // Erases line n when it exists; the caller rebuilds the dimensions.
    void RemoveLine(int n);
    // Empty for an index out of range.
    std::wstring LineLabel(int n) const;

    // The lines alone, tagged for picking (the axis-grid commands' pick callback).
    void DrawForPick(sys::WorldDraw* draw);
    // The lines in the current frame (local coordinates); in pick mode only the straight
    // lines, tagged, without bubbles.
    void DrawLines(sys::WorldDraw* draw, bool pick);
    // The dimension chain from the lines' crossings on the outline of the grid.
    void RebuildDimensions();

    static int LineKind(const AxisLine& line);
    // (0, 1) vertical, (1, 0) horizontal, else the unit vector from start to end.
    static Point2d LineDirection(const AxisLine& line);

    const Point2d& Origin() const { return origin_; }
    double Angle() const { return angle_; }
    const std::vector<AxisLine>& Lines() const { return lines_; }
    // Built here first when a read left them pending; two threads that only read the grid (a
    // view's drawing and a command's pick) may ask first at the same time.
    const std::vector<Segment2d>& Dimensions() const;

private:
    // The chain from the lines as they are now; nothing pending afterwards.
    void BuildDimensions() const;
    void DrawDimensions(sys::WorldDraw* draw);
    Point2d ToWorld(const Point2d& local) const;
    Point2d ToLocal(const Point2d& world) const;

    Point2d origin_;
    double angle_ = 0.0;
    std::vector<AxisLine> lines_;
    // Derived from lines_ alone, so building them on first use from the same lines gives
    // the same chain; every change of the lines either rebuilds them after it or builds the
    // pending ones before it.
    mutable std::vector<Segment2d> dimensions_;
    mutable bool dimensionsPending_ = false;
};

} // namespace sys
