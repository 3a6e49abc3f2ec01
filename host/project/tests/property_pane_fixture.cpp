/*
 * Sets up a property pane over a live document for tests and drives it the way a user's edits and
 * tab clicks would, by window messages. A test member entity with switchable rows and refusals is
 * put on the current floor, looked up again by handle and handed to the pane; grid rows are then
 * found by name, read as text or changed. Edits come back to the member through its property
 * calls, while its edit events go into a map shared by the whole process. Setup must have built
 * the document and pane before the helpers are used, and teardown takes them apart with the pane
 * going before the document.
 */
#include "host/project/tests/property_pane_fixture.h"

#include <new>
#include <string>

#include "host/shell/app_f.h"
#include "platform/afx/afx_common.h"
#include "platform/controls/commctrl_tab_control.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace propstest {

// The name string must stay equal to the one Member() checks before its cast, or the lookup there
// returns null.
const sys::ClassDescriptor PaneTestMember::ClassDesc{"PaneTestMember", &sys::ZrRebarOwner::ClassDesc,
                                                     &PaneTestMember::Create};

sys::HandledObject* PaneTestMember::Create() {
    return new (std::nothrow) PaneTestMember;
}

// Keyed by handle and kept outside the members, so the record does not depend on which object
// instance received the event. It lives as long as the process, so SetUp empties it to keep one
// test's events out of the next.
std::map<std::uint64_t, std::vector<int>>& PaneTestMember::Events() {
    static std::map<std::uint64_t, std::vector<int>> events;
    return events;
}

// The base class's rows come first, then the member's own. 长度 carries a choice list only when
// lengthChoices is not empty; otherwise null is passed.
void PaneTestMember::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    const sys::Variant len = sys::Variant::FromDouble(length);
    list->Add(L"几何", L"长度", &len, L"构件的长度", lengthChoices.empty() ? nullptr : lengthChoices.c_str());
    const sys::Variant text = sys::Variant::FromString(name.c_str());
    list->Add(L"", L"名称", &text, nullptr, nullptr);
    if (extraRow) {
        const sys::Variant extra = sys::Variant::FromInt(7);
        list->Add(L"几何", L"附加", &extra, nullptr, nullptr);
    }
    // Derived from length on each call, so a length of 3000 gives 1500 here and an accepted edit
    // of 长度 shows up the next time the rows are gathered.
    if (halfRow) {
        const sys::Variant half = sys::Variant::FromDouble(length / 2);
        list->Add(L"几何", L"半长", &half, nullptr, nullptr);
    }
    if (emptyRow) {
        const sys::Variant empty;
        list->Add(L"几何", L"空值", &empty, nullptr, nullptr);
    }
}

// The base class gets the first try at a key, so the refusal of 颜色 has to stand before that call;
// after it, the base could already have taken the colour. False means the value was not accepted.
bool PaneTestMember::SetProperty(const wchar_t* key, sys::Variant* value) {
    const std::wstring k = key ? key : L"";
    if (refuseColour && k == L"颜色") return false;
    if (sys::ZrRebarOwner::SetProperty(key, value)) return true;
    if (k == L"长度") {
        // Only a double is taken: an integer variant is turned down too, and length keeps its old
        // value.
        if (refuseLength || value->Type() != sys::Variant::kDouble) return false;
        length = value->ToDouble();
        return true;
    }
    if (k == L"名称") {
        const wchar_t* typed = value->GetString();
        // Keeps at most four wide characters and writes the result back into the caller's variant,
        // so the caller can see that the stored value differs from the typed one: "ABCDEF" becomes
        // "ABCD". A null string counts as empty.
        name = std::wstring(typed ? typed : L"").substr(0, 4);
        value->AssignString(name.c_str());
        return true;
    }
    return false;
}

bool PaneTestMember::OnEditEvent(int event, std::uint32_t) {
    Events()[Handle()].push_back(event);
    return true;
}

// The order and widths here must match Read step for step. The five switches share one byte:
// refuseLength with halfRow gives 1 + 8 = 9, which Read splits again with the same masks.
void PaneTestMember::Write(sys::WriteStream* stream) const {
    stream->WriteWString(display.c_str());
    stream->WriteWString(label.c_str());
    stream->WriteDouble(length);
    stream->WriteWString(name.c_str());
    stream->WriteByte((refuseLength ? 1 : 0) | (extraRow ? 2 : 0) | (emptyRow ? 4 : 0) | (halfRow ? 8 : 0) |
                      (refuseColour ? 16 : 0));
    // A button row's choice text holds a callback address in 16-bit units, which may be lone
    // surrogates no text encoding keeps: the units are stored as they are.
    stream->WriteUInt32(static_cast<std::uint32_t>(lengthChoices.size()));
    for (wchar_t unit : lengthChoices)
        stream->WriteUInt32(static_cast<std::uint32_t>(unit));
}

void PaneTestMember::Read(sys::ReadStream* stream) {
    stream->ReadWString(display);
    stream->ReadWString(label);
    length = stream->ReadDouble();
    stream->ReadWString(name);
    const int flags = stream->ReadByte();
    refuseLength = (flags & 1) != 0;
    extraRow = (flags & 2) != 0;
    emptyRow = (flags & 4) != 0;
    halfRow = (flags & 8) != 0;
    refuseColour = (flags & 16) != 0;
    const std::uint32_t count = stream->ReadUInt32();
    lengthChoices.clear();
    // The loop stops at 4096 units whatever count the stream gives, which bounds how far the
    // string can grow.
    for (std::uint32_t i = 0; i < count && i < 4096; ++i)
        lengthChoices.push_back(static_cast<wchar_t>(stream->ReadUInt32()));
}

// Handles messages already queued without waiting for new ones. The limit of 500 keeps a window
// that goes on posting to itself from holding the test forever.
void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A window class name can be registered only once per process, while SetUp runs for each test; the
// static flag turns later calls into no-ops.
void RegisterPlainClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = &PlainProc;
    wc.lpszClassName = L"PropsTestWindow";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    RegisterClassW(&wc);
    registered = true;
}

// Answers OK through the hook, so a message box raised during a test does not wait for a user.
int CALLBACK AnswerBox(void*, HWND, LPCWSTR, LPCWSTR, UINT) {
    return IDOK;
}

} // namespace

void PropertyPaneTest::SetUp() {
    // A driver that is already chosen is kept; the null driver is only the fallback.
    if (std::string(PlatformDriverName()).empty()) PlatformUseNullDriver();
    PlatformSetMessageBoxHook(&AnswerBox, nullptr);
    sys::RegisterViewMessages();
    RegisterPlainClass();
    PaneTestMember::Events().clear();
    view_ = CreateWindowExW(0, L"PropsTestWindow", L"view", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(view_, nullptr);
    document_ = std::make_unique<sys::DocumentA>(view_);
    theAppF.document = document_.get();

    parent_ = CreateWindowExW(0, L"PropsTestWindow", L"属性表测试", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                              380, 560, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    pane_ = std::make_unique<PropertyPane>();
    RECT client{};
    GetClientRect(parent_, &client);
    ASSERT_TRUE(
        pane_->Create(L"属性表", CWnd::FromHandle(parent_), client, TRUE, 302, WS_VISIBLE | CBRS_LEFT));
    pane_->MoveWindow(0, 0, client.right, client.bottom);
    Pump();
}

// Also runs after an ASSERT in SetUp has failed, hence the null checks. The document's threads
// stop first, the pane goes while the document still exists, and the global pointer is cleared
// before the document it points to is freed. The view window outlives the document built on it.
void PropertyPaneTest::TearDown() {
    if (document_) document_->StopThreads();
    if (pane_ && pane_->GetSafeHwnd()) pane_->DestroyWindow();
    pane_.reset();
    if (parent_) DestroyWindow(parent_);
    theAppF.document = nullptr;
    document_.reset();
    if (view_) DestroyWindow(view_);
    Pump();
    PlatformSetMessageBoxHook(nullptr, nullptr);
}

sys::InDatabase& PropertyPaneTest::Database() {
    return *document_->GetInDatabase();
}

sys::InBlockTable& PropertyPaneTest::Floor() {
    sys::InDatabase& db = Database();
    return *static_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
}

std::uint64_t PropertyPaneTest::AddMember(const MemberSpec& spec) {
    PaneTestMember member;
    member.display = spec.display;
    member.label = spec.label;
    member.length = spec.length;
    member.refuseLength = spec.refuseLength;
    member.refuseColour = spec.refuseColour;
    member.extraRow = spec.extraRow;
    member.emptyRow = spec.emptyRow;
    member.halfRow = spec.halfRow;
    member.lengthChoices = spec.lengthChoices;
    // A floor gives what it lists the current layer.
    const std::int64_t layer = Database().CurrentLayer();
    // The layer is switched only around the append and put back after the commit, so adding a
    // member does not change the current layer for later calls.
    Database().SetCurrentLayer(spec.layer);
    sys::Transaction* t = Database().BeginTransaction();
    const std::uint64_t handle = t->AddObject(&member);
    Floor().AppendEntity(&member);
    t->Commit();
    Database().SetCurrentLayer(layer);
    return handle;
}

// Gives null both for an unknown handle and for an object of another kind; the kind check is what
// makes the cast valid.
PaneTestMember* PropertyPaneTest::Member(std::uint64_t handle) {
    sys::HandledObject* object = Database().GetObject(handle);
    return object && object->IsKindOfName("PaneTestMember") ? static_cast<PaneTestMember*>(object) : nullptr;
}

void PropertyPaneTest::Show(const std::vector<std::uint64_t>& handles) {
    std::vector<sys::Entity*> entities;
    for (std::uint64_t h : handles)
        entities.push_back(Member(h));
    pane_->ShowEntities(entities.data(), static_cast<int>(entities.size()));
}

// Looks at top-level rows and one level below them, and the first match wins. A top-level group is
// not returned itself, so a category sharing a row's name does not hide that row.
CMFCPropertyGridProperty* PropertyPaneTest::Row(const std::wstring& name) {
    CMFCPropertyGridCtrl& grid = pane_->Grid();
    for (int i = 0; i < grid.GetPropertyCount(); ++i) {
        CMFCPropertyGridProperty* top = grid.GetProperty(i);
        if (!top->IsGroup() && top->GetName() == name) return top;
        for (int j = 0; j < top->GetSubItemsCount(); ++j)
            if (top->GetSubItem(j)->GetName() == name) return top->GetSubItem(j);
    }
    return nullptr;
}

std::wstring PropertyPaneTest::Shown(const std::wstring& name) {
    CMFCPropertyGridProperty* row = Row(name);
    // The placeholder makes a missing row fail a text comparison readably instead of dereferencing
    // null.
    return row ? row->FormatProperty() : L"<no row>";
}

// SetValue from code does not notify the pane, so the message the grid sends after a user's edit
// is sent by hand. SendMessage returns only after the pane has handled it, so results can be
// checked at once.
void PropertyPaneTest::Edit(CMFCPropertyGridProperty* row, const COleVariant& value) {
    ASSERT_NE(row, nullptr);
    row->SetValue(value);
    pane_->SendMessage(AFX_WM_PROPERTY_CHANGED, PropertyPane::kGridId, reinterpret_cast<LPARAM>(row));
}

// TCM_SETCURSEL raises no notifications, so both are sent by hand in the order of a real click:
// the changing notice while the old tab is still selected, the changed notice once the new one is.
void PropertyPaneTest::ChooseTab(int tab) {
    HWND tabs = pane_->TabControl();
    NMHDR header{tabs, PropertyPane::kTabId, TCN_SELCHANGING};
    pane_->SendMessage(WM_NOTIFY, PropertyPane::kTabId, reinterpret_cast<LPARAM>(&header));
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    header.code = TCN_SELCHANGE;
    pane_->SendMessage(WM_NOTIFY, PropertyPane::kTabId, reinterpret_cast<LPARAM>(&header));
}

} // namespace propstest
