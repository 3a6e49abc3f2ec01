// A device context handed to drawing members (a view's OnDraw): the layer's HDC, which the
// drawing calls take through GetSafeHdc.
#pragma once

#include "platform/types.h"

class CDC {
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    explicit CDC(HDC hDC) : m_hDC(hDC) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
};
