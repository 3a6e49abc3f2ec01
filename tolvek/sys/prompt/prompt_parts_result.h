// sys::PromptPartsResult: the answer of a parts prompt. Fields after the base: the parts
// (growable array of pairs {id of the entity that drew the part, the part word it attached
// while drawing}; {0, address of the sys::CadEntity} for an item of the imported drawing;
// owned) and the matrix (sys::Matrix44, identity by default: imported-drawing coordinates
// to model coordinates).
//
// The parts tool appends to a result on the prompt's stack and sets its status in place.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

// {entity id, part word}: the record the depth sink collects parts in.
using PromptPart = DepthHit;

class PromptPartsResult : public PromptResult {
public:
    PromptPartsResult() = default;

    // Writes status and key, and the text when it is not null.
    void Set(int status, const wchar_t* text, int key) { SetBase(status, text, key); }

    std::vector<PromptPart>& Parts() { return parts_; }
    const std::vector<PromptPart>& Parts() const { return parts_; }
    int Count() const { return static_cast<int>(parts_.size()); }
    const Matrix44& Matrix() const { return matrix_; }
    void SetMatrix(const Matrix44& matrix) { matrix_ = matrix; }

private:
    std::vector<PromptPart> parts_;
    Matrix44 matrix_;
};

} // namespace sys
