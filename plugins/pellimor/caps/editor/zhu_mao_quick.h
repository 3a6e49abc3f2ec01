// ZhuMao_Quick: the cap editor's canvas. Besides the library canvas it keeps the edit
// counter the editor window asks on closing: every edit made through a shape, a command or
// the Delete key adds 1, an undo that undid something takes 1 off and a redo that redid
// something adds 1 again, so undoing every edit brings it back to 0.
//
// STUB (the cap editor's loading, background and face lookup): LoadComponent, DrawBackground,
// GetData/GetCeShiData and FindFace come with the editor's data shape.
#pragma once

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class Form_ZhuMao;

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

    // The clearance the editor keeps bars from sloped faces and cut lines. The editor window
    // sets its covers to 50 when it is made and never changes them.
    // STUB (the cap editor's window): read from the owner window once it is built.
    int SideCover() const { return 50; }

    // The cut command's work, inside its undo record: every main bar, hoop and radial bar on
    // the canvas is cut by the line A-B, keeping the side of keep; the shapes the cut adds
    // are not cut again, cage stirrups and the data shape not at all.
    void CutBars(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& keep);

    // The tool bar's undo and redo: the canvas's own, the counter following what was done.
    bool UndoEdit();
    bool RedoEdit();

private:
    Form_ZhuMao* owner_ = nullptr;
    int editCounter_ = 0;
};

} // namespace pellimor
