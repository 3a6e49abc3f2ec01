// Sheet.xml: what the writer keeps, drops and leaves alone, and what the reader attaches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/project/project_sheet_xml.h"
#include "host/project/tests/project_fixture.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace projecttest {
namespace {

class SheetXmlTest : public ProjectTest {
protected:
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        ProjectTest::TearDown();
    }
    void SetUp() override {
        ProjectTest::SetUp();
        document_ = &Create(L"图纸工程");
        database_ = document_->GetInDatabase();
        ASSERT_GE(database_->DefaultBuilding().FloorCount(), 2);
        sheets_ = Folder(L"图纸工程") / PathOf(L"图纸");
        std::filesystem::create_directories(sheets_);
        list_ = sheets_ / "Sheet.xml";
    }

    std::uint64_t FloorId(int i) { return database_->DefaultBuilding().FloorIdAt(i); }
    sys::InBlockTable* Floor(int i) { return static_cast<sys::InBlockTable*>(database_->Lookup(FloorId(i))); }
    static std::wstring Hex(std::uint64_t id) {
        wchar_t text[24] = {};
        std::swprintf(text, 24, L"%llx", static_cast<unsigned long long>(id));
        return text;
    }
    void AttachDrawing(int i, const wchar_t* file, double x, double y) {
        auto drawing = std::make_unique<sys::FloorDrawing>();
        drawing->SetName(file);
        drawing->SetInsertionPoint(x, y);
        Floor(i)->SetDrawing(drawing.get());
        database_->Drawings().push_back(std::move(drawing));
    }
    // An old file with an entry for floor i and one for a floor that is gone.
    void WriteOldList(int i) {
        sys::XmlNode tree(L"Sheet");
        sys::XmlNode* kept = tree.AddChild(L"Floor");
        kept->SetAttribute(L"ID", Hex(FloorId(i)).c_str());
        kept->SetAttribute(L"File", L"二层.dwg");
        kept->SetAttribute(L"OX", L"10");
        kept->SetAttribute(L"OY", L"20");
        sys::XmlNode* gone = tree.AddChild(L"Floor");
        gone->SetAttribute(L"ID", L"dead");
        gone->SetAttribute(L"File", L"旧.dwg");
        ASSERT_TRUE(tree.SaveFile(Wide(list_).c_str()));
    }

    sys::DocumentA* document_ = nullptr;
    sys::InDatabase* database_ = nullptr;
    std::filesystem::path sheets_;
    std::filesystem::path list_;
};

TEST_F(SheetXmlTest, TheWriterKeepsUnloadedSheetsAndDropsFloorsThatAreGone) {
    AttachDrawing(0, L"一层.dwg", 1250.5, -300.0);
    WriteOldList(1);
    ASSERT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));

    sys::XmlNode tree;
    ASSERT_TRUE(sys::XmlNode::LoadFile(Wide(list_).c_str(), &tree));
    EXPECT_STREQ(tree.Name(), L"Sheet");
    ASSERT_EQ(tree.ChildCount(), 2);
    // Entries stand in ascending floor id.
    const bool zeroFirst = FloorId(0) < FloorId(1);
    const sys::XmlNode& first = *tree.Child(zeroFirst ? 0 : 1);
    EXPECT_STREQ(first.Name(), L"Floor");
    EXPECT_EQ(std::wstring(first.GetAttribute(L"Name", L"")), Floor(0)->Name());
    EXPECT_EQ(std::wstring(first.GetAttribute(L"ID", L"")), Hex(FloorId(0)));
    EXPECT_STREQ(first.GetAttribute(L"File", L""), L"一层.dwg");
    EXPECT_DOUBLE_EQ(first.GetDoubleAttribute(L"OX", 0.0), 1250.5);
    EXPECT_DOUBLE_EQ(first.GetDoubleAttribute(L"OY", 0.0), -300.0);
    const sys::XmlNode& second = *tree.Child(zeroFirst ? 1 : 0);
    EXPECT_EQ(std::wstring(second.GetAttribute(L"ID", L"")), Hex(FloorId(1)));
    EXPECT_STREQ(second.GetAttribute(L"File", L""), L"二层.dwg");
    EXPECT_DOUBLE_EQ(second.GetDoubleAttribute(L"OX", 0.0), 10.0);
    EXPECT_DOUBLE_EQ(second.GetDoubleAttribute(L"OY", 0.0), 20.0);

    // The attributes stand in their order.
    const std::string text = ReadBytes(list_);
    const std::size_t name = text.find("Name=");
    const std::size_t id = text.find("ID=");
    const std::size_t file = text.find("File=");
    const std::size_t ox = text.find("OX=");
    EXPECT_TRUE(name < id && id < file && file < ox) << text;
}

TEST_F(SheetXmlTest, AnUnchangedTreeIsNotWrittenAgain) {
    AttachDrawing(0, L"一层.dwg", 1.0, 2.0);
    ASSERT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    // The same tree laid out otherwise: a rewrite would bring back the writer's layout.
    std::string text = ReadBytes(list_);
    text += "\n\n";
    WriteBytes(list_, text);
    ASSERT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    EXPECT_EQ(ReadBytes(list_), text);
}

// A damaged list (cut, random bytes, another file's tree) may hold the only record of sheets
// placed on floors not loaded: it is kept, told once as the project opens with the reason, left
// as it is by a save of what the open held, and replaced only when the user, asked because a
// sheet was placed since, says so, its bytes kept beside it first.
TEST_F(SheetXmlTest, ADamagedListIsKeptUntilTheUserLetsAnEditReplaceIt) {
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"cut", "<Sheet><Floor ID=", L"文件不完整"},
        {"broken", "<Sheet><Floor ID=\"1\"></Sheet>", L"XML格式不对"},
        {"no tree", "\x93\x11 random", L"文件头不对"},
        {"another root", "<Directory><R>a</R></Directory>", L"文件头不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::ForgetKeptFiles();
        Floor(0)->SetDrawing(nullptr);
        Boxes().clear();
        Answers() = {IDNO};
        std::filesystem::remove(sheets_ / "Sheet.xml.damaged");
        WriteBytes(list_, c.bytes);
        CheckSheetXml();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text.rfind(std::wstring(L"Sheet.xml无法读取：") + c.reason, 0), 0u) << Boxes()[0].text;
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
        EXPECT_EQ(ReadBytes(list_), c.bytes);
        EXPECT_EQ(Boxes().size(), 1u) << "nothing placed: nothing asked";

        AttachDrawing(0, L"一层.dwg", 0.0, 0.0);
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
        EXPECT_EQ(ReadBytes(list_), c.bytes);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_NE(Boxes()[1].text.find(L"是否用程序中的内容替换该文件"), std::wstring::npos) << Boxes()[1].text;
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
        EXPECT_EQ(Boxes().size(), 2u) << "answered No: asked again only after another edit";

        AttachDrawing(0, L"一层乙.dwg", 5.0, 5.0);
        Answers() = {IDYES};
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
        EXPECT_EQ(ReadBytes(sheets_ / "Sheet.xml.damaged"), c.bytes);
        sys::XmlNode tree;
        ASSERT_TRUE(sys::XmlNode::LoadFile(Wide(list_).c_str(), &tree));
        EXPECT_EQ(tree.ChildCount(), 1);
    }
}

// A list that is there but cannot be read holds the only record of the sheets of floors
// that were not loaded: it is kept, whether the device refuses to open it or fails
// part-way through reading it. The user is told once, with the reason; the save goes on
// and succeeds, leaving the list as it was, even once the list reads again.
TEST_F(SheetXmlTest, AListThatCannotBeReadIsKeptAndTheSaveGoesOn) {
    AttachDrawing(0, L"一层.dwg", 0.0, 0.0);
    WriteOldList(1);
    const std::string before = ReadBytes(list_);
    struct Case {
        const char* what;
        DWORD ops;
        ULONGLONG budget;
    };
    for (const Case& c :
         {Case{"open", PLATFORM_FAULT_OPEN_READ, 0}, Case{"read at once", PLATFORM_FAULT_READ, 0},
          Case{"read part-way", PLATFORM_FAULT_READ, 10}}) {
        SCOPED_TRACE(c.what);
        sys::ForgetKeptFiles();
        Boxes().clear();
        PlatformSetFileFault(c.ops, ERROR_READ_FAULT, c.budget);
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(ReadBytes(list_), before);
        EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str())) << "saved again, the list reading now";
        EXPECT_EQ(ReadBytes(list_), before);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].text.find(L"Sheet.xml"), std::wstring::npos);
        EXPECT_NE(Boxes()[0].text.find(L"系统无法从指定的设备上读取"), std::wstring::npos);
    }
    // The project opened again, with the list reading: the save merges it.
    sys::ForgetKeptFiles();
    EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    sys::XmlNode tree;
    ASSERT_TRUE(sys::XmlNode::LoadFile(Wide(list_).c_str(), &tree));
    EXPECT_EQ(tree.ChildCount(), 2);
}

// The list is read as the project opens, with no floor current as well: a read that fails
// only then is told at once and keeps the list through the saves that follow.
TEST_F(SheetXmlTest, AListThatDoesNotReadAtOpeningIsToldThenAndKept) {
    AttachDrawing(0, L"一层.dwg", 0.0, 0.0);
    WriteOldList(1);
    const std::string before = ReadBytes(list_);
    sys::ForgetKeptFiles();
    Boxes().clear();
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    CheckSheetXml();
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(L"Sheet.xml"), std::wstring::npos);
    EXPECT_NE(Boxes()[0].text.find(L"系统无法从指定的设备上读取"), std::wstring::npos);
    EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    EXPECT_EQ(ReadBytes(list_), before);
    EXPECT_EQ(Boxes().size(), 1u) << "told once";
    // A list that reads is not kept, and is merged by the save.
    sys::ForgetKeptFiles();
    CheckSheetXml();
    EXPECT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    EXPECT_NE(ReadBytes(list_), before);
    EXPECT_EQ(Boxes().size(), 1u);
}

// An empty list holds nothing to keep: it is written like a missing one.
TEST_F(SheetXmlTest, AnEmptyListIsWrittenLikeAMissingOne) {
    AttachDrawing(0, L"一层.dwg", 0.0, 0.0);
    WriteBytes(list_, "");
    ASSERT_TRUE(WriteSheetXml(*database_, Wide(list_).c_str()));
    sys::XmlNode tree;
    ASSERT_TRUE(sys::XmlNode::LoadFile(Wide(list_).c_str(), &tree));
    EXPECT_EQ(tree.ChildCount(), 1);
}

struct ReadCase {
    const char* what;
    const wchar_t* file;
    bool onDisk;
    bool attached;
    const wchar_t* message;
};

TEST_F(SheetXmlTest, TheReaderAttachesTheCurrentFloorsSheetOnce) {
    const ReadCase cases[] = {
        // Attached, and the user told that the exchange library finds no drawing in it.
        {"present", L"一层.dwg", true, true, L"图纸“一层.dwg”不能读取：不是DWG或DXF文件"},
        {"missing", L"丢失.dwg", false, false, L"图纸文件丢失！"},
        {"climbs out of the folder", L"../外面.dwg", true, false, nullptr},
        {"absolute", L"/etc/passwd", false, false, nullptr},
    };
    for (const ReadCase& c : cases) {
        Boxes().clear();
        sys::InBlockTable* floor = Floor(0);
        floor->SetDrawing(nullptr);
        const std::size_t drawings = database_->Drawings().size();
        sys::XmlNode tree(L"Sheet");
        sys::XmlNode* other = tree.AddChild(L"Floor");
        other->SetAttribute(L"ID", Hex(FloorId(1)).c_str());
        other->SetAttribute(L"File", L"二层.dwg");
        sys::XmlNode* entry = tree.AddChild(L"Floor");
        entry->SetAttribute(L"ID", Hex(FloorId(0)).c_str());
        entry->SetAttribute(L"File", c.file);
        entry->SetAttribute(L"OX", L"5.5");
        ASSERT_TRUE(tree.SaveFile(Wide(list_).c_str()));
        if (c.onDisk)
            WriteBytes(sheets_ / PathOf(c.file), "not a drawing");

        static int calls = 0;
        calls = 0;
        ReadSheetXml(FloorId(0), [] { ++calls; });
        EXPECT_EQ(calls, 2) << c.what;
        if (c.attached) {
            ASSERT_NE(floor->Drawing(), nullptr) << c.what;
            EXPECT_EQ(floor->Drawing()->Name(), c.file) << c.what;
            EXPECT_DOUBLE_EQ(floor->Drawing()->InsertionPoint().x, 5.5) << c.what;
            EXPECT_DOUBLE_EQ(floor->Drawing()->InsertionPoint().y, 0.0) << c.what;
            EXPECT_EQ(database_->Drawings().size(), drawings + 1) << c.what;
            ReadSheetXml(FloorId(0), nullptr);
            EXPECT_EQ(database_->Drawings().size(), drawings + 1) << c.what << ": read again";
        } else {
            EXPECT_EQ(floor->Drawing(), nullptr) << c.what;
            EXPECT_EQ(database_->Drawings().size(), drawings) << c.what;
        }
        if (c.message) {
            ASSERT_EQ(Boxes().size(), 1u) << c.what;
            EXPECT_EQ(Boxes()[0].text, c.message);
            EXPECT_EQ(Boxes()[0].caption, L"图纸");
        } else {
            EXPECT_TRUE(Boxes().empty()) << c.what;
        }
    }
}

TEST_F(SheetXmlTest, ASavedPlacementComesBackWithTheProject) {
    AttachDrawing(0, L"一层.dwg", 300.0, 400.0);
    WriteBytes(sheets_ / PathOf(L"一层.dwg"), "not a drawing");
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(L"图纸工程"))).c_str()));
    sys::InDatabase& reopened = *view_->Document()->GetInDatabase();
    const auto* floor = static_cast<sys::InBlockTable*>(reopened.Lookup(reopened.CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(floor->Drawing(), nullptr);
    EXPECT_EQ(floor->Drawing()->Name(), L"一层.dwg");
    EXPECT_DOUBLE_EQ(floor->Drawing()->InsertionPoint().x, 300.0);
    EXPECT_DOUBLE_EQ(floor->Drawing()->InsertionPoint().y, 400.0);
}

} // namespace
} // namespace projecttest
