// The property pane on the null display driver, beside a project's document: a member class
// whose rows the tests choose, and helpers that list members and edit rows as the grid does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/project/property_pane.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class InBlockTable;
class InDatabase;
} // namespace sys

namespace propstest {

// A member with a display name, a label, a length under "几何" (which it may refuse), a
// name at the top level that it cuts to four characters, and an extra row it may report.
class PaneTestMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    const wchar_t* DisplayName() const override { return display.c_str(); }
    void GetLabel(std::wstring* out) const override { *out = label; }
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // The edit events each handle received, by handle (copies come and go).
    static std::map<std::uint64_t, std::vector<int>>& Events();

    std::wstring display = L"梁";
    std::wstring label;
    double length = 1000.0;
    std::wstring name = L"构件";
    bool refuseLength = false;
    bool refuseColour = false;
    bool extraRow = false;
    bool emptyRow = false;      // reports "空值" without a value
    bool halfRow = false;       // reports "半长", half its length, which follows 长度
    std::wstring lengthChoices; // the 长度 row's choice text
};

// What a test member starts with, set as MemberSpec().Label(L"KL1").Layer(2).
struct MemberSpec {
    MemberSpec& Display(std::wstring v) {
        display = std::move(v);
        return *this;
    }
    MemberSpec& Label(std::wstring v) {
        label = std::move(v);
        return *this;
    }
    MemberSpec& Length(double v) {
        length = v;
        return *this;
    }
    MemberSpec& Layer(int v) {
        layer = v;
        return *this;
    }
    MemberSpec& RefuseLength(bool v) {
        refuseLength = v;
        return *this;
    }
    MemberSpec& RefuseColour(bool v) {
        refuseColour = v;
        return *this;
    }
    MemberSpec& ExtraRow(bool v) {
        extraRow = v;
        return *this;
    }
    MemberSpec& EmptyRow(bool v) {
        emptyRow = v;
        return *this;
    }
    MemberSpec& HalfRow(bool v) {
        halfRow = v;
        return *this;
    }
    MemberSpec& LengthChoices(std::wstring v) {
        lengthChoices = std::move(v);
        return *this;
    }

    std::wstring display = L"梁";
    std::wstring label;
    double length = 1000.0;
    int layer = 1;
    bool refuseLength = false;
    bool refuseColour = false;
    bool extraRow = false;
    bool emptyRow = false;
    bool halfRow = false;
    std::wstring lengthChoices;
};

// Dispatches what is queued, a bounded number of messages.
void Pump();

class PropertyPaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sys::InDatabase& Database();
    sys::InBlockTable& Floor();
    // Adds a member to the current floor in a transaction of its own; its handle.
    std::uint64_t AddMember(const MemberSpec& spec);
    PaneTestMember* Member(std::uint64_t handle);
    // The members as the main frame lists a selection.
    void Show(const std::vector<std::uint64_t>& handles);
    // A row by name, top level or under a category; null when the grid shows none.
    CMFCPropertyGridProperty* Row(const std::wstring& name);
    // The row's shown text.
    std::wstring Shown(const std::wstring& name);
    // The user changes the row's value: the grid tells the pane.
    void Edit(CMFCPropertyGridProperty* row, const COleVariant& value);
    // The user chooses a tab: the tab control's notices around the change.
    void ChooseTab(int tab);

    HWND view_ = nullptr;
    HWND parent_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    std::unique_ptr<PropertyPane> pane_;
};

} // namespace propstest
