/*
 * Moves, turns and mirrors a column while the user places it, by changing the column's own
 * placement matrix. Drawing the preview already moves the column, so its state carries over from
 * one cursor position to the next, and the changes are relative to the reference point and the
 * last direction kept in the jig. Answers of the point prompt are translated into the same
 * operations, and the returned code tells the caller whether to end, place or ask again.
 */
#include "plugins/pellimor/library/czhu_da_yang_jig.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "platform/user/input.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {

namespace {

constexpr double kPi = 3.141592653589793;

// Virtual-key codes the placement prompt answers.
constexpr int kSpaceKey = 32;
constexpr int kLeftKey = 37;
constexpr int kUpKey = 38;
constexpr int kRightKey = 39;
constexpr int kDownKey = 40;
constexpr int kF1Key = 112;

// Prompt answers.
constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kKey = 3;

constexpr int kEnd = 0;
constexpr int kPlace = 1;
constexpr int kAskAgain = 2;

// The pointer leads into the column's own list of outlines, so it holds only until that list
// changes. A loop that is not null also means the column is not null, which the callers rely on.
const BianKuang_Base* FirstLoop(const CZhuGouJian* column) {
    if (column == nullptr || column->sectionOutlines.empty()) return nullptr;
    return &column->sectionOutlines.front();
}

} // namespace

void CZhuDaYang_Jig::Apply(const sys::Matrix44& m) {
    if (column != nullptr) column->placement = sys::Matrix44::Multiply(column->placement, m);
}

// Shifts the reference point to the origin, applies m there and shifts back, so the reference
// point itself stays put under a turn or a mirroring.
void CZhuDaYang_Jig::ApplyAboutReference(const sys::Matrix44& m) {
    const sys::Matrix44 toOrigin = sys::Matrix44::Translation(-reference.x, -reference.y, -reference.z);
    const sys::Matrix44 back = sys::Matrix44::Translation(reference.x, reference.y, reference.z);
    Apply(sys::Matrix44::Multiply(sys::Matrix44::Multiply(toOrigin, m), back));
}

void CZhuDaYang_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (mode == kTurn) {
        TurnTowards(cursor.point);
    } else {
        MoveTo(cursor.point);
    }
    if (column != nullptr && draw != nullptr) column->WorldDraw(draw, 0);
}

// Shifts by the way from the old reference to p: from (100, 50) to (130, 90) the column moves by
// (30, 40). Any offset a step or a new insertion point gave it is kept, and its height does not
// change.
void CZhuDaYang_Jig::MoveTo(const sys::Point3d& p) {
    Apply(sys::Matrix44::Translation(p.x - reference.x, p.y - reference.y, 0));
    reference = p;
}

void CZhuDaYang_Jig::TurnTowards(const sys::Point3d& p) {
    const double a = std::atan2(p.y - reference.y, p.x - reference.x);
    // Only the difference is applied because the placement already holds the earlier turns. A jump
    // of a full turn where atan2 passes from pi to -pi does no harm, as the rotation is the same.
    const double d = a - lastDirection;
    lastDirection = a;
    ApplyAboutReference(sys::Matrix44::Rotation(0, 0, 1, d));
}

void CZhuDaYang_Jig::RotateBy(double degrees) {
    ApplyAboutReference(sys::Matrix44::Rotation(0, 0, 1, degrees / 180 * kPi));
}

void CZhuDaYang_Jig::MirrorOrStep(int direction) {
    const BianKuang_Base* loop = FirstLoop(column);
    if (loop != nullptr && loop->IsCircle()) {
        // Half the y distance of the first two vertices, which is the radius when they are the
        // ends of a vertical diameter.
        const double s = (loop->Vertex(0).vertex.point.y - loop->Vertex(1).vertex.point.y) / 2;
        // Row 3 of the matrix holds the translation, so adding to it steps in model coordinates
        // however the column is turned. The reference point stays where it is.
        double& x = column->placement.m[3][0];
        double& y = column->placement.m[3][1];
        switch (direction) {
        case kUp: y += s; break;
        case kDown: y -= s; break;
        case kLeft: x -= s; break;
        case kRight: x += s; break;
        default: break;
        }
        return;
    }
    if (direction == kUp || direction == kDown) {
        ApplyAboutReference(sys::Matrix44::Scaling(1, -1, 1));
    } else if (direction == kLeft || direction == kRight) {
        ApplyAboutReference(sys::Matrix44::Scaling(-1, 1, 1));
    }
}

void CZhuDaYang_Jig::NextInsertionPoint() {
    const BianKuang_Base* loop = FirstLoop(column);
    if (loop == nullptr || loop->VertexCount() == 0) return;
    const int n = loop->VertexCount();
    double ymin = loop->Vertex(0).vertex.point.y;
    for (int k = 1; k < n; ++k)
        ymin = std::min(ymin, loop->Vertex(k).vertex.point.y);
    int b = -1;
    for (int k = 0; k < n; ++k) {
        const sys::Point2d& p = loop->Vertex(k).vertex.point;
        // Vertices less than 1 above the lowest count as equally low, and the leftmost of them
        // wins; the first such vertex is taken while b is still -1.
        if (std::fabs(p.y - ymin) < 1 && (b < 0 || p.x < loop->Vertex(b).vertex.point.x)) b = k;
    }
    // With four vertices and the lowest-left at index 2, repeated calls start from 2, 3, 0, 1 and
    // then 2 again.
    const int d = (stepCount + b) % n;
    // Only the count modulo n matters; kept small so that it cannot overflow.
    stepCount = (stepCount + 1) % n;
    // The vertices are chosen in section coordinates but the shift is measured through the
    // placement, so it also fits a turned or mirrored column. For an unturned square of side 400
    // starting at its lower left corner and going right, the first shift is (-400, 0).
    const sys::Point2d a = column->placement.TransformPoint2d(loop->Vertex(d).vertex.point);
    const sys::Point2d next = column->placement.TransformPoint2d(loop->Vertex((d + 1) % n).vertex.point);
    Apply(sys::Matrix44::Translation(a.x - next.x, a.y - next.y, 0));
}

int HandleJigInput(const sys::PromptPointResult& answer, CZhuDaYang_Jig& jig, bool ctrlHeld) {
    switch (answer.Status()) {
    case kPicked: {
        sys::Point3d p;
        answer.GetPoint(p);
        jig.MoveTo(p);
        return kPlace;
    }
    case kTyped: {
        // A text that starts with a digit turns the column by the degrees at its start ("45度" by
        // 45°); any other ("-45", a word, an empty line) ends the placement.
        const std::wstring text = answer.TypedText();
        if (text.empty() || text[0] < L'0' || text[0] > L'9') return kEnd;
        const double degrees = std::wcstod(text.c_str(), nullptr);
        // A number too large for a double, such as "1e999", comes back infinite and would fill the
        // placement with NaN.
        if (!std::isfinite(degrees)) return kEnd;
        jig.RotateBy(degrees);
        return kAskAgain;
    }
    case kKey:
        switch (answer.Key()) {
        case kSpaceKey: jig.NextInsertionPoint(); return kAskAgain;
        case kLeftKey:
            // Ctrl changes the meaning of the left and right arrows only; up and down mirror or
            // step with or without it.
            if (ctrlHeld) {
                jig.RotateBy(90);
            } else {
                jig.MirrorOrStep(CZhuDaYang_Jig::kLeft);
            }
            return kAskAgain;
        case kUpKey: jig.MirrorOrStep(CZhuDaYang_Jig::kUp); return kAskAgain;
        case kRightKey:
            if (ctrlHeld) {
                jig.RotateBy(-90);
            } else {
                jig.MirrorOrStep(CZhuDaYang_Jig::kRight);
            }
            return kAskAgain;
        case kDownKey: jig.MirrorOrStep(CZhuDaYang_Jig::kDown); return kAskAgain;
        case kF1Key: jig.mode = CZhuDaYang_Jig::kTurn; return kPlace;
        default: return kEnd;
        }
    default: return kEnd;
    }
}

int HandleJigInput(const sys::PromptPointResult& answer, CZhuDaYang_Jig& jig) {
    // The high bit of the key state is set while the key is down; the low bit is the toggle state
    // and is masked out.
    return HandleJigInput(answer, jig, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
}

} // namespace pellimor
