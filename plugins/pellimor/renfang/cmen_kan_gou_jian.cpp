#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"

#include <new>

namespace pellimor {

const sys::ClassDescriptor CMenKanGouJian::ClassDesc{"CMenKanGouJian", &sys::ZrRebarOwner::ClassDesc, &CMenKanGouJian::Create};

CMenKanGouJian::~CMenKanGouJian() = default;

sys::HandledObject* CMenKanGouJian::Create() { return new (std::nothrow) CMenKanGouJian(); }

const sys::ClassDescriptor* CMenKanGouJian::GetClassDesc() const { return &ClassDesc; }

sys::HandledObject* CMenKanGouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    sys::Entity::Clone(target);
    CloneFields(*static_cast<CMenKanGouJian*>(target));
    return target;
}

const wchar_t* CMenKanGouJian::DisplayName() const { return L"门槛"; }

} // namespace pellimor
