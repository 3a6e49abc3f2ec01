// What the floor list needs of the running program: the open project's database, the main
// frame's and the 3D view's reactions to a floor change, the settings dialogs, the sheet of
// a floor, the command thread and the modal building dialog. The program's answers are in
// floor_view_host.cpp; tests put their own in.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "tolvek/sys/app/application.h"

namespace sys {
class InDatabase;
}

class AddBuildingDialog;
struct CrossFloorCopyBuffer;

class FloorViewHost {
public:
    virtual ~FloorViewHost() = default;

    // The open project's database; null without an open document.
    virtual sys::InDatabase* Database() = 0;
    // The 3D view's display mode (0 the plan).
    virtual int DisplayMode() = 0;
    // Hands a command function to the document's command thread (which may refuse it).
    virtual void RunCommand(sys::CommandFunction function) = 0;

    // After the current floor or building changed: the main frame's panels follow.
    virtual void FloorChanged() = 0;
    // The 3D view drops the rebar display and the tool and shows the plan again.
    virtual void ResetViewForFloor() = 0;
    // Loads the drawing-sheet placement of a floor that became current.
    virtual void LoadFloorSheet(std::uint64_t floor) = 0;
    // Refills the floor list through the main frame.
    virtual void ReloadFloorPane() = 0;
    // The property pane and the selection forget the selected members.
    virtual void ClearSelection() = 0;
    // Hides the side panels (the docked form too).
    virtual void ClosePanels() = 0;
    // Saves the open project.
    virtual void SaveProject() = 0;
    // Repaints the 3D view.
    virtual void Redraw3DView() = 0;
    // Gives the 3D view the keyboard focus.
    virtual void Focus3DView() = 0;
    // A text on the prompt line (a typed number the floor list rounded).
    virtual void ShowPrompt(const wchar_t* text) = 0;

    // The floor list's drawing-sheet commands ("打开图纸", "编辑图纸", "刷新图纸") by id.
    virtual void SheetCommand(UINT id) = 0;
    // The project's (floor 0) or a floor's settings dialog.
    virtual void OpenSettings(std::uint64_t floor) = 0;
    // "显示设置" over the owner.
    virtual void ShowDisplaySettings(HWND owner) = 0;
    // Runs the building dialog modally over the owner; its result (1 accepted, else 0).
    virtual int RunBuildingDialog(AddBuildingDialog& dialog, HWND owner) = 0;
};

// The running program's answers (the open document of the host services, the main frame
// and its active view).
FloorViewHost& ProgramFloorViewHost();
