// The wall elevation canvas of the rebar editing form: one bar row of one wall segment, x along
// the row line in plan from its zero point, y the level above the floor's bottom (mm). It turns
// the form's bar copies of that segment and row into group shapes and draws the levels, the
// partition lines and the openings behind them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "tolvek/sys/geometry/point2d.h"
#include "platform/windows.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {
class VectorImage;
}

namespace durvane {

class Form_QGangJin;

// A level mark of size s at the point: down-right, up-right, then back left past the point.
void AddLevelMark(sys::VectorImage& image, double x, double y, double s);
// A dimension from (x1, y1) to (x2, y2) of size L showing the value, and "@spacing" when the
// spacing is not 0 (its extension lines then lie to the left of the direction, else right).
void AddWallDimension(sys::VectorImage& image, double x1, double y1, double x2, double y2, double L, int value,
                      int spacing);

class CQiangGouJian_CS_Fu : public sys::QuickDraw {
public:
    virtual void Build() {}
    virtual void Rebuild() {}

    // The message the canvas's window runs a change of the canvas for (lParam: the function).
    static constexpr UINT kRunOnCanvasMessage = WM_APP + 0x52;
    // Runs the function on the thread that owns the canvas's window and waits for it: commands
    // run on their own thread and leave the shapes, the undo stack and the form's lists to that
    // one. Without a window, or on that thread, it runs at once.
    void RunOnCanvasThread(const std::function<void()>& fn);

    Form_QGangJin* form = nullptr;
    sys::Point2d rowStart;
    sys::Point2d origin;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::int32_t floorBottom = 0;
    double length = 0.0;
    bool leftToRight = true;
    std::int32_t verticalGroupCount = 0;
    std::int32_t horizontalGroupCount = 0;
    std::int32_t strengtheningGroupCount = 0;
};

class CQiangGouJian_CS_Zu final : public CQiangGouJian_CS_Fu {
public:
    CQiangGouJian_CS_Zu() = default;
    ~CQiangGouJian_CS_Zu();

    // The levels, the storey dimension, the direction arrow, the partition lines and the
    // openings; the window-wide level lines only when not measuring.
    void DrawUnder(IRender* renderer, bool forExtents) override;
    // The row's geometry and the groups from the form's current segment and row.
    void Build() override;
    void Rebuild() override;

    // The form's vertical bars of the shown segment and row grouped into new shapes, and with
    // withStrengthening the strengthening bars too; old shapes stay and the group counts keep
    // the values of the last Build.
    void RebuildVerticalShapes(bool withStrengthening);
    // The working value of the first group part that holds the bar is cleared (the bar is
    // leaving the form's list).
    void ReleaseVerticalBar(const WallBar* bar);
    // Removes (recorded when a record is open) the groups of the kinds named and every line.
    void RemoveShapes(bool vertical, bool strengthening, bool horizontal);
    // The bars the horizontal groups hold now, in shape and item order.
    void CollectHorizontalBars(std::vector<CQiang_SPGangJin*>& out) const;
    bool IsLeftToRight() const;
    // The shown wall segment's direction (its end less its start), turned round when the
    // elevation reads from the segment's end.
    sys::Point2d ReadingDirection() const;
    // The index among the live shapes of the same kind (0 for a line or an unknown shape).
    std::int32_t ShapeOrdinal(QiangGj_LiSp_Shape* shape) const;
    // The base colour while the shape's ordinal stays below its kind's group count, then one
    // shifted in hue per further group.
    int GroupColour(QiangGj_LiSp_Shape* shape, int baseColour) const;
    // The elevation x of every joint of the item's edge, in the bar's joint order: the run's
    // start plus the joint's position in the run's direction, where the run draws it.
    std::vector<double> JointPositions(const SpJinGroupItem& item) const;
    // x of a plan point on the elevation.
    double PositionAlongRow(const sys::Point2d& point) const;
    // x of a plan point on the elevation as a horizontal run's end: its distance from the
    // origin, negative for a point that lies before the origin in reading direction (a bar that
    // reaches past the row's start into a corner).
    double RunPosition(const sys::Point2d& point) const;
    // The x range of a horizontal bar's part from path vertex f to f + 1. An arc part is laid
    // out by its arc length from its end at the origin: from its start when that lies within
    // 100 mm of the origin, else back from its end. A straight part runs between the
    // RunPositions of its ends. False when the path has no vertex f + 1.
    bool RunExtent(const QiangBarPath& path, std::size_t f, double& xs, double& xe) const;
    // +1 when the part from vertex f to f + 1 runs with the reading direction, -1 against it:
    // its joints lie that way from its start.
    double RunDirection(const QiangBarPath& path, std::size_t f) const;

    // ---- the layout drawing (cqiang_gou_jian_cs_zu_export.cpp) ----
    // The level mark, the outline of the elevation, its length dimension with the row's
    // spacing, and the openings.
    void ExportOutline(sys::VectorImage& image) const;
    // The wall's label, the row's name (内侧, 外侧 or 中层) and the height dimension, left of
    // what the image holds so far.
    void ExportRowLabels(sys::VectorImage& image) const;

    bool ShowsVerticalBars() const;
    bool ShowsHorizontalBars() const;

    // The vertical copies grouped into item lists: bars with their dowels, then the dowel
    // groups left over.
    std::vector<std::vector<LiJinGroupItem>> GroupVerticalBars(const std::vector<CQiang_LiJin*>& bars);

private:
    bool IsArcSegment() const;
};

} // namespace durvane
