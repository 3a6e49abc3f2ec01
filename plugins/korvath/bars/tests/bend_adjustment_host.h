// A host whose open project answers the bend adjustments of end codes (document query 14)
// from a table, and records the angles it was asked for; the library points at it for the
// fixture's life.
#pragma once

#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

#include "plugins/korvath/model/tests/host_doubles.h"

namespace korvath::testing {

class BendAdjustmentDocument final : public sys::Document {
public:
    std::map<int, float> adjustments;
    std::vector<int> askedAngles;

    sys::Database* GetDatabase() override { return nullptr; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    void Query(int code, void* out, ...) override
    {
        if (code != 14) return;
        va_list args;
        va_start(args, out);
        const int angle = va_arg(args, int);
        va_end(args);
        askedAngles.push_back(angle);
        const auto it = adjustments.find(angle);
        const float value = it == adjustments.end() ? 0.0f : it->second;
        std::memcpy(out, &value, sizeof value);
    }
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

class BendAdjustmentHost {
public:
    FakeApplication app;
    BendAdjustmentDocument document;

    BendAdjustmentHost()
    {
        app.document = &document;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~BendAdjustmentHost() { sys::SetAppInstance(previous_); }
    BendAdjustmentHost(const BendAdjustmentHost&) = delete;
    BendAdjustmentHost& operator=(const BendAdjustmentHost&) = delete;

private:
    sys::Application* previous_ = nullptr;
};

} // namespace korvath::testing
