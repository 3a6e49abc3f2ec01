// A document double with no database, no editor and nothing to run or answer: the base of
// the module's test documents, which override what their hosts wire up.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/app/document.h"

namespace korvath::testing {

class NullDocument : public sys::Document {
public:
    sys::Database* GetDatabase() override { return nullptr; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    void Query(int, void*, ...) override {}
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

} // namespace korvath::testing
