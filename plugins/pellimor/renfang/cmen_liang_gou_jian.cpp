#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"

#include <new>

namespace pellimor {

const sys::ClassDescriptor CMenLiangGouJian::ClassDesc{"CMenLiangGouJian", &sys::ZrRebarOwner::ClassDesc, &CMenLiangGouJian::Create};

CMenLiangGouJian::~CMenLiangGouJian() = default;

sys::HandledObject* CMenLiangGouJian::Create() { return new (std::nothrow) CMenLiangGouJian(); }

const sys::ClassDescriptor* CMenLiangGouJian::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* CMenLiangGouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    sys::Entity::Clone(target);
    CloneFields(*static_cast<CMenLiangGouJian*>(target));
    return target;
}

const wchar_t* CMenLiangGouJian::DisplayName() const { return L"门梁"; }

} // namespace pellimor
