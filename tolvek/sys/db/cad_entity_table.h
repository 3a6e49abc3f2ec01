// sys::CadEntityTable: a floor's imported drawing as the plug-ins read it.
//
// Slot order binding (slot n is the n-th virtual operation); no virtual destructor.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

class CadEntity;

class CadEntityTable {
public:
    // 0: the number of entries of the floor's drawing; 0 without a drawing.
    virtual std::int32_t Count() = 0;
    // 1: entry n's entity, null while the entry is hidden; 0 <= n < Count() is the caller's duty.
    virtual CadEntity* At(std::int32_t n) = 0;
    // 2: the translation by minus the drawing's insertion point (identity without a
    // drawing), written to out; returns out.
    virtual Matrix44* Offset(Matrix44* out) = 0;

protected:
    ~CadEntityTable() = default;
};

} // namespace sys
