// CMenLiangGouJian: the door lintel (门梁), the kind of door member the module registers for it.
#pragma once

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

class CMenLiangGouJian final : public CRenFangGouJian {
public:
    static const sys::ClassDescriptor ClassDesc;

    CMenLiangGouJian() = default;
    // A member of the kind made from a detail (AssignFromDetail): its section still in detail
    // coordinates until the caller's DetailToSection.
    explicit CMenLiangGouJian(const RenFangDaYang& detail);
    ~CMenLiangGouJian() override;
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Every field into a target of this class ("err" for another).
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    const wchar_t* DisplayName() const override;
    // The floor slab over the axis's midpoint: its top relative to the storey's top and its
    // thickness; none gives 0 and 0.
    void FindSupport(int* elevation, int* depth) const override;
    // The section lifted by its own height, so that its bottom lies at 0.
    std::unique_ptr<DataBase_DaYang> BuildDetail() const override;
    // The section lowered by the height of the loaded outline, so that its top lies at 0.
    void DetailToSection() override;
};

} // namespace pellimor
