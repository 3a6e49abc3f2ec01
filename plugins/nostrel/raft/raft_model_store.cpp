#include "plugins/nostrel/raft/raft_model_store.h"

namespace nostrel {

RaftModelStore& ModuleRaftModelStore() {
    static RaftModelStore store;
    return store;
}

} // namespace nostrel
