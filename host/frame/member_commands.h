// Command functions of the main frame's ribbon commands; they run on the document's command
// thread and reach the frame by sending "CMainFrame_Ivoke".
#pragma once

#include <cstdint>
#include <vector>

// The rebar of the picked members into the rebar list pane, then the rebar view of them.
void ShowMemberRebar();
// Hides the picked members of the current floor (a typed query filters them by label).
void HideMembers();
// Shows every hidden entity of the current floor except rebar.
void ShowAllMembers();
// Asks the frame for the formwork pane.
void RequestMoldPane();

// The members already sent to the rebar list pane; emptied when a pick starts while the
// pane is hidden. Touched only on the command thread.
extern std::vector<std::uint64_t> RebarViewMembers;
