// CWaitCursor: the layer's wait cursor while the object lives.
#include "platform/afx/wait_cursor.h"

#include "platform/user/input.h"

CWaitCursor::CWaitCursor() : m_hPrevious(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() {
    ::SetCursor(m_hPrevious);
}

void CWaitCursor::Restore() {
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}
