#include "plugins/nostrel/raft/zrd_base.h"

#include <new>

#include "plugins/nostrel/raft/raft_model_store.h"

namespace nostrel {

const sys::ClassDescriptor ZrdBase::ClassDesc{"ZrdBase", &sys::ZrRebarOwner::ClassDesc, &ZrdBase::Create};

sys::HandledObject* ZrdBase::Create() {
    return new (std::nothrow) ZrdBase();
}

bool ZrdBase::SetLocked(bool locked) {
    flags = static_cast<std::uint8_t>(locked ? (flags | kLocked) : (flags & ~kLocked));
    return true;
}

void ZrdBase::InvalidateModel(bool outdated) {
    flags = static_cast<std::uint8_t>(flags & ~kModelOutdated);
    if (!outdated) return;
    flags = static_cast<std::uint8_t>(flags | kModelOutdated);
    RaftModelStore& store = ModuleRaftModelStore();
    if (auto entry = store.find(Handle()); entry != store.end() && entry->second) entry->second->clear();
}

int ZrdBase::FormatGroupLabel(wchar_t* out, const int*) const {
    if (out != nullptr) out[0] = L'\0';
    return 0;
}

void ZrdBase::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    switch (stage) {
    case 0: text->append(L"生成模型错误\n"); break;
    case 1: text->append(L"合并模型错误\n"); break;
    case 2: text->append(L"裁剪模型错误\n"); break;
    default: text->append(L"未定义错误类型\n"); break;
    }
}

} // namespace nostrel
