// What the module asks of its host, as the module's host double answers it: the edition, the
// prompt line and the open document's editor, each answering nothing without a host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {
namespace {

TEST(HostAccess, TheFormworkEditionIsTheLowByteOfTheEditionTag) {
    testing::HostFixture host;
    const struct {
        std::int32_t tag;
        bool formwork;
    } cases[] = {
        {'m', true},
        {0x100 | 'm', true},  // the higher bytes say nothing of the edition
        {0, false},
        {'M', false},          // letter for letter
        {'m' << 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        host.app.editionTag = c.tag;
        EXPECT_EQ(InFormworkEdition(), c.formwork);
    }
}

TEST(HostAccess, PromptsAndTheEditorGoToTheOpenDocumentsHost) {
    testing::HostFixture host;
    sys::ShowHostPrompt(L"①点取插入点");
    EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{L"①点取插入点"});
    EXPECT_EQ(sys::OpenEditor(), &host.editor);
    host.app.document = nullptr;
    EXPECT_EQ(sys::OpenEditor(), nullptr);
}

TEST(HostAccess, WithoutAHostNothingIsAskedOrShown) {
    EXPECT_FALSE(InFormworkEdition());
    EXPECT_EQ(sys::OpenEditor(), nullptr);
    sys::ShowHostPrompt(L"无主程序");
}

} // namespace
} // namespace korvath
