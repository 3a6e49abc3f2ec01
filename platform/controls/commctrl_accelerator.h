// Keyboard accelerators: tables of keys that stand for commands, loaded from a module's
// ACCELERATORS resource or made in memory, and their translation in a message loop.
//
// Index: error code - entry flags - entry record - functions.
//
// Accelerator handles are process-wide and never reused: a destroyed table's handle is
// refused (ERROR_INVALID_ACCEL_HANDLE).
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"

PLATFORM_DECLARE_HANDLE(HACCEL);

#define ERROR_INVALID_ACCEL_HANDLE 1403L

// ---- entry flags (ACCEL::fVirt) ----
#define FVIRTKEY 0x01  // key is a virtual-key code (else a character code)
#define FNOINVERT 0x02 // kept for old tables; nothing is highlighted either way
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// ---- entry record ----
struct ACCEL {
    BYTE fVirt; // F* flags
    WORD key;   // a virtual-key code with FVIRTKEY, else the character typed
    WORD cmd;   // the command id sent in WM_COMMAND (or WM_SYSCOMMAND)
};
using LPACCEL = ACCEL*;

extern "C" {
// An RT_ACCELERATOR resource of the module (layout at the top of
// platform/controls/accelerator_table.cpp): null with ERROR_RESOURCE_* when it is missing,
// ERROR_INVALID_PARAMETER when its bytes are not a table. Each call makes a table of its own.
PLATFORM_API HACCEL WINAPI LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR lpTableName);
// A table of the cAccel entries (at least one); null with ERROR_INVALID_PARAMETER otherwise.
PLATFORM_API HACCEL WINAPI CreateAcceleratorTableW(LPACCEL paccel, int cAccel);
PLATFORM_API BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel);
// With lpAccelDst null answers the number of entries; else copies at most cAccelEntries of
// them and answers how many it copied. 0 for a handle that is not a table.
PLATFORM_API int WINAPI CopyAcceleratorTableW(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);

// For a WM_KEYDOWN or WM_SYSKEYDOWN (entries with FVIRTKEY: the key and exactly the Shift,
// Ctrl and Alt keys held, as GetKeyState tells them) or a WM_CHAR or WM_SYSCHAR (the other
// entries: the character, and Alt held or not as FALT says) that matches an entry of the
// table, the first matching entry runs and the answer is 1; the message must then not be
// translated or dispatched. Anything else answers 0.
//
// The entry's command goes to hWnd's procedure (sent, not posted) with 1 in the high word
// of wParam: as WM_SYSCOMMAND when hWnd has WS_SYSMENU and the command is one of the window
// menu's (SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE), else as
// WM_COMMAND. When the command is an item of hWnd's menu bar, hWnd first gets WM_INITMENU
// for the bar and WM_INITMENUPOPUP for each pop-up on the way to the item, as if the user
// opened them (not while hWnd is disabled or minimised or a window has the mouse capture);
// the item is then looked at again, and no command is sent for a greyed or disabled item,
// nor for any item of the bar while hWnd is minimised. Commands that no menu holds are
// sent even then.
PLATFORM_API int WINAPI TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
}
