// A property grid row whose value is a colour (the value is VT_I4 holding the COLORREF): it
// shows a swatch and the red, green and blue parts, and its button (or a click on the
// value) opens a small chooser of colours under the row; picking one sets the value and
// announces the change like an edit.
#pragma once

#include "platform/afx/property_grid_property.h"

class CPalette;

class PLATFORM_API CMFCPropertyGridColorProperty : public CMFCPropertyGridProperty {
    DECLARE_DYNAMIC(CMFCPropertyGridColorProperty)

public:
    // The palette is accepted and not used: the chooser offers its own colours.
    CMFCPropertyGridColorProperty(const std::wstring& strName, const COLORREF& color, CPalette* pPalette = nullptr,
                                  LPCWSTR lpszDescr = nullptr, DWORD_PTR dwData = 0);
    ~CMFCPropertyGridColorProperty() override;

    COLORREF GetColor() const;
    void SetColor(COLORREF color);
    // The chooser while it is open, else null.
    HWND GetChooserWindow() const { return m_hWndChooser; }

    std::wstring FormatProperty() override;
    BOOL TextToVar(const std::wstring& strText) override;
    BOOL HasButton() const override { return TRUE; }
    void OnClickButton(CPoint point) override;
    void OnDrawValue(CDC* pDC, RECT rect) override;
    BOOL OnEdit(LPPOINT lptClick) override;

private:
    static LRESULT CALLBACK ChooserProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void OpenChooser();
    void CloseChooser();
    // A colour was picked in the chooser.
    void OnChosen(COLORREF color);

    HWND m_hWndChooser = nullptr;
};
