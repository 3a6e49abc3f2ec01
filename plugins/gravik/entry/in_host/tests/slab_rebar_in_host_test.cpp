// The slab rebar panel in the running host on the display, in an edition that has it: before
// the host starts, Gravik.kvx is attached once to a host-services double whose edition tag is
// not the formwork one, so that the host's own load registers the module through it (every
// call goes on to the host). The ribbon's "板钢筋" shows the panel in the host's side pane; a
// click on its "单选布置" and a click in the plan inside a slab (one beside it finds nothing)
// place the slab's bottom bars, one group per direction, in one transaction that one press of
// the ribbon's "撤销" takes back. Clicks go through the X server as a user's would.
//
// With QUARNEL_GRAVIK_SHOT naming a path prefix, the screen is saved there as
// <prefix>placed_groups.png (the panel and the slab with its placed groups). Without a
// display the test is skipped.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/dock_form_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/gravik/entry/in_host/tests/slab_record.h"
#include "plugins/testing/drawing_in_host.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/user_input.h"
#include "plugins/testing/window_texts.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/ui/control/control.h"

namespace gravik {
namespace {

using plugintest::ButtonWithText;
using plugintest::PumpFor;
using plugintest::PumpUntil;
using plugintest::ScreenCentre;
using plugintest::TextOf;

// The host's services in the full edition: until it forwards, it takes what the module
// registers and drops it (the module keeps the first services object it is attached to);
// then every call goes to the host but the edition tag.
class FullEditionHost final : public sys::Application {
public:
    bool forwarding = false;

    sys::Document* GetDocument() override { return forwarding ? theAppF.GetDocument() : nullptr; }
    bool RegisterCommand(const char* name, sys::CommandFunction function) override {
        return forwarding && theAppF.RegisterCommand(name, function);
    }
    void RegisterEntityClass(const sys::ClassDescriptor* descriptor) override {
        if (forwarding) theAppF.RegisterEntityClass(descriptor);
    }
    RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                             const wchar_t* tooltip, const char* command, std::int32_t imageId) override {
        return forwarding ? theAppF.AddRibbonButton(category, panel, caption, tooltip, command, imageId) : nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                 const char* command) override {
        return forwarding ? theAppF.AddRibbonCheckBox(category, panel, caption, command) : nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                 const wchar_t* items, std::int32_t width, std::int32_t* selection) override {
        return forwarding ? theAppF.AddRibbonComboBox(category, panel, caption, items, width, selection) : nullptr;
    }
    void* AddRibbonSeparator(const wchar_t* category, const wchar_t* panel) override {
        return forwarding ? theAppF.AddRibbonSeparator(category, panel) : nullptr;
    }
    bool ShowOpenFileDialog(const wchar_t* title, const wchar_t* filter, wchar_t out[256]) override {
        return forwarding && theAppF.ShowOpenFileDialog(title, filter, out);
    }
    std::int32_t GetEditionTag() override { return 'f' | ('0' << 8) | ('0' << 16) | ('1' << 24); }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) override {
        return forwarding ? theAppF.ShowMessage(text, caption, type) : IDOK;
    }
    void AddSettingsPage(sys::SettingClass* page) override {
        if (forwarding) theAppF.AddSettingsPage(page);
    }
    LRESULT ShowPrompt(const wchar_t* text) override { return forwarding ? theAppF.ShowPrompt(text) : 0; }
    void RegisterUniqueHook(sys::DrawHook hook) override {
        if (forwarding) theAppF.RegisterUniqueHook(hook);
    }
    HWND GetMainWindow() override { return forwarding ? theAppF.GetMainWindow() : nullptr; }
    sys::PathFactory* GetPathFactory() override { return forwarding ? theAppF.GetPathFactory() : nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return forwarding ? theAppF.GetCsgFactory() : nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return forwarding ? theAppF.GetCsgFactory2() : nullptr; }
    bool RegisterModuleData(const char* name, void* data) override {
        return forwarding && theAppF.RegisterModuleData(name, data);
    }
    void* FindModuleData(const char* module, const char* name) override {
        return forwarding ? theAppF.FindModuleData(module, name) : nullptr;
    }
    void RegisterComponentCategory(const wchar_t* path, const char* classList, std::uint8_t* toggle) override {
        if (forwarding) theAppF.RegisterComponentCategory(path, classList, toggle);
    }
    sys::Entity* CloneEntity(sys::Entity* source, sys::Entity* target) override {
        return forwarding ? theAppF.CloneEntity(source, target) : nullptr;
    }
};

constexpr const wchar_t* kSlabPrompt = L"指定板内一点, 确定布筋方向";

class GravikRebarInHost : public plugintest::DrawingInHostTest {
protected:
    GravikRebarInHost()
        : DrawingInHostTest({"gravikrebar", GRAVIK_MODULE_PATH, L"Gravik.kvx", 1500, 950}, L"板") {}

    void BeforeHostStarts(const std::filesystem::path& modulePath) override {
        // The host's load maps the same file again and keeps this mapping's globals: the
        // services object stays the double, which forwards from then on.
        module_ = LoadLibraryW(modulePath.wstring().c_str());
        ASSERT_NE(module_, nullptr);
        const sys::EntryPointFunction entry = FindEntryPoint(module_);
        ASSERT_NE(entry, nullptr);
        entry(1, static_cast<sys::Application*>(&host_));
        host_.forwarding = true;
    }
    void TearDown() override {
        DrawingInHostTest::TearDown();
        if (module_ != nullptr) FreeLibrary(module_);
        module_ = nullptr;
    }

    // The slab from (x0, y0) to (x1, y1), from its record through the module's class, on
    // the current floor in one transaction.
    std::uint64_t AddSlab(double x0, double y0, double x1, double y1) {
        const sys::ClassDescriptor* desc = nullptr;
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (std::string(descriptor->name) == "Gravik") desc = descriptor;
        if (desc == nullptr || desc->factory == nullptr) return 0;
        // The database stores a copy of what it is given.
        std::unique_ptr<sys::HandledObject> made(desc->factory());
        auto* slab = static_cast<sys::Entity*>(made.get());
        sys::FileStream s;
        inhost::WriteSlabRecord(s, x0, y0, x1, y1, 120);
        s.Seek(0);
        slab->Read(&s);
        sys::Transaction* transaction = Db().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(slab);
        static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()))->AppendEntity(slab);
        transaction->Commit();
        return id;
    }
    // The bottom-bar groups of the current floor.
    int BottomGroups() {
        int count = 0;
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            const sys::HandledObject* object = Db().Lookup(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !object->IsKindOfName("ZDJSteel")) continue;
            EXPECT_STREQ(static_cast<const sys::Entity*>(object)->DisplayName(), L"板:底筋");
            ++count;
        }
        return count;
    }
    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_GRAVIK_SHOT");
        if (prefix == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(plugintest::SaveScreen(std::string(prefix) + what + ".png"));
    }

    FullEditionHost host_;
    HMODULE module_ = nullptr;
};

TEST_F(GravikRebarInHost, APickInsideTheSlabInThePlanPlacesItsGroupsThatOneUndoTakesBack) {
    ASSERT_EQ(theAppF.modules.count("GRAVIK"), 1u);
    OpenDocument();
    const std::uint64_t slab = AddSlab(-2000, -1500, 2000, 1500);
    ASSERT_NE(slab, 0u);
    Doc().Redraw();

    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ShowFamilyPanels(L"板", L"板钢筋");
    const auto panelShown = [&] {
        return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr &&
               TextOf(pane->Form()->Hwnd()) == L"布置板钢筋";
    };
    ClickRibbonButton(L"板钢筋", panelShown);
    ASSERT_TRUE(PumpUntil(panelShown)) << "the full edition's ribbon shows the rebar panel";
    HWND panel = pane->Form()->Hwnd();
    EXPECT_TRUE(IsWindowVisible(panel));

    HWND single = ButtonWithText(panel, L"单选布置");
    ASSERT_NE(single, nullptr);
    RECT singleRect{};
    GetClientRect(single, &singleRect);
    const int undoBefore = Db().UndoRecords().Count();
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(single, singleRect); }, [&] { return IsWaitingFor(kSlabPrompt); }));
    ASSERT_TRUE(WaitForPrompt(kSlabPrompt));

    // Beside the slab the pick finds nothing and the prompt stays.
    plugintest::Click(ScreenOf(3500, 2500));
    PumpFor(500);
    EXPECT_TRUE(IsWaitingFor(kSlabPrompt));
    EXPECT_EQ(BottomGroups(), 0);
    // The pointer over the slab, away from its edges: the pick finds the slab under it.
    ClickModel(-600, 400);
    ASSERT_TRUE(PumpUntil([&] { return BottomGroups() == 2; })) << "one group per direction";
    ASSERT_TRUE(WaitForPrompt(kSlabPrompt)) << "the command asks for the next slab";
    EXPECT_EQ(Db().UndoRecords().Count(), undoBefore + 1) << "in one transaction";
    ASSERT_TRUE(EscapeEndsCommand());
    // The prompt's label beside the pointer goes with the command.
    Doc().Redraw();
    Shot("placed_groups");

    // The ribbon's 撤销, pressed once.
    const int undoLeft = Db().UndoRecords().Count();
    ClickRibbonButton(L"撤销", [&] { return Db().UndoRecords().Count() < undoLeft; });
    EXPECT_EQ(Db().UndoRecords().Count(), undoLeft - 1);
    EXPECT_EQ(BottomGroups(), 0) << "one undo takes both groups";
    EXPECT_NE(Db().Lookup(slab), nullptr);
    EXPECT_FALSE(Db().Lookup(slab)->IsErased()) << "the slab stays";
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
} // namespace gravik
