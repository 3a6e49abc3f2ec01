// QuickPillarShape: one support of the beam on the editor canvas (kind 5): the plan outlines
// of its support pieces straightened along the beam axis and clipped to the drawing band,
// with the steel-section lines of steel columns.
#pragma once

#include <optional>
#include <vector>

#include "plugins/korvath/editor/quick_beam_shape.h"

namespace korvath {

class QuickPillarShape final : public QuickBeamShape {
public:
    static constexpr int kStartSupport = 1;
    static constexpr int kEndSupport = 2;

    QuickPillarShape() { colour = 0xFFD700; }
    explicit QuickPillarShape(int serialNumber) : QuickBeamShape(serialNumber) { colour = 0xFFD700; }

    IShape* Clone(IShape* target) override;
    int Kind() override { return kSupport; }
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void Describe(std::wstring& title, std::wstring& prompt) override;
    // In 0xFFD700 the beam shape's layers, then the steel lines closed on "型钢线" in 0x8000.
    bool ExportImage(sys::VectorImage& image) override;
    // Switches the stirrups inside the support on or off (the editor canvas's toggle).
    bool OnDoubleClick(const sys::Point2d& world, sys::QuickDraw* canvas) override;

    // Whether the bar picked at `pick`, its straight part running on along `direction` (a
    // unit vector) for `reach` to its end, ends in this support: the pick lies inside one of
    // its outlines (on an edge counts) or that stretch reaches one. Without outlines, its x
    // extent stands for them.
    bool HoldsEnd(const sys::Point2d& pick, const sys::Point2d& direction, double reach) const;
    // The support's faces along the beam: the x extent of its outlines (a support piece can
    // stand wider than the ends the layout gave), its ends' x without outlines.
    void FacesAlong(double& start, double& end) const;
    // How far a ray from `from` along `direction` (a unit vector) runs before it leaves the
    // outlines for good of its first stretch inside them; none when it never is inside.
    std::optional<double> RayExit(const sys::Point2d& from, const sys::Point2d& direction) const;
    // How far the same ray runs before it first crosses an outline edge.
    std::optional<double> RayEntry(const sys::Point2d& from, const sys::Point2d& direction) const;

    int endKind = 0; // 1 the beam's start support, 2 its end support, else 0
    std::vector<std::vector<sys::Point2d>> steelLines;
};

} // namespace korvath
