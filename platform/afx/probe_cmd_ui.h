// A command state that only records whether the update handlers leave the command enabled:
// asked before a menu or accelerator command is run.
#pragma once

#include "platform/afx/cmd_ui.h"

namespace afx {
class ProbeCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetText(LPCWSTR) override {}
};
} // namespace afx
