/*
 * Records which raft holds a member and resolves that raft again on request. Adding a pair fills
 * both the ordered list and the first-raft index, which have to change together. A query goes from
 * the member's handle to the raft's handle in the index, then through the open document's database
 * to the object.
 */
#include "plugins/nostrel/raft/raft_owner_list.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace nostrel {

void RaftOwners::emplace_back(std::uint64_t member, std::uint64_t raft) {
    pairs_.emplace_back(member, raft);
    // try_emplace leaves an existing entry alone: after (7, 20) and (7, 31) both pairs are listed,
    // but RaftOf(7) gives 20.
    first_.try_emplace(member, raft);
}

void RaftOwners::clear() {
    pairs_.clear();
    first_.clear();
}

std::uint64_t RaftOwners::RaftOf(std::uint64_t member) const {
    const auto found = first_.find(member);
    return found != first_.end() ? found->second : 0;
}

RaftOwners& RaftOwnerList() {
    static RaftOwners list;
    return list;
}

void AddRaftOwner(const ZrdBase& member, const ZrdBase& raft) {
    // RaftOf answers 0 for a member it does not know, so 0 can not serve as a real handle here.
    if (member.Handle() == 0 || raft.Handle() == 0) return;
    RaftOwnerList().emplace_back(member.Handle(), raft.Handle());
}

const ZrdRaft* OwningRaft(const ZrdBase& member) {
    const std::uint64_t id = member.Handle();
    if (id == 0) return nullptr;
    const std::uint64_t raft = RaftOwnerList().RaftOf(id);
    if (raft == 0) return nullptr;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return nullptr;
    sys::HandledObject* object = database->GetObject(raft);
    // The handle may by now name an erased object or one of another type; the cast turns the
    // latter into null.
    return object != nullptr && !object->IsErased() ? dynamic_cast<const ZrdRaft*>(object) : nullptr;
}

} // namespace nostrel
