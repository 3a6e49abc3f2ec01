// The preview of a column placed with the mouse from a detail: the column follows the
// cursor or turns towards it, and the keys and typed angles of the point prompt move its
// insertion point, mirror it and turn it. Every change is applied to the column's
// placement after what it already holds, so it acts in model coordinates about the
// reference point, the model point the placement currently puts under the cursor.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PromptPointResult;
}

namespace pellimor {

class CZhuGouJian;

class CZhuDaYang_Jig final : public sys::DrawJig {
public:
    // The follow and turn modes of the preview.
    static constexpr int kFollow = 0;
    static constexpr int kTurn = 1;
    // MirrorOrStep's directions.
    static constexpr int kUp = 0;
    static constexpr int kDown = 1;
    static constexpr int kLeft = 2;
    static constexpr int kRight = 3;

    // The column stays the command's.
    explicit CZhuDaYang_Jig(CZhuGouJian* placed) : column(placed) {}

    // Moves or turns the column to the cursor, then draws it.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    void MoveTo(const sys::Point3d& p);
    // Turns about the reference point by the change of the direction towards p since the
    // last turn.
    void TurnTowards(const sys::Point3d& p);
    void RotateBy(double degrees);
    // A circular column steps by its radius; any other mirrors about the reference point,
    // top to bottom for up and down, left to right for left and right.
    void MirrorOrStep(int direction);
    // The vertex after the one under the cursor comes to stand where that one stood,
    // starting from the lowest-left vertex of the section's first loop.
    void NextInsertionPoint();

    CZhuGouJian* column = nullptr;
    int mode = kFollow;
    int stepCount = 0;
    sys::Point3d reference;
    double lastDirection = 0.0;

private:
    void Apply(const sys::Matrix44& m);
    void ApplyAboutReference(const sys::Matrix44& m);
};

// What the placement loop does with one answer of the point prompt: 0 end the command,
// 1 place the column, 2 ask again. ctrlHeld is whether Ctrl was down with the key. A typed
// angle of −360 to 360 degrees turns the column; another text is said on the prompt line and
// asked again; an empty one ends.
int HandleJigInput(const sys::PromptPointResult& answer, CZhuDaYang_Jig& jig, bool ctrlHeld);
// The same, Ctrl read from the keyboard.
int HandleJigInput(const sys::PromptPointResult& answer, CZhuDaYang_Jig& jig);

} // namespace pellimor
