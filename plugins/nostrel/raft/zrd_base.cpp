#include "plugins/nostrel/raft/zrd_base.h"

#include <new>

namespace nostrel {

const sys::ClassDescriptor ZrdBase::ClassDesc{"ZrdBase", &sys::ZrRebarOwner::ClassDesc, &ZrdBase::Create};

sys::HandledObject* ZrdBase::Create() {
    return new (std::nothrow) ZrdBase();
}

} // namespace nostrel
