// sys::PromptCadEntitysResult: the answer of a prompt for several items of the floor's
// imported drawing. Fields after the base: the matrix (sys::Matrix44), the count (int32) and
// the array (pointer to the view's array of pick records, each pointing to a sys::CadEntity).
//
// The array is borrowed, not owned: it is the view's list of imported-drawing picks, valid
// until the next pick of imported-drawing items. Copies share it.
#pragma once

#include <cstdint>

#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

class PromptCadEntitysResult : public PromptResult {
public:
    PromptCadEntitysResult() = default;
    PromptCadEntitysResult(int status, const wchar_t* text, int key, const Matrix44& matrix, int count,
                           CadEntry** array)
        : PromptResult(status, text, key), matrix_(matrix), count_(array ? count : 0), array_(array) {}

    int Count() const { return count_; }
    // The item of pick record n; null when n is negative or not below the count.
    CadEntity* At(int n) const {
        if (n < 0 || n >= count_ || !array_ || !array_[n]) return nullptr;
        return array_[n]->entity.get();
    }
    const Matrix44& Matrix() const { return matrix_; }
    CadEntry** Array() const { return array_; }
    // Status, key, text, matrix, count and the array pointer.
    void CopyFrom(const PromptCadEntitysResult& other) { *this = other; }

private:
    Matrix44 matrix_;
    std::int32_t count_ = 0;
    CadEntry** array_ = nullptr;
};

} // namespace sys
