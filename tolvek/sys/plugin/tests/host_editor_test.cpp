// The open document's editor, and null at each step that is missing: no host, no document,
// a document without an editor.
#include <gtest/gtest.h>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

namespace {

// The editor is only handed on, never called: any distinct address stands for it.
class EditorDocument : public test::FakeDocument {
public:
    sys::Editor* GetEditor() override { return editor; }
    sys::Editor* editor = nullptr;
};

class HostEditorTest : public testing::Test {
protected:
    void TearDown() override { sys::SetAppInstance(nullptr); }
    test::FakeApplication app_;
    EditorDocument document_;
    int editorStandIn_ = 0;
};

TEST_F(HostEditorTest, EachMissingStepAnswersNull) {
    sys::SetAppInstance(nullptr);
    EXPECT_EQ(sys::OpenEditor(), nullptr);
    sys::SetAppInstance(&app_);
    EXPECT_EQ(sys::OpenEditor(), nullptr) << "a host without a document";
    app_.document = &document_;
    EXPECT_EQ(sys::OpenEditor(), nullptr) << "a document without an editor";
}

TEST_F(HostEditorTest, TheEditorComesFromTheOpenDocument) {
    sys::SetAppInstance(&app_);
    app_.document = &document_;
    document_.editor = reinterpret_cast<sys::Editor*>(&editorStandIn_);
    EXPECT_EQ(sys::OpenEditor(), document_.editor);
}

} // namespace
