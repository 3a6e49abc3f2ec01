// CMenKanGouJian: the door sill (门槛), the kind of door member the module registers for it.
#pragma once

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

class CMenKanGouJian final : public CRenFangGouJian {
public:
    static const sys::ClassDescriptor ClassDesc;

    CMenKanGouJian() = default;
    // A member of the kind made from a detail (AssignFromDetail): its section still in detail
    // coordinates until the caller's DetailToSection.
    explicit CMenKanGouJian(const RenFangDaYang& detail);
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
    // The section standing on a slab of the sill support depth: the outline's vertices above
    // the floor line, stirrups and bar dots raised by the depth; a sill flush with the floor
    // (two vertices) becomes a rectangle the depth high on them.
    std::unique_ptr<DataBase_DaYang> BuildDetail() const override;
    // The outline cut at the slab's top (the sill support depth): its vertices above it and
    // the points where its edges cross it, lowered by the depth; stirrups and bar dots
    // lowered too, annotations left.
    void DetailToSection() override;
};

} // namespace pellimor
