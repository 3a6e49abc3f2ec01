// Doubles of the floor list's tests: a host that answers with the test's database and
// records what the floor list asked of the program, and message boxes answered at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/project/add_building_dialog.h"
#include "host/project/floor_view_host.h"
#include "platform/dialogs/message_box.h"

namespace floortest {

class RecordingHost final : public FloorViewHost {
public:
    explicit RecordingHost(sys::InDatabase* database) : database(database) {}

    sys::InDatabase* Database() override { return database; }
    int DisplayMode() override { return displayMode; }
    void RunCommand(sys::CommandFunction function) override { commands.push_back(function); }
    void FloorChanged() override { calls.push_back("FloorChanged"); }
    void ResetViewForFloor() override { calls.push_back("ResetViewForFloor"); }
    void LoadFloorSheet(std::uint64_t floor) override {
        calls.push_back("LoadFloorSheet");
        sheets.push_back(floor);
    }
    void ReloadFloorPane() override {
        calls.push_back("ReloadFloorPane");
        if (onReload) onReload();
    }
    void ClearSelection() override { calls.push_back("ClearSelection"); }
    void ClosePanels() override { calls.push_back("ClosePanels"); }
    void SaveProject() override { calls.push_back("SaveProject"); }
    void Redraw3DView() override { calls.push_back("Redraw3DView"); }
    void Focus3DView() override { calls.push_back("Focus3DView"); }
    void ShowPrompt(const wchar_t* text) override { prompts.emplace_back(text); }
    void OpenSettings(std::uint64_t floor) override {
        calls.push_back("OpenSettings");
        settings.push_back(floor);
    }
    void SheetCommand(UINT id) override { sheetCommands.push_back(id); }
    void ShowDisplaySettings(HWND) override { calls.push_back("ShowDisplaySettings"); }
    // The dialog's OK with the test's text and source, as a user would type them.
    int RunBuildingDialog(AddBuildingDialog& dialog, HWND) override {
        dialogModes.push_back(dialog.GetMode());
        if (!answer) return 0;
        int result = 0;
        return dialog.Accept(typedName, source, &result) ? result : 0;
    }

    sys::InDatabase* database;
    int displayMode = 0;
    std::vector<sys::CommandFunction> commands;
    std::vector<std::string> calls;
    std::vector<std::uint64_t> sheets;
    std::vector<std::uint64_t> settings;
    std::vector<UINT> sheetCommands;
    std::vector<std::wstring> prompts;
    std::function<void()> onReload;
    // The building dialog: OK with this name and source when answer is set, else cancel.
    bool answer = true;
    std::wstring typedName;
    sys::InFloors* source = nullptr;
    std::vector<int> dialogModes;
};

// Message boxes answer at once with `answer` and are recorded.
class ScopedMessageBoxes {
public:
    explicit ScopedMessageBoxes(int answer) : answer(answer) { PlatformSetMessageBoxHook(&Hook, this); }
    ~ScopedMessageBoxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
    ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
    ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;

    int answer;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> captions;

private:
    static int CALLBACK Hook(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        auto* self = static_cast<ScopedMessageBoxes*>(context);
        self->texts.push_back(text ? text : L"");
        self->captions.push_back(caption ? caption : L"");
        return self->answer;
    }
};

} // namespace floortest
