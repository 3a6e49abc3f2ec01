// The new-project form: its first name, and what its OK button lets through.
#include <gtest/gtest.h>

#include <string>

#include "host/project/new_dialog2.h"
#include "host/project/tests/project_fixture.h"

namespace projecttest {
namespace {

class NewDialog2Test : public ProjectTest {};

struct OkCase {
    const char* what;
    std::wstring name;
    std::wstring location;
    const wchar_t* message; // null: the form closes with 1
};

TEST_F(NewDialog2Test, OkChecksTheNameAndTheLocationInOrder) {
    std::filesystem::create_directories(root_ / PathOf(L"已有"));
    const std::wstring root = Wide(root_);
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
        form.ShowModeless(view_->GetSafeHwnd());
        form.SetElementText(NewDialog2::kNameEdit, c.name.c_str());
        form.SetElementText(NewDialog2::kLocationEdit, c.location.c_str());
        form.OnCommand(NewDialog2::kOkButton, 0);
        Pump();
        if (c.message) {
            ASSERT_EQ(Boxes().size(), 1u) << c.what;
            EXPECT_EQ(Boxes()[0].text, c.message) << c.what;
            EXPECT_EQ(Boxes()[0].caption, L"输入错误") << c.what;
            EXPECT_NE(form.Hwnd(), nullptr) << c.what << ": the form stays open";
        } else if (std::string(c.what) == "store location of another form") {
            ASSERT_EQ(Boxes().size(), 1u) << c.what;
            EXPECT_EQ(Boxes()[0].text.rfind(L"工程位置输入错误!\n示例:\nIP:/", 0), 0u) << c.what;
        } else {
            EXPECT_TRUE(Boxes().empty()) << c.what;
            EXPECT_EQ(form.GetDialogResult(), 1) << c.what;
        }
        if (std::string(c.what) == "a new project") {
            EXPECT_EQ(form.ProjectName(), L"新");
            EXPECT_EQ(form.Location(), root);
        }
        if (form.Hwnd())
            form.CloseWithResult(0);
        Pump();
    }
}

TEST_F(NewDialog2Test, TheFormOffersANameAndCancelClosesWithZero) {
    NewDialog2 form;
    form.ShowModeless(view_->GetSafeHwnd());
    EXPECT_EQ(form.GetElementText(NewDialog2::kNameEdit), L"新工程");
    form.OnCommand(NewDialog2::kCancelButton, 0);
    Pump();
    EXPECT_EQ(form.GetDialogResult(), 0);
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace projecttest
