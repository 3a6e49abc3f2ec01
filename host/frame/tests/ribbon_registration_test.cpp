// The ribbon registration of module items: where items go (straight into the ribbon or into
// the lists of a module category), how a listed category is shown, group buttons in both
// menu modes and the order of a category's panels.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/frame/r_button.h"
#include "host/frame/r_check_box.h"
#include "host/frame/r_combo_box.h"
#include "host/frame/r_separator.h"
#include "host/frame/tests/ribbon_test_support.h"
#include "tolvek/sys/app/registration_lock.h"

using namespace ribbontest;

namespace {

// Its address serves as a module handle that is not null, without a library having to be loaded.
// The value is not used.
int g_moduleSelf = 0;

// A plug-in being attached: registration open and the module named as loading.
class PluginLoading {
public:
    explicit PluginLoading(AppF& app, const char* name = "BEAM") : app_(app) {
        app_.loadingModuleName = name;
        // Every module name gets this same handle, so in the unload test the name is what tells
        // the two modules apart.
        app_.loadingModuleHandle = reinterpret_cast<HMODULE>(&g_moduleSelf);
    }
    // Once the name is cleared, later registrations no longer count as coming from a plug-in and
    // take the other path, even if registration is open.
    ~PluginLoading() {
        app_.loadingModuleName = nullptr;
        app_.loadingModuleHandle = nullptr;
    }

private:
    AppF& app_;
    // Members are built before the constructor's body and destroyed after the destructor's.
    // Registration is therefore open before the module is named, and closes after the name has
    // been cleared.
    sys::RegistrationOpenScope open_;
};

// Keeps the order of the record, so a comparison with the result checks the order of the panels as
// well as their names.
std::vector<std::wstring> PanelNames(const RibbonCategoryRecord& record) {
    std::vector<std::wstring> names;
    for (const auto& panel : record.panels)
        names.push_back(panel->name);
    return names;
}

class RibbonRegistrationTest : public RibbonFixture {
protected:
    AppF app;

    // Returns a borrowed pointer, or null if no category of that name is listed. It is good for as
    // long as the record stays in the list.
    RibbonCategoryRecord* Record(const wchar_t* name) {
        for (const auto& record : app.ribbonItemLists) {
            if (record->name == name) return record.get();
        }
        return nullptr;
    }
};

TEST_F(RibbonRegistrationTest, PluginCategoryItemsWaitUntilTheCategoryIsShown) {
    RButton* button = nullptr;
    {
        // The block ends the loading before anything is shown, as the category is chosen after the
        // plug-in has been attached.
        PluginLoading loading(app);
        button = app.AddRibbonButton(L"梁", L"操作", L"编辑", L"编辑梁\n改变梁的参数", "BEAMEDIT", 0);
        app.AddRibbonCheckBox(L"梁", L"显示", L"显示钢筋", nullptr);
    }
    ASSERT_NE(button, nullptr);
    // Just the two fixed panels are there. The items are in the record's lists, and the plug-in's
    // category does not become a ribbon category of its own.
    EXPECT_EQ(Modules()->GetPanelCount(), 2);
    EXPECT_EQ(FindOrAddRibbonCategory(L"梁", false), nullptr);
    RibbonCategoryRecord* beams = Record(L"梁");
    ASSERT_NE(beams, nullptr);
    EXPECT_EQ(PanelNames(*beams), (std::vector<std::wstring>{L"操作", L"显示"}));

    ActivateRibbonCategoryRecord(beams);
    EXPECT_EQ(ribbon_.GetActiveCategory(), Modules());
    // The two fixed panels come first and the record's two follow in their listed order, so the
    // module panels start at index 2.
    ASSERT_EQ(Modules()->GetPanelCount(), 4);
    CMFCRibbonPanel* operations = Modules()->GetPanel(2);
    EXPECT_EQ(operations->GetName(), L"操作");
    // The panel carries the address of its record, which links a shown panel back to the listed
    // category.
    EXPECT_EQ(operations->GetData(), reinterpret_cast<DWORD_PTR>(beams));
    ASSERT_EQ(operations->GetCount(), 1);
    auto* shown = dynamic_cast<RButton*>(operations->GetElement(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, button); // a fresh element; the listed one stays listed
    EXPECT_EQ(shown->GetText(), L"编辑");
    EXPECT_STREQ(shown->command, "BEAMEDIT");
    EXPECT_EQ(shown->GetDescription(), L"改变梁的参数");
    EXPECT_NE(dynamic_cast<RCheckBox*>(Modules()->GetPanel(3)->GetElement(0)), nullptr);

    // Choosing the shown category again changes nothing.
    ActivateRibbonCategoryRecord(beams);
    EXPECT_EQ(Modules()->GetPanelCount(), 4);
    // The very same element is still there, so the second call did not rebuild the panels.
    EXPECT_EQ(Modules()->GetPanel(2)->GetElement(0), shown);
}

TEST_F(RibbonRegistrationTest, ChoosingAnotherCategoryReplacesTheModulePanels) {
    {
        PluginLoading loading(app);
        app.AddRibbonButton(L"梁", L"操作", L"编辑", nullptr, "BEAMEDIT", 0);
        app.AddRibbonButton(L"板", L"布置", L"布板", nullptr, "SLABADD", 0);
        app.AddRibbonButton(L"板", L"修改", L"改板", nullptr, "SLABEDIT", 0);
    }
    ActivateRibbonCategoryRecord(Record(L"梁"));
    // The beam panel has to go before the two slab panels come in: 2 fixed + 2 = 4. Had it stayed,
    // there would be 5.
    ActivateRibbonCategoryRecord(Record(L"板"));
    ASSERT_EQ(Modules()->GetPanelCount(), 4);
    EXPECT_EQ(Modules()->GetPanel(0)->GetName(), L"楼层"); // the fixed panels stay
    EXPECT_EQ(Modules()->GetPanel(1)->GetName(), L"计算");
    EXPECT_EQ(Modules()->GetPanel(2)->GetName(), L"布置");
    EXPECT_EQ(Modules()->GetPanel(3)->GetName(), L"修改");
}

TEST_F(RibbonRegistrationTest, ColonCategoriesGoStraightIntoTheRibbon) {
    PluginLoading loading(app);
    // The leading colon outweighs the loading plug-in: the item is not listed, and the pointer
    // returned is the element in the panel itself, not one to be cloned later.
    RButton* axes = app.AddRibbonButton(L":视图", L"显示", L"轴网", nullptr, "AXES", 0);
    ASSERT_NE(axes, nullptr);
    CMFCRibbonPanel* shown = FindOrAddRibbonPanel(kOtherCategory, L"显示", false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetElement(0), axes);
    EXPECT_TRUE(app.ribbonItemLists.empty());

    // A missing category is made after the others.
    const int before = ribbon_.GetCategoryCount();
    std::uint8_t flag = 0;
    // The text argument carries the address of the state byte here. It is cast back inside, which
    // the check of box->state confirms.
    RCheckBox* box = app.AddRibbonCheckBox(L":工具", L"检查", L"检查", reinterpret_cast<const char*>(&flag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ribbon_.GetCategoryCount(), before + 1);
    // The new category takes the index after the last one, and its name has lost the colon.
    EXPECT_EQ(ribbon_.GetCategory(before)->GetName(), L"工具");
    EXPECT_EQ(box->state, &flag);
    std::int32_t choice = 1;
    RComboBox* combo = app.AddRibbonComboBox(L":工具", L"检查", L"范围", L"本层\n全楼", 80, &choice);
    ASSERT_NE(combo, nullptr);
    // The combo box finds the panel the check box made, so both stand in one panel.
    EXPECT_EQ(FindOrAddRibbonPanel(L"工具", L"检查", false)->GetCount(), 2);
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_TRUE(app.ribbonItemLists.empty());
}

TEST_F(RibbonRegistrationTest, RegistrationsWithoutAPluginGoStraightIntoTheRibbon) {
    // Registration is open but no module is named as loading, which is the difference from
    // PluginLoading.
    sys::RegistrationOpenScope open;
    // Without an image id, the command argument names the command and an image file.
    struct {
        // The struct is handed over by address through the text argument, so the order of its
        // fields matters: first the command's name, then the image path, null for none. While a
        // plug-in is loading, the same argument is read as the command text itself.
        const char* command;
        const wchar_t* imagePath;
    } pair{"NETCOMMAND", nullptr};
    RButton* button = app.AddRibbonButton(kOtherCategory, L"外部", L"外部命令", nullptr,
                                          reinterpret_cast<const char*>(&pair), 0);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->command, "NETCOMMAND");
    EXPECT_EQ(FindOrAddRibbonPanel(kOtherCategory, L"外部", false)->GetElement(0), button);

    // A separator registered without a plug-in loading is a plain one in the panel.
    void* separator = app.AddRibbonSeparator(kOtherCategory, L"外部");
    ASSERT_NE(separator, nullptr);
    CMFCRibbonBaseElement* placed = FindOrAddRibbonPanel(kOtherCategory, L"外部", false)->GetElement(1);
    // The result is an untyped pointer to the CMFCRibbonBaseElement part of the object, so the
    // other side has to be converted from that type for the addresses to agree.
    EXPECT_EQ(separator, static_cast<void*>(placed));
    EXPECT_TRUE(placed->IsSeparator());
    EXPECT_EQ(dynamic_cast<RSeparator*>(placed), nullptr);
    // Check boxes and combo boxes of a plain category are listed whoever registers them.
    app.AddRibbonCheckBox(L"梁", L"显示", L"显示钢筋", nullptr);
    ASSERT_NE(Record(L"梁"), nullptr);
    EXPECT_EQ(app.ribbonItemLists.size(), 1u);
    EXPECT_EQ(FindOrAddRibbonCategory(L"梁", false), nullptr);
}

TEST_F(RibbonRegistrationTest, ListedElementsOfEveryKind) {
    PluginLoading loading(app);
    std::int32_t choice = 0;
    app.AddRibbonButton(L"柱", L"布置", L"布柱", nullptr, "COLADD", 0);
    app.AddRibbonCheckBox(L"柱", L"布置", L"显示", nullptr);
    app.AddRibbonComboBox(L"柱", L"布置", L"截面", L"400x400\n500x500", 90, &choice);
    void* separator = app.AddRibbonSeparator(L"柱", L"布置");
    ASSERT_NE(separator, nullptr);
    const RibbonPanelRecord& panel = *Record(L"柱")->panels[0];
    // The kinds are collected in the order of registration: 1 button, 2 check box, 3 combo box, 4
    // separator.
    std::vector<int> kinds;
    for (RBElement* element : panel.elements)
        kinds.push_back(element->Kind());
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4}));
    // The separator has both RBElement and CMFCRibbonBaseElement as bases, which can lie at
    // different addresses. The listed pointer therefore goes down to RSeparator and up to the
    // other base before it is compared; comparing it directly could fail for the same object.
    EXPECT_EQ(separator, static_cast<void*>(static_cast<CMFCRibbonBaseElement*>(
                             static_cast<RSeparator*>(panel.elements[3]))));
}

TEST_F(RibbonRegistrationTest, NullCategoryRegistersNothing) {
    // Registration is open and a module is named, so the null category is the reason for each
    // refusal.
    PluginLoading loading(app);
    EXPECT_EQ(app.AddRibbonButton(nullptr, L"操作", L"a", nullptr, "A", 0), nullptr);
    EXPECT_EQ(app.AddRibbonCheckBox(nullptr, L"操作", L"a", nullptr), nullptr);
    EXPECT_EQ(app.AddRibbonComboBox(nullptr, L"操作", L"a", L"x", 50, nullptr), nullptr);
    EXPECT_EQ(app.AddRibbonSeparator(nullptr, L"操作"), nullptr);
    EXPECT_TRUE(app.ribbonItemLists.empty());
}

TEST_F(RibbonRegistrationTest, DropDownGroupsCollectTheirItems) {
    PluginLoading loading(app);
    // In mode 0 a group stays one button with a list of its items.
    app.menuMode = 0;
    // A button with neither command nor callback text becomes a group. It has to be registered
    // before its items, which look it up by its text.
    RButton* group = app.AddRibbonButton(L"梁", L"操作", L"编辑工具", nullptr, nullptr, 0);
    // The text is trimmed and split at the colon: "操作" is the panel and "编辑工具" the button that
    // takes the item. The next-to-last registration below names a group that does not exist; it is
    // refused with null and listed nowhere.
    RButton* first = app.AddRibbonButton(L"梁", L" 操作:编辑工具 ", L"复制", nullptr, "BEAMCOPY", 0);
    RButton* second = app.AddRibbonButton(L"梁", L"操作:编辑工具", L"镜像", nullptr, "BEAMMIRROR", 0);
    RButton* stray = app.AddRibbonButton(L"梁", L"操作:无此组", L"删除", nullptr, "BEAMDEL", 0);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(stray, nullptr);
    const RibbonPanelRecord& panel = *Record(L"梁")->panels[0];
    EXPECT_EQ(panel.name, L"操作");
    // The panel lists the group alone; its two items are reached through subItems.
    EXPECT_EQ(panel.elements, (std::vector<RBElement*>{group}));
    EXPECT_EQ(group->subItems, (std::vector<RButton*>{first, second}));

    ShowRibbonCategoryRecord(Record(L"梁"));
    auto* shown = dynamic_cast<RButton*>(Modules()->GetPanel(2)->GetElement(0));
    ASSERT_NE(shown, nullptr);
    // The shown group is a clone, but its list points at the registered items themselves.
    EXPECT_EQ(shown->subItems, group->subItems);
    EXPECT_TRUE(shown->HasMenu());
}

// An unloaded module's items leave the lists, their group buttons and the ribbon's showing;
// another module's items in the same category stay. The emptied category record stays while
// a frame shows the ribbon (its floor pane may hold a button for it).
TEST_F(RibbonRegistrationTest, AnUnloadedModulesItemsLeaveTheListsAndTheRibbon) {
    RButton* group = nullptr;
    {
        PluginLoading loading(app);
        group = app.AddRibbonButton(L"梁", L"操作", L"编辑工具", nullptr, nullptr, 0);
        app.AddRibbonCheckBox(L"梁", L"显示", L"显示钢筋", nullptr);
    }
    {
        PluginLoading loading(app, "HAUNCH");
        // This item of the second module goes into the first module's group, so forgetting it has
        // to reach into a button that stays.
        app.AddRibbonButton(L"梁", L"操作:编辑工具", L"加腋", nullptr, "HAUNCH", 0);
        app.AddRibbonButton(L"梁", L"加腋", L"加腋表", nullptr, "HAUNCHTABLE", 0);
    }
    ASSERT_EQ(group->subItems.size(), 1u);
    ActivateRibbonCategoryRecord(Record(L"梁"));
    // Two fixed panels plus 操作, 显示 and 加腋 make 5.
    ASSERT_EQ(Modules()->GetPanelCount(), 5);

    ForgetModuleRibbonItems(app, "HAUNCH");
    EXPECT_TRUE(group->subItems.empty());
    EXPECT_EQ(PanelNames(*Record(L"梁")), (std::vector<std::wstring>{L"操作", L"显示"}));
    EXPECT_EQ(Record(L"梁")->panels[0]->elements, (std::vector<RBElement*>{group}));
    // All module panels leave the ribbon, those of the module that stays included, although its
    // records remain and can be shown again.
    EXPECT_EQ(Modules()->GetPanelCount(), 2) << "no clone of a forgotten item is shown";

    ForgetModuleRibbonItems(app, "BEAM");
    ASSERT_NE(Record(L"梁"), nullptr);
    EXPECT_TRUE(Record(L"梁")->panels.empty());
    HostRibbonBar = nullptr; // the frame has gone
    // Nothing of the module is left to remove. This call drops the emptied record, which was kept
    // while there was a ribbon.
    ForgetModuleRibbonItems(app, "BEAM");
    EXPECT_TRUE(app.ribbonItemLists.empty());
}

TEST_F(RibbonRegistrationTest, FlatGroupsStandInThePanelAndTheGroupButtonGoes) {
    PluginLoading loading(app);
    // In mode 1 the items stand in the panel themselves and the group button is taken out. An item
    // whose group does not exist is accepted here, while mode 0 refuses it.
    app.menuMode = 1;
    app.AddRibbonButton(L"梁", L"操作", L"编辑工具", nullptr, nullptr, 0);
    RButton* first = app.AddRibbonButton(L"梁", L"操作:编辑工具", L"复制", nullptr, "BEAMCOPY", 0);
    RButton* second = app.AddRibbonButton(L"梁", L"操作:编辑工具", L"镜像", nullptr, "BEAMMIRROR", 0);
    RButton* stray = app.AddRibbonButton(L"梁", L"操作:无此组", L"删除", nullptr, "BEAMDEL", 0);
    const RibbonPanelRecord& panel = *Record(L"梁")->panels[0];
    EXPECT_EQ(panel.elements, (std::vector<RBElement*>{first, second, stray}));
    EXPECT_TRUE(first->subItems.empty());
}

TEST_F(RibbonRegistrationTest, PanelNamesAreTrimmedAndALeadingColonIsNoGroup) {
    PluginLoading loading(app);
    // Spaces and the tab are trimmed, which gives the panel 操作. The next text begins with its
    // colon, so nothing is split off and the colon stays in the name: a second panel.
    app.AddRibbonButton(L"梁", L"  操作\t", L"a", nullptr, "A", 0);
    app.AddRibbonButton(L"梁", L":操作", L"b", nullptr, "B", 0);
    EXPECT_EQ(PanelNames(*Record(L"梁")), (std::vector<std::wstring>{L"操作", L":操作"}));
}

TEST_F(RibbonRegistrationTest, OnlyTheFirstColonOfThePanelTextCanSplitOffAGroup) {
    PluginLoading loading(app);
    // A button named like each group, so that an item that is split off finds its group.
    struct Case {
        const wchar_t* text;
        const wchar_t* panel; // the panel record the item lands in
        bool inGroup;         // a sub-item of the group button rather than listed itself
    } cases[] = {
        {L":操作:工具", L":操作:工具", false},
        {L" :操作:工具 ", L":操作:工具", false},
        {L"操作:工具", L"操作", true},
        {L"操作:工具:甲", L"操作", true}, // the group is "工具:甲"
    };
    // Both groups exist, so a wrong split would put the item into one of them and not merely be
    // refused.
    app.AddRibbonButton(L"梁", L"操作", L"工具", nullptr, nullptr, 0);
    app.AddRibbonButton(L"梁", L"操作", L"工具:甲", nullptr, nullptr, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        RButton* item = app.AddRibbonButton(L"梁", c.text, L"项", nullptr, "ITEM", 0);
        ASSERT_NE(item, nullptr);
        // The item may be listed in a panel or sit in a group button's list, so both are searched
        // to find the panel it belongs to.
        const RibbonPanelRecord* landed = nullptr;
        for (const auto& panel : Record(L"梁")->panels) {
            if (std::find(panel->elements.begin(), panel->elements.end(), item) != panel->elements.end())
                landed = panel.get();
            for (RBElement* element : panel->elements) {
                // The cast below is valid for buttons alone, so the other kinds are skipped.
                if (element->Kind() != RBElement::KindButton) continue;
                const auto& sub = static_cast<RButton*>(element)->subItems;
                if (std::find(sub.begin(), sub.end(), item) != sub.end()) landed = panel.get();
            }
        }
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->name, c.panel);
        const bool listed =
            std::find(landed->elements.begin(), landed->elements.end(), item) != landed->elements.end();
        EXPECT_EQ(listed, !c.inGroup);
    }
    // The first two cases share one panel, because the outer spaces are trimmed before the leading
    // colon is looked at. The last two add no panel.
    EXPECT_EQ(PanelNames(*Record(L"梁")), (std::vector<std::wstring>{L"操作", L":操作:工具"}));
}

TEST_F(RibbonRegistrationTest, WallAndColumnPanelsMoveToTheFront) {
    PluginLoading loading(app);
    RibbonCategoryRecord* category = nullptr;
    // Each step adds one panel and gives the whole order after it. Adding 柱 leaves it at the end;
    // it comes to the front once 墙2 is added. 墙1 and 墙2 have equal keys and keep the order in
    // which they were registered.
    const std::vector<std::pair<const wchar_t*, std::vector<std::wstring>>> steps = {
        {L"板", {L"板"}},
        {L"墙1", {L"墙1", L"板"}},
        {L"柱", {L"墙1", L"板", L"柱"}},
        {L"墙2", {L"柱", L"墙1", L"墙2", L"板"}},
    };
    for (const auto& [panel, expected] : steps) {
        app.AddRibbonButton(L"构件", panel, L"x", nullptr, "X", 0);
        category = Record(L"构件");
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(PanelNames(*category), expected) << std::wstring(panel).size();
    }
    RibbonPanelRecord probe;
    // The key goes by how the name begins: 柱 gives 0, 墙 gives 1 and anything else 100. 板墙 contains
    // 墙 but does not begin with it, so it gets 100, as does an empty name.
    for (const auto& [name, key] :
         std::vector<std::pair<std::wstring, int>>{{L"柱子", 0}, {L"墙", 1}, {L"板墙", 100}, {L"", 100}}) {
        probe.name = name;
        EXPECT_EQ(PanelOrderKey(probe), key);
    }
}

TEST_F(RibbonRegistrationTest, RibbonLookupsWithoutARibbonAnswerNull) {
    // Without a ribbon the lookups answer null even when asked to add, and a colon category, which
    // needs the ribbon at once, is refused.
    HostRibbonBar = nullptr;
    EXPECT_EQ(FindOrAddRibbonCategory(nullptr, true), nullptr);
    EXPECT_EQ(FindOrAddRibbonPanel(L"视图", L"显示", true), nullptr);
    PluginLoading loading(app);
    EXPECT_EQ(app.AddRibbonButton(L":视图", L"显示", L"a", nullptr, "A", 0), nullptr);
    // A plug-in category needs no ribbon until it is shown.
    EXPECT_NE(app.AddRibbonButton(L"梁", L"显示", L"a", nullptr, "A", 0), nullptr);
    HostRibbonBar = &ribbon_;
    // A null category name stands for the module category here, whereas the panel lookup below
    // answers null for it even when asked to add.
    EXPECT_EQ(FindOrAddRibbonCategory(nullptr, false), Modules());
    EXPECT_EQ(FindOrAddRibbonPanel(nullptr, L"显示", true), nullptr);
    EXPECT_EQ(FindOrAddRibbonPanel(kOtherCategory, L"没有", false), nullptr);
}

} // namespace
