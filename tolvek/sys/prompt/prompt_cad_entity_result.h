// sys::PromptCadEntityResult: the answer of a prompt for one item of the floor's imported
// drawing. Fields after the base: the matrix (sys::Matrix44: drawing coordinates to model
// coordinates, the translation by minus the drawing's offset, or the identity), the pick
// point (sys::Point3d) and the item (pointer to a sys::CadEntity of the floor's drawing,
// which owns it; or null).
#pragma once

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class CadEntity;

class PromptCadEntityResult : public PromptResult {
public:
    PromptCadEntityResult() = default;
    PromptCadEntityResult(int status, const wchar_t* text, int key, const Matrix44& matrix,
                          const Point3d& pickPoint, CadEntity* item)
        : PromptResult(status, text, key), matrix_(matrix), pickPoint_(pickPoint), item_(item) {}

    const Matrix44& Matrix() const { return matrix_; }
    void GetPoint(Point3d& out) const { out = pickPoint_; }
    CadEntity* Item() const { return item_; }

private:
    Matrix44 matrix_;
    Point3d pickPoint_;
    CadEntity* item_ = nullptr; // borrowed from the floor's drawing
};

} // namespace sys
