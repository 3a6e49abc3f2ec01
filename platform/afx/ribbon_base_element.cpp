// CMFCRibbonBaseElement: texts, state, the default click and update, copies.
#include "platform/afx/ribbon_base_element.h"

#include "platform/afx/afx_ids.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_cmd_ui.h"
#include "platform/afx/ribbon_flat_look.h"
#include "platform/afx/wnd.h"
#include "platform/windows.h"

// Gives an element its default behaviour between the window that shows it and the frame that runs
// its command. A press sets a flag and a release over the same rectangle becomes OnClick, which
// posts the id through NotifyCommand to whatever GetCommandTarget finds. In the other direction,
// OnUpdateCmdUI lets the frame's handlers change the enabled, checked and text state, and the
// setters repaint when a value differs. Painting and hit testing share m_rect, in client
// coordinates of the window from GetParentWnd, so an element must be placed before it can be drawn
// or hit. CreateCopy makes an object of the same runtime class and fills it through the virtual
// CopyFrom.
IMPLEMENT_DYNAMIC(CMFCRibbonBaseElement, CObject)

namespace {

// The right and bottom edges are outside: with left 0 and right 10, x = 9 hits and x = 10 belongs
// to the neighbour. An element that was never placed has an empty rectangle and contains no point.
bool ContainsElement(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

void CMFCRibbonBaseElement::SetText(LPCWSTR lpszText) {
    m_strText = lpszText ? lpszText : L"";
}

void CMFCRibbonBaseElement::SetToolTipText(LPCWSTR lpszText) {
    m_strToolTip = lpszText ? lpszText : L"";
}

std::wstring CMFCRibbonBaseElement::GetToolTipText() const {
    return m_strToolTip.empty() ? m_strText : m_strToolTip;
}

void CMFCRibbonBaseElement::SetDescription(LPCWSTR lpszText) {
    m_strDescription = lpszText ? lpszText : L"";
}

void CMFCRibbonBaseElement::SetKeys(LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys) {
    m_strKeys = lpszKeys ? lpszKeys : L"";
    m_strMenuKeys = lpszMenuKeys ? lpszMenuKeys : L"";
}

void CMFCRibbonBaseElement::OnCalcTextSize(CDC* pDC) {
    // Cleared before the early return, so an empty text or a missing DC gives 0 by 0 and not the
    // size of an earlier text.
    m_sizeTextRight = SIZE{0, 0};
    if (!pDC || !pDC->GetSafeHdc() || m_strText.empty()) return;
    GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strText.c_str(), static_cast<int>(m_strText.size()),
                          &m_sizeTextRight);
}

SIZE CMFCRibbonBaseElement::GetRegularSize(CDC* pDC) {
    OnCalcTextSize(pDC);
    // The 8 extra pixels cover the 4 pixel indent OnDraw gives the text plus as much on the right.
    // A text of 40 by 13 gives 48 by 22, because the height counts as at least 16 before 6 is
    // added.
    return SIZE{m_sizeTextRight.cx + 8, std::max<LONG>(m_sizeTextRight.cy, 16) + 6};
}

void CMFCRibbonBaseElement::OnDraw(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    HDC hdc = pDC->GetSafeHdc();
    RibbonFlatLook::ElementFace(hdc, m_rect, m_bIsHighlighted && !IsDisabled(), m_bIsPressed, IsChecked());
    RECT text = m_rect;
    text.left += 4;
    RibbonFlatLook::Text(hdc, m_strText, text, IsDisabled() ? RibbonFlatLook::kDisabledText : RibbonFlatLook::kText,
                         DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

HWND CMFCRibbonBaseElement::GetParentWnd() const {
    // The handle may outlive the pop-up it names, so it is checked on each use, and the element
    // falls back to the bar once that window is gone.
    if (m_hWndParent && ::IsWindow(m_hWndParent)) return m_hWndParent;
    return m_pRibbonBar ? m_pRibbonBar->GetSafeHwnd() : nullptr;
}

HWND CMFCRibbonBaseElement::GetCommandTarget() const {
    if (!m_pRibbonBar || !m_pRibbonBar->GetSafeHwnd()) {
        // An element on a window of another kind (the ribbon status bar) tells that
        // window's parent.
        HWND shownOn = GetParentWnd();
        return shownOn ? ::GetParent(shownOn) : nullptr;
    }
    // GW_OWNER yields a window only for an owned top-level bar; a bar that is a child window has
    // no owner, and its parent is taken instead.
    HWND owner = ::GetWindow(m_pRibbonBar->GetSafeHwnd(), GW_OWNER);
    return owner ? owner : ::GetParent(m_pRibbonBar->GetSafeHwnd());
}

void CMFCRibbonBaseElement::Redraw() {
    HWND wnd = GetParentWnd();
    // A rectangle without width means the element has no place yet, so there is nothing to
    // repaint.
    if (!wnd || m_rect.right <= m_rect.left) return;
    ::InvalidateRect(wnd, &m_rect, TRUE);
}

CMFCRibbonBaseElement* CMFCRibbonBaseElement::HitTest(CPoint point) {
    return m_bIsVisible && ContainsElement(m_rect, point) ? this : nullptr;
}

void CMFCRibbonBaseElement::OnHighlight(BOOL bHighlight) {
    // Repeated calls with the same value return here, so they cause no repaint.
    if (m_bIsHighlighted == bHighlight) return;
    m_bIsHighlighted = bHighlight;
    Redraw();
}

void CMFCRibbonBaseElement::OnMouseMove(CPoint) {}

void CMFCRibbonBaseElement::OnLButtonDown(CPoint) {
    if (IsDisabled()) return;
    m_bIsPressed = TRUE;
    Redraw();
}

// The press is remembered and cleared before anything else, so the element never stays pressed
// when the release falls outside or the element was disabled in between. OnClick comes last, after
// the state is settled, since an override may do anything.
void CMFCRibbonBaseElement::OnLButtonUp(CPoint point) {
    const BOOL wasPressed = m_bIsPressed;
    m_bIsPressed = FALSE;
    Redraw();
    if (wasPressed && !IsDisabled() && ContainsElement(m_rect, point)) OnClick(point);
}

void CMFCRibbonBaseElement::OnClick(CPoint) {
    NotifyCommand();
}

BOOL CMFCRibbonBaseElement::NotifyCommand(BOOL) {
    // A command is 16 bits: a larger id would arrive as another command.
    if (m_nID == 0 || m_nID > 0xFFFF || IsDisabled()) return FALSE;
    HWND target = GetCommandTarget();
    if (!target) return FALSE;
    // Posted, not sent: the handler may remove the panel that holds this element.
    return ::PostMessageW(target, WM_COMMAND, static_cast<WPARAM>(m_nID & 0xFFFF), 0);
}

BOOL CMFCRibbonBaseElement::OnKey(BOOL) {
    if (IsDisabled()) return FALSE;
    if (HasMenu()) {
        OnShowPopupMenu();
        return TRUE;
    }
    // The click gets a point inside the element, as a mouse click would: left 10 and right 50 give
    // x = 30.
    const CPoint centre((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2);
    OnClick(centre);
    return TRUE;
}

void CMFCRibbonBaseElement::OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    // Ids above 0xFFFF are no commands (WM_COMMAND carries 16 bits): elements registered
    // with ids counted down from the top keep the state they have.
    if (!pCmdUI || !pTarget || m_nID == 0 || m_nID > 0xFFFF) return;
    // One CMFCRibbonCmdUI may serve many elements in turn, so its target, id and flags are set
    // anew before each DoUpdate. The target is cleared afterwards so that the object does not keep
    // pointing at this element.
    pCmdUI->m_pUpdated = this;
    pCmdUI->m_nID = m_nID;
    pCmdUI->m_bEnableChanged = FALSE;
    pCmdUI->m_bContinueRouting = FALSE;
    pCmdUI->DoUpdate(pTarget, bDisableIfNoHndler);
    pCmdUI->m_pUpdated = nullptr;
}

void CMFCRibbonBaseElement::SetEnabledByUpdate(BOOL bOn) {
    // The negation also reduces any nonzero bOn to FALSE, so the comparison below sees plain TRUE
    // or FALSE values.
    const BOOL disabled = !bOn;
    if (m_bIsDisabled == disabled) return;
    m_bIsDisabled = disabled;
    Redraw();
}

void CMFCRibbonBaseElement::SetCheckedByUpdate(int nCheck) {
    // Any nonzero nCheck counts as checked, so the value 2 of an undetermined check shows the same
    // as 1.
    const BOOL checked = nCheck != 0;
    if (m_bIsChecked == checked) return;
    m_bIsChecked = checked;
    Redraw();
}

void CMFCRibbonBaseElement::SetTextByUpdate(LPCWSTR lpszText) {
    const std::wstring text = lpszText ? lpszText : L"";
    if (text == m_strText) return;
    SetText(text.c_str());
    // A new text may need another width: the bar lays its elements out again.
    Redraw();
    if (m_pRibbonBar) m_pRibbonBar->RecalcLayoutLater();
}

BOOL CMFCRibbonBaseElement::SetACCData(CWnd* pParent, CAccessibilityData& data) {
    // The state bits below are added with |=, so they rely on the data being cleared first.
    data.Clear();
    data.m_strAccName = m_strText.empty() ? GetToolTipText() : m_strText;
    data.m_strAccDescription = GetDescription();
    data.m_strAccKeys = m_strKeys;
    data.m_strAccDefAction = L"Press";
    data.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
    if (IsDisabled()) data.m_bAccState |= STATE_SYSTEM_UNAVAILABLE;
    if (IsChecked()) data.m_bAccState |= STATE_SYSTEM_CHECKED;
    if (HasMenu()) data.m_bAccState |= STATE_SYSTEM_HASPOPUP;
    RECT place = m_rect;
    HWND wnd = pParent && pParent->GetSafeHwnd() ? pParent->GetSafeHwnd() : GetParentWnd();
    // The rectangle is passed as two points, its top left and bottom right corners, and the null
    // target window converts both to screen coordinates. Without any window the client coordinates
    // stay as they are.
    if (wnd) ::MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&place), 2);
    data.m_rectAccLocation = place;
    return TRUE;
}

CMFCRibbonBaseElement* CMFCRibbonBaseElement::FindByID(UINT uiCmdID) {
    return m_nID == uiCmdID ? this : nullptr;
}

void CMFCRibbonBaseElement::GetElements(std::vector<CMFCRibbonBaseElement*>& arElements) {
    arElements.push_back(this);
}

std::unique_ptr<CMFCRibbonBaseElement> CMFCRibbonBaseElement::CreateCopy() const {
    // The new object is held as a CObject until the cast has succeeded; if the cast fails, it is
    // deleted on return. Only after that does ownership pass to the typed pointer.
    std::unique_ptr<CObject> made(GetRuntimeClass()->CreateObject());
    auto* element = dynamic_cast<CMFCRibbonBaseElement*>(made.get());
    if (!element) return nullptr;
    made.release();
    std::unique_ptr<CMFCRibbonBaseElement> copy(element);
    copy->CopyFrom(*this);
    return copy;
}

// Copies settings, not the momentary state: rectangle, highlight, press, compact and quick-access
// modes and the window handle stay as the target has them. Whoever shows the copy must place it
// and set its mode.
void CMFCRibbonBaseElement::CopyFrom(const CMFCRibbonBaseElement& src) {
    m_nID = src.m_nID;
    m_strText = src.m_strText;
    m_strToolTip = src.m_strToolTip;
    m_strDescription = src.m_strDescription;
    m_strKeys = src.m_strKeys;
    m_strMenuKeys = src.m_strMenuKeys;
    m_dwData = src.m_dwData;
    m_bIsVisible = src.m_bIsVisible;
    m_bIsChecked = src.m_bIsChecked;
    m_bIsRadio = src.m_bIsRadio;
    m_bIsDisabled = src.m_bIsDisabled;
    // The copy lives elsewhere (another panel, the quick-access toolbar): it keeps the bar
    // but takes no panel or category, which may go before it.
    m_pRibbonBar = src.m_pRibbonBar;
}
