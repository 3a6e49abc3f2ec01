// CMenKanGouJian: the door sill (门槛), the kind of door member the module registers for it.
#pragma once

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

class CMenKanGouJian final : public CRenFangGouJian {
public:
    static const sys::ClassDescriptor ClassDesc;

    CMenKanGouJian() = default;
    ~CMenKanGouJian() override;
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Every field into a target of this class ("err" for another).
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    const wchar_t* DisplayName() const override;
    // The supports under the axis's midpoint on this floor, else the floor below: their
    // highest top above the floor's bottom and their full depth; none gives 0 and the
    // module's sill support depth.
    void FindSupport(int* elevation, int* depth) const override;
};

} // namespace pellimor
