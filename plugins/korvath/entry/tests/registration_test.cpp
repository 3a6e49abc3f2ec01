// The beam module loaded from Korvath.kvx: what it registers in the full edition (through a
// recording host) and in the formwork edition (through the host's own loader and AppF, which
// answers "m001"), the version it reports, and the codes that do nothing.
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/korvath/entry/tests/recording_host.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath::testing {
namespace {

const std::vector<std::wstring> kCaptions = {
    L"绘制梁", L"拾取绘制", L"绘制弧梁", L"水平腋", L"排布图", L"梁编号", L"编辑工具", L"匹配", L"引用",
    L"边对齐", L"连接", L"打断", L"原位", L"吊筋", L"吊箍", L"转换", L"清空", L"LL表", L"腰筋表",
    L"箍筋表", L"自由画", L"独立基础", L"承台基础", L"条形基础", L"屋面板", L"绘制屋面", L"刷新标高",
};

// The buttons' bitmap ids in the same order: the three tables' and roof slabs' buttons share
// one picture; the group button 编辑工具 and 刷新标高 have none.
const std::vector<int> kImages = {136, 172, 201, 225, 205, 200, 0,   168, 226, 162, 159, 158, 163, 161,
                                  160, 202, 167, 137, 138, 138, 169, 139, 170, 157, 138, 173, 0};

const std::vector<std::string> kCommands = {"BDraw", "BARC", "BCAD", "BRegex", "BCite", "BDUI", "BCONN", "BBRK",
                                            "BBZHU", "BDJIN", "BDGU", "BZH", "BCLR", "ROOF", "REROOF"};

const std::vector<std::string> kKeys = {
    "beamshowjz", "beamshowbz", "sblinelayer", "sbfouceslayer", "pilecolor", "pilefilltype", "piletran",
    "pileshowname", "xzdcolor", "xzdfilltype", "xzdtran", "xzdmodel", "rebarsnofontsize", "rebarjointfontsize",
    "rebarlenfontsize", "rebarhookfontsize", "rebarjtdjlen", "rafttopcolorx", "rafttopcolory", "raftbtmcolorx",
    "raftbtmcolory", "raftmidcolorx", "raftmidcolory", "rafttopjcolor", "raftbtmjcolor", "catchcolor", "zdcolor",
    "raftcolor", "raftfilltype", "rafttran", "qbjping", "qbjslopes", "qbjslopee", "qbjvers", "qbjvere",
    "baseshuai1", "baseshuai2", "basejointfs", "basepingwg", "basecfacewg",
};

// Display-filter paths and, for toggle nodes, the initial byte (-1 for a class node).
struct Filter {
    const wchar_t* path;
    int initial;
    bool formwork;
};
const Filter kFilters[] = {
    {L"屋面", -1, true},          {L"屋面/标高标注", 0, true},     {L"屋面板面筋", -1, false},
    {L"屋面板面筋/排布图", 0, false}, {L"屋面板面筋/预布线", 0, false}, {L"屋面板面筋/钢筋线", 0, false},
    {L"屋面板底筋", -1, true},      {L"屋面板底筋/排布图", 0, false}, {L"屋面板盖筋", -1, false},
    {L"屋面板盖筋/轮廓线", 0, false}, {L"梁", -1, true},             {L"梁/集中标注", 1, true},
    {L"梁/原位标注", 1, true},      {L"梁/吊筋吊箍", 0, false},      {L"梁/跨标号", 0, false},
    {L"水平腋", -1, false},         {L"水平腋/显示名称", 0, false},   {L"承台基础", -1, true},
    {L"承台基础/显示名称", 1, true},  {L"承台基础/底筋", 0, true},      {L"承台基础/面筋", 0, true},
    {L"自由画", -1, true},          {L"独立基础", -1, true},         {L"独立基础/排布图", 0, false},
    {L"独立基础/显示名称", 1, true},  {L"条形基础", -1, true},         {L"条形基础/显示名称", 1, true},
};

TEST(KorvathFullEdition, RegistersEveryFilterClassPageButtonCommandAndVariable)
{
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    EXPECT_EQ(module.version, 48);

    // Display filters in their order, each node with its class list or its toggle.
    ASSERT_EQ(app.categories.size(), 27u);
    for (std::size_t i = 0; i < 27; ++i) {
        const RecordedCategory& c = app.categories[i];
        EXPECT_EQ(c.path, kFilters[i].path);
        if (kFilters[i].initial < 0) {
            EXPECT_EQ(c.toggle, nullptr);
            EXPECT_FALSE(c.classes.empty());
        } else {
            ASSERT_NE(c.toggle, nullptr);
            EXPECT_EQ(*c.toggle, kFilters[i].initial) << i;
            EXPECT_TRUE(c.classes.empty());
        }
    }
    EXPECT_EQ(app.categories[17].classes, "ZrdPile|ZrdPileBeam|ZrdPileCage|CCTSZ_GouJian|CCTLBX_GouJian|CCTYX_GouJian");
    // Every toggle is a byte of its own.
    std::set<std::uint8_t*> toggles;
    for (const RecordedCategory& c : app.categories)
        if (c.toggle != nullptr) toggles.insert(c.toggle);
    EXPECT_EQ(toggles.size(), 17u);

    // The free bar comes first, then the beam; the model file names each class by the module
    // name and its class name. The bar entities hang under ZrRebar. The three settings pages
    // are there.
    ASSERT_GE(app.classes.size(), 3u);
    EXPECT_STREQ(app.classes[0]->name, "ZrdAlone");
    EXPECT_STREQ(app.classes[0]->parent->name, "ZrRebarOwner");
    EXPECT_STREQ(app.classes[1]->name, "ZrdFoucs");
    EXPECT_STREQ(app.classes[1]->parent->name, "ZrRebarOwner");
    std::map<std::string, const sys::ClassDescriptor*> byName;
    for (const sys::ClassDescriptor* d : app.classes) {
        ASSERT_NE(d->factory, nullptr) << d->name;
        byName[d->name] = d;
    }
    for (const char* bar : {"ZrdGroupRing", "ZrdGroupRebar", "ZrdRebarAlone", "ZrdDiaoJin", "ZrdShapeBasicRebar",
                            "ZrdRaftRebar"}) {
        ASSERT_EQ(byName.count(bar), 1u) << bar;
        EXPECT_STREQ(byName[bar]->parent->name, "ZrRebar") << bar;
        std::unique_ptr<sys::HandledObject> made(byName[bar]->factory());
        ASSERT_NE(made, nullptr) << bar;
        EXPECT_STREQ(made->ClassName(), bar);
    }
    // The horizontal haunch is a member, read back from the model like the beam.
    ASSERT_EQ(byName.count("ZrdSPJY"), 1u);
    EXPECT_STREQ(byName["ZrdSPJY"]->parent->name, "ZrRebarOwner");
    {
        std::unique_ptr<sys::HandledObject> made(byName["ZrdSPJY"]->factory());
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->ClassName(), "ZrdSPJY");
    }
    // The beam and the haunch, whose plans wait on what they point at, name it to the floor
    // loops: each one of the module's own classes, with a function.
    std::vector<std::string> prefetched;
    for (const auto& [descriptor, prefetch] : app.drawPrefetches) {
        prefetched.emplace_back(prefetch != nullptr ? descriptor->name : "");
        EXPECT_EQ(byName[descriptor->name], descriptor) << descriptor->name << " is one of the module's classes";
    }
    EXPECT_EQ(prefetched, (std::vector<std::string>{"ZrdFoucs", "ZrdSPJY"}));
    for (const char* member : {"ZrdShapeBasic", "ZrdBasicModelClass"}) {
        ASSERT_EQ(byName.count(member), 1u) << member;
        EXPECT_STREQ(byName[member]->parent->name, "ZrRebarOwner") << member;
    }
    ASSERT_EQ(app.pages.size(), 3u);
    sys::SettingClass& beam = *app.pages[0];
    ui::Form* projectPage = beam.GetPage(0, 0);
    ui::Form* floorPage = beam.GetPage(1, 42);
    EXPECT_NE(projectPage, nullptr);
    EXPECT_NE(floorPage, nullptr);
    EXPECT_NE(projectPage, floorPage);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NE(app.pages[i]->GetPage(0, 0), nullptr) << i;
        EXPECT_EQ(app.pages[i]->GetPage(1, 42), nullptr) << "no floor page: " << i;
    }

    // 27 buttons in 梁, 基础 and 板; each command registered just before its button.
    std::vector<std::wstring> captions;
    std::set<std::wstring> categories;
    for (const RecordedButton& b : app.buttons) {
        captions.push_back(b.caption);
        categories.insert(b.category);
    }
    EXPECT_EQ(captions, kCaptions);
    std::vector<int> images;
    for (const RecordedButton& b : app.buttons) images.push_back(b.image);
    EXPECT_EQ(images, kImages);
    EXPECT_EQ(categories, (std::set<std::wstring>{L"梁", L"基础", L"板"}));
    EXPECT_EQ(app.commands, kCommands);
    int callbacks = 0;
    for (const RecordedButton& b : app.buttons) {
        if (b.command.size() == 10 && b.command.compare(0, 2, "->") == 0) {
            ++callbacks;
            void (*callback)() = nullptr;
            std::memcpy(&callback, b.command.data() + 2, sizeof callback);
            ASSERT_NE(callback, nullptr);
            // No project is open: the panel is not shown, and nothing breaks.
            callback();
        }
    }
    EXPECT_EQ(callbacks, 11);
    EXPECT_EQ(app.buttons[6].command, "") << "the group button 编辑工具 has no command";
    EXPECT_EQ(app.buttons[7].panel, L"操作:编辑工具");
    EXPECT_EQ(app.buttons[13].tooltip, L"选择梁跨一点放置吊筋吊箍\n【空格键】切换插入点\n【F1】切换模式");
    EXPECT_EQ(app.buttons[26].image, 0);

    // 40 variables in their order; the address kinds point at the live toggle bytes.
    ASSERT_EQ(app.data.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(app.data[i].key, kKeys[i]);
        EXPECT_EQ(app.data[i].module, "KORVATH");
    }
    const auto* beamNotation = static_cast<const sys::Variant*>(app.FindModuleData("Korvath", "BEAMSHOWJZ"));
    ASSERT_NE(beamNotation, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(beamNotation->ToUInt64()), app.categories[11].toggle);
    const auto* pileName = static_cast<const sys::Variant*>(app.FindModuleData("Korvath", "pileshowname"));
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(pileName->ToUInt64()), app.categories[18].toggle);
    const auto* pileColor = static_cast<const sys::Variant*>(app.FindModuleData("Korvath", "pilecolor"));
    EXPECT_EQ(pileColor->ToInt(), 226756);
    EXPECT_STREQ(static_cast<const sys::Variant*>(app.FindModuleData("Korvath", "basecfacewg"))->GetString(),
                 L"10d");
}

// BCAD asks for the beams to export first and leaves an empty prompt when it ends (here the
// host has no document, so nothing is picked).
TEST(KorvathFullEdition, TheLayoutExportAsksForBeamsAndEndsWithAnEmptyPrompt) {
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    ASSERT_NE(app.functions["BCAD"], nullptr);
    app.prompts.clear();
    app.functions["BCAD"]();
    EXPECT_EQ(app.prompts, (std::vector<std::wstring>{L"①框选梁构件；②右键确认导出", L""}));
}

TEST(KorvathFullEdition, EveryRibbonPictureIsABitmapOfTheModule)
{
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    for (const RecordedButton& b : app.buttons) {
        if (b.image == 0) continue;
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageW(module.handle, MAKEINTRESOURCEW(b.image), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr) << b.image;
        BITMAP info{};
        ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
        // Drop-down items are small, buttons of a panel large.
        const int size = b.panel == L"操作:编辑工具" ? 16 : 32;
        EXPECT_EQ(info.bmWidth, size) << b.image;
        EXPECT_EQ(info.bmHeight, size) << b.image;
        DeleteObject(bitmap);
    }
}

INT_PTR CALLBACK NoDialogHandling(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

TEST(KorvathFullEdition, TheBeamDrawingPanelTemplateMakesItsControls)
{
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    // A panel: the template makes a child of the side pane.
    HWND pane = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 800, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(pane, nullptr);
    HWND dialog = CreateDialogParamW(module.handle, MAKEINTRESOURCEW(115), pane, NoDialogHandling, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetParent(dialog), pane);
    const struct {
        int id;
        const wchar_t* text;
    } items[] = {{1060, L"绘制梁"},   {1003, L""},       {1058, L"拾取标注"}, {1002, L"绘制梁"},
                 {1004, L"绘制梁模型"}, {1085, L"识别梁"},   {1008, L"梁边线"},   {1009, L"集中标注"},
                 {1010, L"吊筋吊箍"},  {1011, L"自动识别"}, {1012, L"识别梁模型"}, {1062, L""}};
    for (const auto& item : items) {
        HWND control = GetDlgItem(dialog, item.id);
        ASSERT_NE(control, nullptr) << item.id;
        wchar_t text[64] = {};
        GetWindowTextW(control, text, 64);
        EXPECT_STREQ(text, item.text) << item.id;
    }
    DestroyWindow(pane);
}

TEST(KorvathFullEdition, ASecondAttachKeepsTheFirstHostAndCodes8To10DoNothing)
{
    RecordingApplication app;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    const std::size_t first = app.Registrations();

    RecordingApplication other;
    module.Send(1, static_cast<sys::Application*>(&other));
    EXPECT_EQ(other.Registrations(), 0u) << "the second host hears nothing";
    const std::size_t afterSecond = app.Registrations();

    for (int code : {8, 9, 10, 12, -1}) EXPECT_EQ(module.Send(code), 1) << code;
    EXPECT_EQ(app.Registrations(), afterSecond);
    EXPECT_GE(afterSecond, first);
    EXPECT_TRUE(app.prompts.empty());
    EXPECT_TRUE(app.messages.empty());

    std::int32_t version = 0;
    EXPECT_EQ(module.Send(6, &version), 1);
    EXPECT_EQ(version, 48);
}

// Counts the nodes of the display-filter tree.
std::size_t CountNodes(const std::vector<ComponentCategoryNode>& nodes)
{
    std::size_t n = nodes.size();
    for (const ComponentCategoryNode& node : nodes) n += CountNodes(node.children);
    return n;
}

TEST(KorvathFormworkEdition, TheHostLoadsTheReducedSet)
{
    AppF app;
    ASSERT_EQ(app.GetEditionTag() & 0xFF, 'm');
    plugintest::LoadModule(app, KORVATH_MODULE_PATH);
    ASSERT_EQ(app.modules.count("KORVATH"), 1u);

    // Buttons 22 to 27 in 基础 and 板, with their pictures (刷新标高 has none).
    std::vector<std::wstring> captions;
    std::vector<std::wstring> categories;
    std::vector<bool> pictured;
    for (const auto& category : app.ribbonItemLists) {
        categories.push_back(category->name);
        for (const auto& panel : category->panels) {
            for (RBElement* element : panel->elements) {
                ASSERT_EQ(element->Kind(), RBElement::KindButton);
                auto* button = static_cast<RButton*>(element);
                captions.push_back(button->GetText());
                pictured.push_back(button->bitmap != nullptr);
                EXPECT_TRUE(button->subItems.empty());
            }
        }
    }
    EXPECT_EQ(categories, (std::vector<std::wstring>{L"基础", L"板"}));
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"独立基础", L"承台基础", L"条形基础", L"屋面板", L"绘制屋面",
                                                   L"刷新标高"}));
    EXPECT_EQ(pictured, (std::vector<bool>{true, true, true, true, true, false}));

    EXPECT_NE(sys::FindCommand("ROOF"), nullptr);
    EXPECT_NE(sys::FindCommand("REROOF"), nullptr);
    for (const std::string& name : kCommands) {
        if (name != "ROOF" && name != "REROOF") {
            EXPECT_EQ(sys::FindCommand(name.c_str()), nullptr) << name;
        }
    }

    EXPECT_EQ(CountNodes(app.categoryRoots), 15u);
    std::vector<std::wstring> roots;
    for (const ComponentCategoryNode& node : app.categoryRoots) roots.push_back(node.name);
    std::vector<std::wstring> expected;
    for (const Filter& f : kFilters)
        if (f.formwork && std::wcschr(f.path, L'/') == nullptr) expected.push_back(f.path);
    EXPECT_EQ(roots, expected);

    EXPECT_EQ(app.settingsPages.size(), 3u);
    std::size_t variables = 0;
    for (const ModuleDataRecord& record : app.moduleData)
        if (record.module == "KORVATH") ++variables;
    EXPECT_EQ(variables, 40u);
}

} // namespace
} // namespace korvath::testing
