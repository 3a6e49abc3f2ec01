#include "plugins/nostrel/raft/raft_owner_list.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace nostrel {

std::vector<std::pair<std::uint64_t, std::uint64_t>>& RaftOwnerList() {
    static std::vector<std::pair<std::uint64_t, std::uint64_t>> list;
    return list;
}

void AddRaftOwner(const ZrdBase& member, const ZrdBase& raft) {
    if (member.Handle() == 0 || raft.Handle() == 0) return;
    RaftOwnerList().emplace_back(member.Handle(), raft.Handle());
}

const ZrdRaft* OwningRaft(const ZrdBase& member) {
    const std::uint64_t id = member.Handle();
    if (id == 0) return nullptr;
    for (const auto& [owned, raft] : RaftOwnerList()) {
        if (owned != id) continue;
        sys::Application* app = Host();
        sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
        sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
        if (database == nullptr) return nullptr;
        sys::HandledObject* object = database->GetObject(raft);
        return object != nullptr && !object->IsErased() ? dynamic_cast<const ZrdRaft*>(object) : nullptr;
    }
    return nullptr;
}

} // namespace nostrel
