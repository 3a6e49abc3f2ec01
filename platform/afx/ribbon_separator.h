// A thin line between ribbon elements: vertical between neighbours in a row (the usual
// kind), horizontal between rows of a menu or a stacked column.
#pragma once

#include "platform/afx/ribbon_base_element.h"

class PLATFORM_API CMFCRibbonSeparator : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonSeparator)

public:
    CMFCRibbonSeparator() = default;
    explicit CMFCRibbonSeparator(BOOL bIsHorizontal);

    BOOL IsHorizontal() const { return m_bIsHorizontal; }
    BOOL IsSeparator() const override { return TRUE; }

    // A vertical separator is a few pixels wide and as tall as the place it is given; a
    // horizontal one the other way round.
    SIZE GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(CPoint) override {}
    void OnLButtonUp(CPoint) override {}
    void OnClick(CPoint) override {}
    void CopyFrom(const CMFCRibbonBaseElement& src) override;

    static constexpr int kThickness = 7; // the line and the room on either side of it

private:
    BOOL m_bIsHorizontal = FALSE;
};
