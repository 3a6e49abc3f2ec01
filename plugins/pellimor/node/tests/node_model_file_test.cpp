// A shaped node with its bar and stirrup through the host's model file: saved, loaded and
// saved again to the same bytes, the node's fields and bar links as they were. With
// QUARNEL_NODE_MODEL_SEED set to a file name, the saved model is copied there (the model
// fuzzer's seed with the node classes). A damaged file whose stirrup names no node loads
// without that stirrup and saves again to the same bytes.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace pellimor {
namespace {

using namespace modeltest;

class NodeModelFile : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (const sys::ClassDescriptor* d :
             {&CZaoXingGouJian::ClassDesc, &CZaoXing_SpJin::ClassDesc, &CZaoXing_GuJin::ClassDesc})
            sys::RegisterClassModule(d, "PELLIMOR");
    }
};

std::vector<std::string> ClassesOnFloor(sys::InDatabase& db, const sys::InBlockTable& floor) {
    std::vector<std::string> names;
    for (const sys::EntityTable& e : floor.Entries()) {
        const sys::HandledObject* o = db.GetObject(e.handle);
        names.push_back(o != nullptr ? o->ClassName() : "-");
    }
    return names;
}

TEST_F(NodeModelFile, ANodeWithItsBarsSavesLoadsAndSavesAgainToTheSameBytes) {
    TestDocument doc(dir_ / "项目");
    sys::InDatabase& db = *doc.database;
    sys::InBlockTable* floor = FloorAt(db, db.DefaultBuilding(), 0);
    std::unique_ptr<CZaoXingGouJian> made;
    for (auto& drawing : BuildNodeTemplates())
        if (drawing->name == L"单侧牛腿") made = CZaoXingGouJian::FromDetail(*drawing);
    ASSERT_NE(made, nullptr);
    made->fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(3000, 0), 0.25f), sys::PolyVertex(3000, 2000)};
    CZaoXingGouJian* node = AddEntity(db, floor, std::move(made));
    CZaoXing_SpJin* bar = AddEntity(db, floor, std::make_unique<CZaoXing_SpJin>());
    CZaoXing_GuJin* stirrup = AddEntity(db, floor, std::make_unique<CZaoXing_GuJin>());
    bar->SetOwnerId(node->Handle());
    stirrup->SetOwnerId(node->Handle());
    node->fields.barIds = {bar->Handle()};
    node->fields.stirrupIds = {stirrup->Handle()};
    // A placed node has its colour by then (a fresh one takes it when it is read or drawn).
    node->SetColor(CZaoXingGouJian::kComputedColour);
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_TRUE(doc.shown.empty());
    if (const char* seed = std::getenv("QUARNEL_NODE_MODEL_SEED"))
        fs::copy_file(doc.ModelFilePath(), seed, fs::copy_options::overwrite_existing);

    TestDocument loaded(dir_ / "项目");
    ASSERT_TRUE(loaded.Load());
    EXPECT_TRUE(loaded.shown.empty());
    sys::InDatabase& back = *loaded.database;
    EXPECT_EQ(ClassesOnFloor(back, *FloorAt(back, back.DefaultBuilding(), 0)),
              (std::vector<std::string>{"CZaoXingGouJian", "CZaoXing_SpJin", "CZaoXing_GuJin"}));
    auto* read = dynamic_cast<CZaoXingGouJian*>(back.GetObject(node->Handle()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->fields.path.size(), 3u);
    EXPECT_FLOAT_EQ(read->fields.path[1].bulge, 0.25f);
    EXPECT_EQ(read->fields.outline.VertexCount(), 8);
    EXPECT_EQ(read->fields.barIds, node->fields.barIds);
    EXPECT_EQ(read->fields.stirrupIds, node->fields.stirrupIds);
    EXPECT_TRUE(read->UsesBarCounts());
    EXPECT_EQ(loaded.CurrentImage(), doc.CurrentImage());
}

// The model fuzzer's find: the saved node model with one byte changed, the low byte of the
// stirrup's owner id (0x01 -> 0x1d), so that the stirrup's record names no object.
TEST_F(NodeModelFile, AStirrupWhoseNodeIsMissingIsDroppedAndTheModelSavesAgainToTheSameBytes) {
    TestDocument doc(dir_ / "项目");
    fs::create_directories(doc.ModelFilePath().parent_path());
    fs::copy_file(fs::path(NODE_FIXTURE_DIR) / "stirrup_without_its_node.raro", doc.ModelFilePath());
    ASSERT_TRUE(doc.Load());
    sys::InDatabase& db = *doc.database;
    const sys::InBlockTable& floor = *FloorAt(db, db.DefaultBuilding(), 0);
    EXPECT_EQ(ClassesOnFloor(db, floor), (std::vector<std::string>{"CZaoXingGouJian", "CZaoXing_SpJin", "-"}))
        << "the node and its bar read, the stirrup not";
    ASSERT_TRUE(doc.model.SaveModel());
    const Bytes first = WithoutTime(FileBytes(doc.ModelFilePath()));
    ASSERT_TRUE(doc.Load());
    EXPECT_EQ(ClassesOnFloor(*doc.database, *FloorAt(*doc.database, doc.database->DefaultBuilding(), 0)),
              (std::vector<std::string>{"CZaoXingGouJian", "CZaoXing_SpJin"}));
    ASSERT_TRUE(doc.model.SaveModel());
    EXPECT_EQ(WithoutTime(FileBytes(doc.ModelFilePath())), first);
}

} // namespace
} // namespace pellimor
