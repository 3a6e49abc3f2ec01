// The new-project form: its first name, and what its OK button lets through.
#include <gtest/gtest.h>

#include <string>

#include "host/project/new_dialog2.h"
#include "host/project/tests/project_fixture.h"
#include "tolvek/sys/document/document_a.h"

namespace projecttest {
namespace {

class NewDialog2Test : public ProjectTest {};

// One press of OK: what is typed and what the form must say about it.
struct OkCase {
    const char* what;
    std::wstring name;
    std::wstring location;
    const wchar_t* message; // null: the form closes with 1
};

TEST_F(NewDialog2Test, OkChecksTheNameAndTheLocationInOrder) {
    // Makes a project folder of this name exist for the row that must be refused because of it.
    std::filesystem::create_directories(root_ / PathOf(L"已有"));
    const std::wstring root = Wide(root_);
    // The row without a location has a good name, so its message shows the check after the name's.
    // "ip:" in small letters is already taken as a store location: it gets the message about the
    // address form, not the one about a missing folder. The last two rows pass.
    const OkCase cases[] = {
        {"no name", L"", root, L"没有输入工程名称!"},
        {"only spaces", L"   ", root, L"没有输入工程名称!"},
        {"no location", L"新", L"  ", L"没有输入工程位置!"},
        {"store location of another form", L"新", L"ip:store-without-port", nullptr},
        {"missing folder", L"新", root + L"/不在", L"输入的工程位置不存在!"},
        {"project exists", L"已有", root, L"已存在此工程!"},
        {"a new project", L" 新 ", L" " + root + L" ", nullptr},
        {"a store address", L"新", L"IP:/127.0.0.1:33", nullptr},
    };
    for (const OkCase& c : cases) {
        Boxes().clear();
        NewDialog2 form;
        // Modeless, so the call returns and the test can fill in the form and press its button
        // itself.
        form.ShowModeless(view_->GetSafeHwnd());
        form.SetElementText(NewDialog2::kNameEdit, c.name.c_str());
        form.SetElementText(NewDialog2::kLocationEdit, c.location.c_str());
        form.OnCommand(NewDialog2::kOkButton, 0);
        Pump();
        if (c.message) {
            // Asserted, because the lines below index the first box.
            ASSERT_EQ(Boxes().size(), 1u) << c.what;
            EXPECT_EQ(Boxes()[0].text, c.message) << c.what;
            EXPECT_EQ(Boxes()[0].caption, L"输入错误") << c.what;
            EXPECT_NE(form.Hwnd(), nullptr) << c.what << ": the form stays open";
        } else if (std::string(c.what) == "store location of another form") {
            ASSERT_EQ(Boxes().size(), 1u) << c.what;
            // Searching backwards from position 0 can match at the very start only, so this
            // compares the beginning of the message and leaves its examples open.
            EXPECT_EQ(Boxes()[0].text.rfind(L"工程位置输入错误!\n示例:\nIP:/", 0), 0u) << c.what;
        } else {
            EXPECT_TRUE(Boxes().empty()) << c.what;
            EXPECT_EQ(form.GetDialogResult(), 1) << c.what;
        }
        if (std::string(c.what) == "a new project") {
            // The blanks typed around the name and the location are gone from what the form hands
            // on.
            EXPECT_EQ(form.ProjectName(), L"新");
            EXPECT_EQ(form.Location(), root);
        }
        // After a refusal the window is still open and is closed here, before the form object goes
        // out of scope.
        if (form.Hwnd())
            form.CloseWithResult(0);
        Pump();
    }
}

// A project's name names its folder and its header file: one holding a character that no file
// name holds on Windows (where projects are opened too), a path separator above all, is
// refused with the reason, before the location is looked at, and the form stays.
TEST_F(NewDialog2Test, ANameThatNoFileNameHoldsIsRefused) {
    const std::wstring root = Wide(root_);
    const std::wstring reason = L"工程名称不能含有控制字符或下列字符:\n\\ / : * ? \" < > |";
    // The text before the last "b" is split in two literals because a hex escape takes as many hex
    // digits as follow: "\x01b" would be the single character 1B. 1F is the last control character
    // before the blank.
    const std::wstring refused[] = {L"a/b", L"a\\b", L"a:b", L"a*b", L"a?b", L"a\"b", L"a<b", L"a>b", L"a|b",
                                    L"/", L"a\tb", L"a\x01" L"b", L"a\x1F"};
    for (const std::wstring& name : refused) {
        Boxes().clear();
        NewDialog2 form;
        form.ShowModeless(view_->GetSafeHwnd());
        form.SetElementText(NewDialog2::kNameEdit, name.c_str());
        // An empty location would bring up a message of its own. That exactly one box appears,
        // with the name's reason, shows that the name is checked first and that the check ends
        // there.
        form.SetElementText(NewDialog2::kLocationEdit, L"");
        form.OnCommand(NewDialog2::kOkButton, 0);
        Pump();
        ASSERT_EQ(Boxes().size(), 1u) << "the name " << testing::PrintToString(name);
        EXPECT_EQ(Boxes()[0].text, reason) << testing::PrintToString(name);
        EXPECT_EQ(Boxes()[0].caption, L"输入错误");
        EXPECT_NE(form.Hwnd(), nullptr) << "the form stays open";
        if (form.Hwnd())
            form.CloseWithResult(0);
        Pump();
    }
    // Names that hold none of them go on to the location's checks, and through.
    for (const std::wstring name : {L"一号楼 A-1.(2)", L"a.b", L"#&%;'[]{}~"}) {
        Boxes().clear();
        NewDialog2 form;
        form.ShowModeless(view_->GetSafeHwnd());
        form.SetElementText(NewDialog2::kNameEdit, name.c_str());
        // A folder that exists, so the name is the only thing that could still stop the form.
        form.SetElementText(NewDialog2::kLocationEdit, root.c_str());
        form.OnCommand(NewDialog2::kOkButton, 0);
        Pump();
        EXPECT_TRUE(Boxes().empty()) << testing::PrintToString(name);
        EXPECT_EQ(form.GetDialogResult(), 1) << testing::PrintToString(name);
        if (form.Hwnd())
            form.CloseWithResult(0);
        Pump();
    }
}

TEST_F(NewDialog2Test, TheFormOffersANameAndCancelClosesWithZero) {
    NewDialog2 form;
    form.ShowModeless(view_->GetSafeHwnd());
    // The name is in the box as soon as the form is shown, before anything is typed.
    EXPECT_EQ(form.GetElementText(NewDialog2::kNameEdit), L"新工程");
    form.OnCommand(NewDialog2::kCancelButton, 0);
    Pump();
    // Cancel checks nothing: the form closes with 0 and no message although no location was typed.
    EXPECT_EQ(form.GetDialogResult(), 0);
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace projecttest

namespace projecttest {
namespace {

// Passes the location to the timer callback, whose fixed signature has no room for data of the
// test's own.
std::wstring& FormLocation() {
    static std::wstring location;
    return location;
}

// Fills in the shown form and presses OK, as the user would.
void CALLBACK AnswerForm(HWND owner, UINT, UINT_PTR id, DWORD) {
    HWND window = FindWindowW(nullptr, L"新建工程");
    auto* form = window ? dynamic_cast<NewDialog2*>(ui::Control::FromHwnd(window)) : nullptr;
    // The form may not be up yet at this tick. The timer is left running and the next tick looks
    // again.
    if (!form)
        return;
    // Stopped before OK is pressed, so a further tick cannot fill in and confirm the form a second
    // time while the project is being made.
    KillTimer(owner, id);
    form->SetElementText(NewDialog2::kNameEdit, L" 表单工程 ");
    form->SetElementText(NewDialog2::kLocationEdit, FormLocation().c_str());
    form->OnCommand(NewDialog2::kOkButton, 0);
}

TEST_F(NewDialog2Test, TheNewCommandMakesTheProjectTheFormNames) {
    FormLocation() = Wide(root_);
    // Set before the command, because the command shows the form itself and the callback has to
    // answer it from within that call.
    SetTimer(view_->GetSafeHwnd(), 77, 10, &AnswerForm);
    view_->NewProject();
    // Covers the case in which the callback found no form and the timer still runs. If it is gone
    // already, the call does nothing.
    KillTimer(view_->GetSafeHwnd(), 77);
    ASSERT_NE(view_->Document(), nullptr);
    // Typed with blanks on both sides: the project, its header and its model all use the trimmed
    // name.
    EXPECT_EQ(view_->Document()->ProjectName(), L"表单工程");
    EXPECT_EQ(ReadBytes(Header(L"表单工程")), "BUILD002-2025.12.01");
    EXPECT_TRUE(std::filesystem::is_regular_file(Model(L"表单工程")));
}

} // namespace
} // namespace projecttest
