// Message maps: each class that answers messages or commands keeps a table of entries, and
// its map points to its base class's map, so a lookup walks from the most derived class to
// CCmdTarget. An entry holds what it matches (message, notification code, id range, or a
// registered message's number) and a small function that unpacks the message and calls the
// member. The ON_WM_* entries for window messages are in message_map_wm.h.
//
//   BEGIN_MESSAGE_MAP(CMainFrame, CFrameWndEx)
//       ON_WM_CREATE()
//       ON_COMMAND(ID_FILE_SAVE, &CMainFrame::OnSave)
//       ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, &CMainFrame::OnUpdateSave)
//       ON_REGISTERED_MESSAGE(g_invokeMessage, &CMainFrame::OnInvoke)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/afx/afx_common.h"
#include "platform/afx/afx_ids.h"
#include "platform/user/message.h"

class CCmdTarget;
class CCmdUI;

// What one handler call sees; the handler puts its answer into result.
struct AFX_CALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;     // commands: the command id
    int nCode;    // commands: CN_COMMAND, CN_UPDATE_COMMAND_UI or a control's notification
    void* pExtra; // CN_UPDATE_COMMAND_UI: the CCmdUI
    LRESULT result;
};

// Answers FALSE when the handler declined (ON_COMMAND_EX), so routing goes on.
using AFX_PMSG = BOOL (*)(CCmdTarget* target, AFX_CALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;            // WM_COMMAND for commands and their update handlers
    UINT nCode;               // command entries: CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification
    UINT nID;                 // first command or control id
    UINT nLastID;             // last one (== nID but for ranges)
    const UINT* pnRegistered; // registered messages: the variable holding the number
    AFX_PMSG pfn;             // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Which handler would answer a command; filled by OnCmdMsg instead of calling it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// Marks registered-message entries (the number is only known at run time).
#define AFX_REGISTERED_MESSAGE 0xC000u

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        using ThisClass = theClass;                                                                          \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr, nullptr }                                                                         \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries};                                  \
    return &map;                                                                                             \
    }

#define AFX_ENTRY(message, code, id, lastId, registered, body)                                               \
    {(message),                                                                                              \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(lastId),                                                                              \
     (registered),                                                                                           \
     [](CCmdTarget* afxTarget, AFX_CALL& afxCall) -> BOOL {                                                  \
         ThisClass* self = static_cast<ThisClass*>(afxTarget);                                               \
         (void)self;                                                                                         \
         (void)afxCall;                                                                                      \
         body                                                                                                \
     }},

// ---- commands ----
// void memberFxn()
#define ON_COMMAND(id, memberFxn)                                                                            \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, nullptr, (self->*(memberFxn))(); return TRUE;)
// void memberFxn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, nullptr, (self->*(memberFxn))(afxCall.nID); return TRUE;)
// BOOL memberFxn(UINT nID): FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, nullptr, return (self->*(memberFxn))(afxCall.nID);)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, nullptr, return (self->*(memberFxn))(afxCall.nID);)
// void memberFxn(CCmdUI* pCmdUI)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, nullptr,                                             \
              (self->*(memberFxn))(static_cast<CCmdUI*>(afxCall.pExtra));                                    \
              return TRUE;)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, nullptr,                                         \
              (self->*(memberFxn))(static_cast<CCmdUI*>(afxCall.pExtra));                                    \
              return TRUE;)
// A control's notification sent as WM_COMMAND: void memberFxn()
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    AFX_ENTRY(WM_COMMAND, wNotifyCode, id, id, nullptr, (self->*(memberFxn))(); return TRUE;)

// ---- WM_NOTIFY from a child control: void memberFxn(NMHDR* pNotifyStruct, LRESULT* pResult) ----
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    AFX_ENTRY(WM_NOTIFY, wNotifyCode, id, id, nullptr,                                                       \
              (self->*(memberFxn))(reinterpret_cast<NMHDR*>(afxCall.lParam), &afxCall.result);               \
              return TRUE;)

// ---- any message by number, and registered messages: LRESULT memberFxn(WPARAM, LPARAM) ----
#define ON_MESSAGE(message, memberFxn)                                                                       \
    AFX_ENTRY(message, 0, 0, 0, nullptr,                                                                     \
              afxCall.result = (self->*(memberFxn))(afxCall.wParam, afxCall.lParam);                         \
              return TRUE;)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    AFX_ENTRY(AFX_REGISTERED_MESSAGE, 0, 0, 0, &(nMessageVariable),                                          \
              afxCall.result = (self->*(memberFxn))(afxCall.wParam, afxCall.lParam);                         \
              return TRUE;)
