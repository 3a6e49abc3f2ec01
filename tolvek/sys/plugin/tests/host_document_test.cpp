// The host's open document as a module reaches it: null or false at each step that is
// missing, and the project folder as query 6 writes it, cut to the 255 units the host gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

namespace {

// A document whose query 6 writes `folder` and its terminator into the 256 units the host
// fills at most: a folder of 256 units arrives without one.
class FolderDocument : public test::FakeDocument {
public:
    void Query(int code, void* out, ...) override {
        ++queries;
        if (code == 6)
            std::wmemcpy(static_cast<wchar_t*>(out), folder.c_str(),
                         std::min<std::size_t>(folder.size() + 1, 256));
        if (code == 17 && countsChanges) std::memcpy(out, &changes, sizeof changes);
    }

    std::wstring folder;
    int queries = 0;
    bool countsChanges = true;
    std::uint64_t changes = 0;
};

class HostDocumentTest : public testing::Test {
protected:
    void TearDown() override { sys::SetAppInstance(nullptr); }
    test::FakeApplication app_;
    FolderDocument document_;
};

TEST_F(HostDocumentTest, EachMissingStepAnswersNullOrFalse) {
    std::wstring folder = L"unchanged";
    sys::SetAppInstance(nullptr);
    EXPECT_EQ(sys::OpenDocument(), nullptr);
    EXPECT_EQ(sys::OpenDatabase(), nullptr);
    EXPECT_FALSE(sys::ProjectFolder(&folder));

    sys::SetAppInstance(&app_); // a host without a document
    EXPECT_EQ(sys::OpenDocument(), nullptr);
    EXPECT_FALSE(sys::ProjectFolder(&folder));
    EXPECT_EQ(folder, L"unchanged");

    app_.document = &document_; // a document without a database
    EXPECT_EQ(sys::OpenDocument(), &document_);
    EXPECT_EQ(sys::OpenDatabase(), nullptr);
    EXPECT_FALSE(sys::ProjectFolder(nullptr));
    EXPECT_EQ(document_.queries, 0) << "nowhere to put the folder: the document is not asked";
}

TEST_F(HostDocumentTest, TheDatabaseAndTheFolderComeFromTheDocument) {
    sys::SetAppInstance(&app_);
    app_.document = &document_;
    document_.database = reinterpret_cast<sys::Database*>(&document_.folder);
    EXPECT_EQ(sys::OpenDatabase(), document_.database);

    struct Case {
        const char* what;
        std::wstring answer;
        bool found;
        std::size_t length;
    };
    const Case cases[] = {
        {"a project", L"D:\\工程\\一号楼", true, 9},
        {"no project", L"", false, 0},
        // 256 units and no terminator: the reader keeps the first 255 and ends them itself.
        {"an answer without its terminator", std::wstring(256, L'x'), true, 255},
    };
    for (const Case& c : cases) {
        document_.folder = c.answer;
        std::wstring folder = L"before";
        EXPECT_EQ(sys::ProjectFolder(&folder), c.found) << c.what;
        EXPECT_EQ(folder.size(), c.length) << c.what;
        EXPECT_EQ(folder, c.answer.substr(0, c.length)) << c.what;
    }
}

// The count is the document's own, all 64 bits of it; without a document, or from one that does not
// count, it stays 0.
TEST_F(HostDocumentTest, DatabaseChangesAreTheDocumentsCount) {
    sys::SetAppInstance(nullptr);
    EXPECT_EQ(sys::DatabaseChanges(), 0u);
    sys::SetAppInstance(&app_);
    EXPECT_EQ(sys::DatabaseChanges(), 0u) << "a host without a document";
    app_.document = &document_;
    document_.changes = 0x100000003ull;
    EXPECT_EQ(sys::DatabaseChanges(), 0x100000003ull);
    document_.countsChanges = false;
    EXPECT_EQ(sys::DatabaseChanges(), 0u);
}

} // namespace
