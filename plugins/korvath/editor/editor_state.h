// BeamEditorState: the one module-wide record the beam rebar editor, its canvas, its shapes
// and the edit commands share while the module is loaded; never saved. It also serialises
// every change of the canvas shapes: the canvas's command thread and the window's grip drops
// and label edits take the shapes lock, so the two never touch shapes at once.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "plugins/korvath/editor/span_guides.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamEditForm; // the editor window, which sets this pointer when it opens

struct BeamEditorState {
    BeamEditForm* editor = nullptr;
    // Guide lines over the spans; the 辅助线 dialog chooses them.
    GuideToggles guides{1, 0, 0, 1};
    double labelX = 2147483647.0; // set back whenever the editor opens a beam
    double bandBottom = 0.0;
    double rowsTop = 0.0;
    double bandTop = 0.0;
    // 打断's choices, from one run to the next: keep the middle third cut out of a top bar,
    // and the formula of the length the two parts overlap by.
    bool breakKeep = false;
    std::wstring breakExtension;
    int step = 0; // the point-move step, 0, 50 or 100
    sys::Point2d origin;
    sys::Point2d direction;
    // The 自由画 tool's bars: one C20 until a text at its start prompt changes it.
    RebarSpecN freeDrawSpec{RebarSpec{3, 20}, 1};
    std::wstring lastDwgFolder;
    int mode = 0; // 0 straight, 1 bent, 2 profile
    bool foundationBeam = false;
    // The 梁重算 choices: top, bottom, side bars, stirrups.
    bool recalcTop = true;
    bool recalcBottom = true;
    bool recalcSide = true;
    bool recalcStirrups = true;
    std::vector<std::vector<sys::Point2d>> highlightLines;
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    double profileTop = 0.0;
    double profileBottom = 0.0;

    // 1 above the band's top less 199, -1 below its bottom plus 11, else 0.
    int ClassifyY(double y) const;
    // How far along the beam a plan point lies: the layout's x of it, from the origin along
    // the axis direction.
    double AlongAxis(double x, double y) const;
    // A plan point in the layout's frame: along the axis, and across it to its left.
    sys::Point2d ToLayout(double x, double y) const;

    // Runs a change of the canvas shapes with the shapes lock held.
    template <class F>
    decltype(auto) WithShapes(F&& change) {
        std::lock_guard<std::mutex> hold(shapesLock_);
        return change();
    }

private:
    std::mutex shapesLock_;
};

// The module's record, from load to unload.
BeamEditorState& EditorState();

} // namespace korvath
