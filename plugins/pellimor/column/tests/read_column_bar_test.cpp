// A column bar looked up by id: through the transaction's view when there is one, else the
// database's, and only a bar of the column bar class.
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// A batch's transaction that holds its own copies of some objects.
class ReadColumnBarTransaction final : public sys::Transaction {
public:
    std::map<std::uint64_t, sys::HandledObject*> held;
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override {
        const auto it = held.find(handle);
        return it == held.end() ? nullptr : it->second;
    }
    std::uint64_t AddObject(sys::HandledObject*) override { return 0; }
    void Commit() override {}
};

TEST(ReadColumnBar, TheTransactionsViewElseTheDatabasesAndOnlyAColumnBar) {
    testing::OpenProject project(L"/tmp");
    CZhuJin_GangJin stored, inBatch;
    CZhuGouJian column;
    project.document.database.Store(0x600, &stored);
    project.document.database.Store(0x500, &column);
    ReadColumnBarTransaction batch;
    batch.held[0x600] = &inBatch;

    EXPECT_EQ(ReadColumnBar(nullptr, 0x600), &stored) << "no transaction: the database's";
    EXPECT_EQ(ReadColumnBar(&batch, 0x600), &inBatch) << "the batch's own copy";
    EXPECT_EQ(ReadColumnBar(&batch, 0x500), nullptr) << "the batch does not hold it";
    EXPECT_EQ(ReadColumnBar(nullptr, 0x500), nullptr) << "a column is no column bar";
    EXPECT_EQ(ReadColumnBar(nullptr, 0x777), nullptr) << "nothing stored";
    EXPECT_EQ(ReadColumnBar(nullptr, 0), nullptr);
}

} // namespace
} // namespace pellimor
