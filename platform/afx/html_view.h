// A view that shows a web page. This build has no HTML engine: the view shows a plain white
// page, and navigating runs the program's hooks in the order a browser would (before the
// navigation, which may cancel it; then the document is complete) without loading anything.
// Its view has no HTML document to ask for, so a program that fits itself to its page's body
// leaves the view as it is.
//
// Like every view it belongs to its window: destroying the window deletes it.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/view.h"
#include "platform/com/objbase.h"
#include "platform/com/oleauto.h"

struct IDispatch;
using LPDISPATCH = IDispatch*;

// What a page's host tells the browser about its frame (GetHostInfo).
struct DOCHOSTUIINFO {
    ULONG cbSize;
    DWORD dwFlags;
    DWORD dwDoubleClick;
    OLECHAR* pchHostCss;
    OLECHAR* pchHostNS;
};
#define DOCHOSTUIFLAG_NO3DBORDER 0x00000004
#define DOCHOSTUIFLAG_SCROLL_NO 0x00000008

// What a program reads and sets of a page's document: the size its body was laid out at, in
// CSS pixels, and the CSS text of the body's style.
class CHtmlDocument {
public:
    // False when the document has no body.
    virtual bool GetBodySize(long* width, long* height) = 0;
    virtual void SetBodyCssText(const wchar_t* text) = 0;

protected:
    CHtmlDocument() = default;
    ~CHtmlDocument() = default;
};

class PLATFORM_API CHtmlView : public CView {
    DECLARE_DYNCREATE(CHtmlView)

public:
    // Goes to the address (any text; null is the empty address). Post data is copied for
    // OnBeforeNavigate2; null data or a zero length is none.
    void Navigate2(LPCWSTR lpszURL, DWORD dwFlags = 0, LPCWSTR lpszTargetFrameName = nullptr,
                   LPCWSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    // The address of the page shown: the last navigation that was not cancelled.
    const std::wstring& GetLocationURL() const { return m_strURL; }
    // Whether script error dialogs are suppressed (remembered; no scripts run here).
    void SetSilent(BOOL bNewValue) { m_bSilent = bNewValue; }
    BOOL GetSilent() const { return m_bSilent; }
    // The page's document, null while there is none; this view never has one (see above).
    virtual CHtmlDocument* GetHtmlDocument() const { return nullptr; }
    // The user-interface flags the host gave in GetHostInfo when the view was created.
    DWORD GetHostFlags() const { return m_dwHostFlags; }

    // Before each navigation: set *pbCancel to stop it.
    virtual void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                                   std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel);
    // After a navigation, when its page is complete.
    virtual void OnDocumentComplete(LPCWSTR lpszURL);
    // Asked once, when the view is created; the base answers E_NOTIMPL and leaves pInfo alone.
    virtual HRESULT GetHostInfo(DOCHOSTUIINFO* pInfo);
    // Asked when the page would show its context menu; S_OK means the host handled it. No
    // menu of the page's own is shown either way.
    virtual HRESULT ShowContextMenu(DWORD dwID, POINT* ppt, LPUNKNOWN pcmdtReserved,
                                    LPDISPATCH pdispReserved);

    void OnDraw(CDC* pDC) override;

protected:
    CHtmlView() = default;

    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    std::wstring m_strURL;
    BOOL m_bSilent = FALSE;
    DWORD m_dwHostFlags = 0;
};
