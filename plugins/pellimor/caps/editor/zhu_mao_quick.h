// ZhuMao_Quick: the cap editor's canvas. It holds one shape per stored bar piece of the
// edited cap and the one data shape with the cap's parameters and outlines, draws the beams,
// column and slope lines under them, and keeps the edit counter the editor window asks on
// closing: every edit made through a shape, a command or the Delete key adds 1, an undo that
// undid something takes 1 off and a redo that redid something adds 1 again, so undoing every
// edit brings it back to 0.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {
class Database;
}

namespace pellimor {

class CZhuMao_ZuJian;
class Form_ZhuMao;
class ZhuMao_CeShi_FuShi_Shape;
class ZhuMao_Data;
class ZhuMao_XieJin_Shape;

// One beam running into the cap, in plan; an end cut at the drawing box gets a break mark.
struct CapBeamStrip {
    sys::Point2d start;
    sys::Point2d end;
    double width = 0.0;
    bool startCut = false;
    bool endCut = false;
};

// A face of the cap plan: c0-c1 on the inner outline, c3-c2 on the outer one (c3 opposite c0),
// and the inner polygon it rises from.
struct CapFace {
    sys::PolyVertex corners[4];
    std::vector<sys::PolyVertex> inner;
};

class ZhuMao_Quick : public sys::QuickDraw {
public:
    ZhuMao_Quick() = default;

    Form_ZhuMao* Owner() const { return owner_; }
    void SetOwner(Form_ZhuMao* owner) { owner_ = owner; }

    // The counter is a plain int: commands change it on the canvas's command thread, the
    // undo and redo buttons on the UI thread, one at a time (a button stops a running command
    // first).
    int EditCounter() const { return editCounter_; }
    void CountEdit() { ++editCounter_; }
    bool HasUnsavedEdits() const { return editCounter_ != 0; }

    // What the shapes and commands read of the editor window; without a window (a canvas on
    // its own) the window's fixed covers of 50, no cap and grades 0.
    const CZhuMao_ZuJian* Cap() const;
    int BottomCover() const;
    int TopCover() const;
    int SideCover() const;
    int SeismicGrade() const;
    int ConcreteGrade() const;
    // The plan box of the edited cap's column (its property key 2), which for a round column
    // is the circle's box; empty without a cap or a column.
    sys::Bound2d ColumnPlanBox() const;

    // Fills the canvas from the edited cap: its stored bars (by the database), the data shape
    // last, the beams meeting the cap.
    void LoadComponent(sys::Database& database, const CZhuMao_ZuJian& cap);

    // The parameters being edited, held by the data shape; throws its wide text without one.
    ZhuMao_Data& GetData() const;
    ZhuMao_CeShi_FuShi_Shape& GetCeShiData() const;
    // Only the given radial-bar shape draws its section (null: none).
    void SetCurrentRadialShape(ZhuMao_XieJin_Shape* shape);

    // The cut command's work, inside its undo record: every main bar, hoop and radial bar on
    // the canvas is cut by the line A-B, keeping the side of keep; the shapes the cut adds
    // are not cut again, cage stirrups and the data shape not at all.
    void CutBars(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& keep);

    // The face of the cap plan under the point; false, with face left as it was, on none.
    bool FindFace(const sys::Point2d& point, CapFace& face) const;

    // The tool bar's undo and redo: the canvas's own, the counter following what was done.
    bool UndoEdit();
    bool RedoEdit();

    // The background: beams, the column section, slope lines, the drop panel's bar line.
    void DrawUnder(IRender* renderer, bool forExtents) override;

    const std::vector<CapBeamStrip>& BeamStrips() const { return beamStrips_; }

private:
    void LoadBeams(const CZhuMao_ZuJian& cap);

    std::vector<CapBeamStrip> beamStrips_;
    Form_ZhuMao* owner_ = nullptr;
    int editCounter_ = 0;
};

} // namespace pellimor
