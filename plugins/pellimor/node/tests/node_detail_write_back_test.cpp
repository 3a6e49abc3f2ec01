// "确定" of the node detail editing form: the edited section goes back into the node in one
// transaction, and the node's bars are erased with it.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_detail_write_back.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"

namespace pellimor {
namespace {

// Writes a corbel section back into a stored rectangular node and checks what changes and what
// stays. The fixture builds the node from one library template and keeps another as the edited
// drawing. It then stores the node, a bar and a stirrup under fixed ids, which the node's id lists
// refer to. The tests read these same objects after WriteNodeDetailBack, so an erased bar or a
// replaced outline shows directly on the fixture's members.
class NodeDetailWriteBack : public ::testing::Test {
protected:
    NodeDetailWriteBack() : project(L"/tmp"), tx(project.document.database) {
        project.document.database.transaction = &tx;
        for (auto& drawing : BuildNodeTemplates()) {
            if (drawing->name == L"矩形") node = CZaoXingGouJian::FromDetail(*drawing);
            // The move empties this slot of the list, so it has to stay the last use of drawing in
            // the loop body.
            if (drawing->name == L"单侧牛腿") corbel = std::move(drawing);
        }
        node->fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)};
        node->fields.number = L"J1";
        node->fields.elevationOffset = 500;
        node->fields.barIds = {kBar};
        node->fields.stirrupIds = {kStirrup};
        // Starting from the computed colour makes the later change to the not computed one
        // visible.
        node->SetColor(CZaoXingGouJian::kComputedColour);
        project.document.database.Store(kNode, node.get());
        project.document.database.Store(kBar, &bar);
        project.document.database.Store(kStirrup, &stirrup);
    }
    static constexpr std::uint64_t kNode = 0x650, kBar = 0x651, kStirrup = 0x652;
    // Members are built in this order: tx takes the database inside project, so project must be
    // declared before it.
    testing::OpenProject project;
    testing::InPlaceTransaction tx;
    std::unique_ptr<CZaoXingGouJian> node;
    std::unique_ptr<ZaoXingDaYang> corbel;
    CZaoXing_SpJin bar;
    CZaoXing_GuJin stirrup;
};

TEST_F(NodeDetailWriteBack, TheSectionGoesBackAndTheBarsAreErasedInOneTransaction) {
    ASSERT_NE(corbel, nullptr);
    ASSERT_TRUE(WriteNodeDetailBack(kNode, *corbel));
    EXPECT_EQ(tx.commits, 1);
    EXPECT_EQ(node->fields.outline.VertexCount(), 8) << "the corbel's outline";
    EXPECT_EQ(node->fields.stirrups.size(), corbel->stirrups.size());
    // 40 is the corbel template's offset; the rectangle the node came from has 20.
    EXPECT_EQ(node->fields.pathOffset, 40);
    EXPECT_TRUE(node->UsesBarCounts()) << "a detail in bar-count mode brings its notation";
    EXPECT_TRUE(node->fields.barIds.empty());
    EXPECT_TRUE(node->fields.stirrupIds.empty());
    EXPECT_TRUE(bar.IsErased());
    EXPECT_TRUE(stirrup.IsErased());
    // The mask compares the low 24 bits and leaves the top byte out.
    EXPECT_EQ(node->GetColor().Value() & 0xFFFFFF, CZaoXingGouJian::kNotComputedColour.Value() & 0xFFFFFF)
        << "not computed until the next calculation";
    // What the section does not hold stays.
    EXPECT_EQ(node->fields.name, L"矩形");
    EXPECT_EQ(node->fields.number, L"J1");
    EXPECT_EQ(node->fields.elevationOffset, 500);
    EXPECT_EQ(node->fields.path.size(), 2u);
}

TEST_F(NodeDetailWriteBack, AnIdOfNoNodeOrNoDatabaseChangesNothing) {
    EXPECT_FALSE(WriteNodeDetailBack(kBar, *corbel)) << "a bar is no node";
    EXPECT_FALSE(WriteNodeDetailBack(0x999, *corbel)) << "nothing under the id";
    // Each refused call still ends its transaction, so the count is 2 although nothing was
    // written.
    EXPECT_EQ(tx.commits, 2) << "no transaction is left open";
    EXPECT_FALSE(bar.IsErased());
    EXPECT_EQ(node->fields.outline.VertexCount(), 4);
    // With no transaction to open, the call returns false and the node keeps its four vertices and
    // its bar id.
    project.document.database.transaction = nullptr;
    EXPECT_FALSE(WriteNodeDetailBack(kNode, *corbel));
    EXPECT_EQ(node->fields.outline.VertexCount(), 4);
    EXPECT_EQ(node->fields.barIds.size(), 1u);
}

} // namespace
} // namespace pellimor
