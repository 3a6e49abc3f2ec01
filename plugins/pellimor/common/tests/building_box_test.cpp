// The building choice of the library windows: every building by its name, "默认" for one
// without, the current one selected and its id answered; without an open model the box stays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/building_box.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/ui/widgets/combo_box.h"

namespace pellimor {
namespace {

class ReadableBox final : public ui::ComboBox {
public:
    const std::vector<std::wstring>& Items() const { return items_; }
    int Selected() const { return selectedIndex_; }
};

TEST(BuildingBox, EveryBuildingByItsNameWithTheCurrentOneSelected) {
    testing::OpenProject project(L"/tmp");
    testing::ProjectDatabase& database = project.document.database;
    database.AddBuilding(0x200);
    database.AddBuilding(0x300);
    database.buildings[1]->name = L"A座";
    database.currentBuilding = 2;
    ReadableBox box;
    box.AddItem(L"旧的");
    EXPECT_EQ(FillBuildingBox(box), std::optional<std::uint64_t>(0x300));
    EXPECT_EQ(box.Items(), (std::vector<std::wstring>{L"默认", L"A座", L"默认"}));
    EXPECT_EQ(box.Selected(), 2);

    database.currentBuilding = 5; // no current building
    EXPECT_EQ(FillBuildingBox(box), std::optional<std::uint64_t>(0));
    EXPECT_EQ(box.Items().size(), 3u);
    EXPECT_EQ(box.Selected(), -1);
}

TEST(BuildingBox, WithoutAnOpenModelTheBoxIsLeftAsItWas) {
    ReadableBox box;
    box.AddItem(L"旧的");
    box.SetSelectedIndex(0);
    EXPECT_EQ(FillBuildingBox(box), std::nullopt);
    EXPECT_EQ(box.Items(), std::vector<std::wstring>{L"旧的"});
    EXPECT_EQ(box.Selected(), 0);
}

} // namespace
} // namespace pellimor
