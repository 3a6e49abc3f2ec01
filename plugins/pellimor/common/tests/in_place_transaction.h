// A transaction for the column module's tests that writes in place into the project double
// and keeps copies of added objects there; commits count.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor::testing {

class InPlaceTransaction final : public sys::Transaction {
public:
    explicit InPlaceTransaction(ProjectDatabase& database) : database_(database) {}
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return database_.GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        added.emplace_back(object->Clone(nullptr));
        // Numbered as they come (0x901 first), also when a test lets go of added objects.
        const std::uint64_t handle = 0x900 + ++issued_;
        database_.Store(handle, added.back().get());
        object->SetHandle(handle);
        return handle;
    }
    void Commit() override { ++commits; }
    std::vector<std::unique_ptr<sys::HandledObject>> added;
    int commits = 0;

private:
    ProjectDatabase& database_;
    std::uint64_t issued_ = 0;
};

} // namespace pellimor::testing
