// The base of everything that answers commands: the application, documents, windows. Its
// OnCmdMsg looks the command up in the class's message map; the classes above it pass a
// command on to the next target when they do not answer it themselves (view, document,
// frame, application).
#pragma once

#include "platform/afx/message_map.h"
#include "platform/afx/object.h"

class PLATFORM_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    // nCode CN_COMMAND runs the command's handler, CN_UPDATE_COMMAND_UI its update handler
    // (pExtra the CCmdUI); with pHandlerInfo the handler is only found, not called. TRUE
    // when an entry of this target answered.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // Finds the first entry for a message (window messages) or a command in the map chain.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT nCode,
                                                    UINT nID);
};
