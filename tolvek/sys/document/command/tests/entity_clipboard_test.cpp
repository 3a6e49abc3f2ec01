// The entity clipboard through the platform clipboard and the document: the record of a copy,
// copy and paste into another floor giving equal entities, the copy key during "Copy", two
// pastes, a cancelled paste, classes that cannot be named, a failing write, and hostile
// records (truncated at every byte, oversized counts and lengths, long class texts).
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/document/command/entity_clipboard.h"
#include "tolvek/sys/document/command/entity_copies.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using namespace edittest;
using sys::Entity;
using sys::Point3d;

// What the clipboard holds in the entity format; empty when it holds nothing.
std::vector<std::uint8_t> ClipboardBytes() {
    std::vector<std::uint8_t> out;
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE block = GetClipboardData(sys::DocumentA::EntityClipboardFormat())) {
        const SIZE_T size = GlobalSize(block);
        if (const void* bytes = GlobalLock(block)) {
            out.assign(static_cast<const std::uint8_t*>(bytes),
                       static_cast<const std::uint8_t*>(bytes) + size);
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return out;
}

void PutOnClipboard(const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    SetClipboardData(sys::DocumentA::EntityClipboardFormat(), block);
    CloseClipboard();
}

void EmptyTheClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// A mark whose record cannot be written.
class Unwritable final : public Mark {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Unwritable(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        if (failing) throw "err";
        Mark::Write(stream);
    }
    static inline bool failing = false;
};
const sys::ClassDescriptor Unwritable::ClassDesc = {"EditTestUnwritable", &Mark::ClassDesc,
                                                    &Unwritable::Create};

// A stored object that is not an entity.
class Plain final : public sys::HandledObject {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Plain(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override { stream->WriteByte(7); }
    void Read(sys::ReadStream* stream) override { stream->ReadByte(); }
};
const sys::ClassDescriptor Plain::ClassDesc = {"EditTestPlain", &sys::HandledObject::ClassDesc,
                                               &Plain::Create};

std::vector<std::wstring> g_boxes;
int CALLBACK RecordBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_boxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

class EntityClipboard : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        sys::RegisterClassModule(&Unwritable::ClassDesc, "EDITTEST");
        sys::RegisterClassModule(&Plain::ClassDesc, "EDITTEST");
        Unwritable::failing = false;
        g_boxes.clear();
        PlatformSetMessageBoxHook(&RecordBox, nullptr);
        EmptyTheClipboard();
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        EmptyTheClipboard();
        EditTest::TearDown();
    }
    // The second floor of the building becomes current.
    void ToNextFloor() {
        sys::InDatabase* db = document_->GetInDatabase();
        const std::uint64_t next = db->NextFloorId(db->CurrentFloorId());
        ASSERT_NE(next, 0u);
        db->SetCurrentFloor(next);
    }
    // Runs the paste command and answers its point prompt with a click at the model point.
    void Paste(double x, double y) {
        document_->RunCommand(&sys::DocumentA::PasteEntity);
        EXPECT_EQ(PointAnswer(x, y), L"指定插入点");
        ASSERT_TRUE(WaitIdle());
    }
};

TEST_F(EntityClipboard, ASingleEntityWritesNoBasePointOneClassOneObject) {
    const std::uint64_t mark = AddMark(10, 20, 0.25);
    Select({mark});
    document_->CopyToClipboard();
    const std::vector<std::uint8_t> bytes = ClipboardBytes();
    ASSERT_FALSE(bytes.empty());
    sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(s.ReadByte(), 0) << "no base point";
    const std::int32_t length = s.ReadInt32();
    EXPECT_EQ(s.ReadInt32(), 1) << "one class";
    const std::string text = "EDITTEST:EditTestMark";
    EXPECT_EQ(length, static_cast<std::int32_t>(4 + 2 + 1 + text.size()));
    EXPECT_EQ(s.ReadUInt16(), 1);
    char name[256];
    ASSERT_EQ(s.ReadString(name, sizeof name), static_cast<int>(text.size()));
    EXPECT_EQ(std::string(name, text.size()), text);
    EXPECT_EQ(s.ReadInt32(), 1) << "one object";
    const std::int32_t size = s.ReadInt32();
    EXPECT_EQ(static_cast<std::uint32_t>(size), s.Size() - s.Tell());
    EXPECT_EQ(s.ReadUInt64(), mark);
    EXPECT_EQ(s.ReadUInt16(), 1);
    const auto prompts = App().Prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), L"数据已复制！");
}

TEST_F(EntityClipboard, CopyAndPasteIntoAnotherFloorGivesEqualEntities) {
    const std::uint64_t mark = AddMark(-200, 100, 0.75);
    const std::uint64_t member = AddMember(-160, 220, 8, true);
    const std::uint64_t bar = AddBar(-100, 300);
    const std::vector<std::uint64_t> selection{mark, member, bar};
    Select(selection);
    document_->CopyToClipboard();

    ToNextFloor();
    const int undos = UndoCount();
    // Placed by the lower-left corner of what they draw, here at the same place.
    Paste(-200, 100);
    const std::vector<std::uint64_t> pasted = Listed();
    ASSERT_EQ(pasted.size(), 3u);
    EXPECT_EQ(UndoCount(), undos + 1) << "one transaction";

    sys::InDatabase* db = document_->GetInDatabase();
    for (std::size_t i = 0; i < 3; ++i) {
        auto* original = static_cast<Entity*>(db->Lookup(selection[i]));
        auto* copy = static_cast<Entity*>(db->GetObject(pasted[i]));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->Handle(), original->Handle()) << i << ": new handles";
        EXPECT_EQ(copy->BlockId(), db->CurrentFloorId()) << i;
        // The same entity but for its floor; a member comes without bars and unlocked.
        std::unique_ptr<Entity> expected = sys::SerialisedEntityCopy(*original);
        sys::ForgetBars(*expected);
        expected->SetBlockHandle(copy->BlockId());
        EXPECT_TRUE(sys::SameSerialisation(expected.get(), copy)) << i;
    }
    EXPECT_FALSE(Stored<MarkMember>(pasted[1])->locked);
    EXPECT_EQ(Stored<MarkMember>(pasted[1])->bars, 0);

    // The same record pasted again: another set of new handles, moved this time.
    Paste(0, 100);
    const std::vector<std::uint64_t> twice = Listed();
    ASSERT_EQ(twice.size(), 6u);
    for (std::size_t i = 3; i < 6; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_NE(twice[i], pasted[j]);
    EXPECT_EQ(Stored<Mark>(twice[3])->data.at.x, 0.0);
}

TEST_F(EntityClipboard, WhatIsPastedHearsItWasCreatedAsACopyDoes) {
    const std::uint64_t mark = AddMark(-200, 100);
    const std::uint64_t member = AddMember(-160, 220, 3);
    Select({mark, member});
    document_->CopyToClipboard();
    EventLog::Take();
    Paste(0, 100);
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 4u);
    const auto log = EventLog::Take();
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_EQ(EventsOf(log, listed[i]), std::vector<int>{Entity::kEventCreated}) << i;
    EXPECT_TRUE(EventsOf(log, mark).empty() && EventsOf(log, member).empty()) << "the originals hear nothing";
    // The stored mark, not the command's own copy of it, is the one told: what a member
    // changes of itself on hearing stays with it.
    EXPECT_EQ(Stored<Mark>(listed[2])->heard, 1);
}

// Only a given point places the paste: any typed text at "指定插入点", coordinates too, ends
// it with nothing added, no undo step and nothing said.
TEST_F(EntityClipboard, ATypedTextAtTheInsertionPointAddsNothing) {
    const std::uint64_t mark = AddMark(-200, 100);
    Select({mark});
    document_->CopyToClipboard();
    const std::size_t before = Listed().size();
    const int undos = UndoCount();
    const std::size_t said = App().Prompts().size();
    for (const wchar_t* typed : {L"here", L"250,-40"}) {
        document_->RunCommand(&sys::DocumentA::PasteEntity);
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(std::wstring(tool->PromptText()), L"指定插入点");
        Type(typed);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Listed().size(), before);
        EXPECT_EQ(UndoCount(), undos);
    }
    EXPECT_EQ(App().Prompts().size(), said);
}

TEST_F(EntityClipboard, CancellingThePlacementAddsNothing) {
    const std::uint64_t mark = AddMark(-200, 100);
    Select({mark});
    document_->CopyToClipboard();
    const std::size_t before = Listed().size();
    const int undos = UndoCount();
    document_->RunCommand(&sys::DocumentA::PasteEntity);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickModel(0, 0, VK_RBUTTON);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), before);
    EXPECT_EQ(UndoCount(), undos);
}

TEST_F(EntityClipboard, TheCopyKeyDuringCopyTakesTheDragWithItsBasePointAndEndsTheCommand) {
    const std::uint64_t mark = AddMark(-200, 100);
    Select({mark});
    document_->RunCommandByName("Copy");
    PointAnswer(-100, -100);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    const POINT over = PixelOf(100, -200);
    MoveTo(over.x, over.y); // the preview draws and offers its entities
    ASSERT_TRUE(doctest::PumpUntil([&] { return document_->CopySource() != nullptr; }));
    document_->CopyToClipboard(); // the copy key
    ASSERT_TRUE(WaitIdle()) << "the placement prompt ended";
    EXPECT_EQ(Listed().size(), 1u) << "nothing placed";

    const std::vector<std::uint8_t> bytes = ClipboardBytes();
    sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    ASSERT_EQ(s.ReadByte(), 1);
    EXPECT_EQ(s.ReadDouble(), -100.0);
    EXPECT_EQ(s.ReadDouble(), -100.0);

    // Pasting places the entities relative to the drag's base point.
    Paste(100, 100);
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Stored<Mark>(listed[1])->data.at.x, 0.0);
    EXPECT_EQ(Stored<Mark>(listed[1])->data.at.y, 300.0);
}

// Ctrl+V as a user types it, its four keys come and gone before the view takes the first (a
// busy machine): the Ctrl is still held for the V as the view takes it, and the paste starts.
TEST_F(EntityClipboard, CtrlAndVComeAndGoneBeforeTheViewTakesThemStillPaste) {
    const std::uint64_t mark = AddMark(-200, 100);
    Select({mark});
    document_->CopyToClipboard();
    ASSERT_FALSE(ClipboardBytes().empty());
    SetFocus(view_);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectKey('V', TRUE, 0, 0);
    PlatformInjectKey('V', FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr) << "the paste asks for its insertion point";
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), 1u) << "nothing placed";
}

TEST_F(EntityClipboard, NothingToWriteLeavesTheClipboardAlone) {
    PutOnClipboard({1, 2, 3});
    // A class that no module named, and an entity whose record cannot be written.
    BeamLine line;
    line.end = Point3d(100, 0, 0);
    const std::uint64_t unnamed = AddObject(line);
    Unwritable broken;
    const std::uint64_t unwritable = AddObject(broken);
    Unwritable::failing = true;
    const std::vector<std::uint64_t> selection{unnamed, unwritable};
    Select(selection);
    document_->CopyToClipboard();
    EXPECT_EQ(ClipboardBytes(), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], L"保存文件|写入对象 EditTestUnwritable 时出错！");

    // With another entity beside it, the failing one is left out and counted out.
    const std::uint64_t mark = AddMark(0, 0);
    const std::vector<std::uint64_t> three{unnamed, unwritable, mark};
    Select(three);
    document_->CopyToClipboard();
    const std::vector<std::uint8_t> bytes = ClipboardBytes();
    sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    sys::ClipboardContent content;
    sys::ReadEntityClipboardRecord(s, content);
    ASSERT_EQ(content.entities.size(), 1u);
    EXPECT_TRUE(content.entities[0]->IsKindOfName("EditTestMark"));
}

// ---- hostile records

// A valid record of a mark, a member and an object that is not an entity, written the way
// the copy writes one.
std::vector<std::uint8_t> ValidRecord() {
    for (const sys::ClassDescriptor* d : {&Mark::ClassDesc, &MarkMember::ClassDesc, &Plain::ClassDesc})
        sys::RegisterClassModule(d, "EDITTEST");
    Mark mark;
    mark.data.at = Point3d(1, 2, 3);
    MarkMember member;
    Plain plain;
    const sys::HandledObject* objects[] = {&mark, &member, &plain};
    sys::ClassTableWriter classes;
    sys::FileStream table;
    std::uint16_t indexes[3];
    for (int i = 0; i < 3; ++i)
        indexes[i] = classes.IndexOf(objects[i]->GetClassDesc(), table);
    sys::FileStream out;
    out.WriteByte(1);
    for (double v : {5.0, 6.0, 7.0})
        out.WriteDouble(v);
    out.WriteInt32(static_cast<std::int32_t>(table.Size() + 4));
    out.WriteInt32(classes.Count());
    out.Append(table);
    out.WriteInt32(3);
    for (int i = 0; i < 3; ++i) {
        sys::FileStream record;
        record.WriteInt64(100 + i);
        record.WriteUInt16(indexes[i]);
        objects[i]->Write(&record);
        out.WriteInt32(static_cast<std::int32_t>(record.Size()));
        out.Append(record);
    }
    return std::vector<std::uint8_t>(out.Data(), out.Data() + out.Size());
}

bool ReadsCleanly(const std::vector<std::uint8_t>& bytes, sys::ClipboardContent& content) {
    sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    try {
        sys::ReadEntityClipboardRecord(s, content);
        return true;
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
        EXPECT_TRUE(content.entities.empty()) << "nothing handed out of a failed read";
        return false;
    }
}

TEST(EntityClipboardRecord, AValidRecordReadsBackAndSkipsWhatIsNotAnEntity) {
    sys::ClipboardContent content;
    ASSERT_TRUE(ReadsCleanly(ValidRecord(), content));
    EXPECT_TRUE(content.hasBase);
    EXPECT_EQ(content.base.z, 7.0);
    ASSERT_EQ(content.entities.size(), 2u);
    EXPECT_EQ(static_cast<Mark*>(content.entities[0].get())->data.at.y, 2.0);
}

TEST(EntityClipboardRecord, TruncatedAtEveryByteFailsCleanly) {
    const std::vector<std::uint8_t> valid = ValidRecord();
    for (std::size_t n = 0; n < valid.size(); ++n) {
        sys::ClipboardContent content;
        const std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ReadsCleanly(cut, content)) << "cut at " << n;
    }
}

TEST(EntityClipboardRecord, OversizedCountsLengthsAndClassTexts) {
    const std::vector<std::uint8_t> valid = ValidRecord();
    const auto patched = [&](std::size_t at, std::int32_t value) {
        std::vector<std::uint8_t> b = valid;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    // Offsets in the valid record: base flag and point (25 bytes), then L at 25, K at 29.
    const std::int32_t length = [&] {
        std::int32_t v;
        std::memcpy(&v, valid.data() + 25, 4);
        return v;
    }();
    const std::size_t countAt = 25 + 4 + static_cast<std::size_t>(length);
    const std::size_t firstRecordAt = countAt + 4;
    const std::int32_t extremes[] = {-1, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max(), 0x7FFFFFF0};
    for (std::int32_t v : extremes) {
        for (std::size_t at : {std::size_t{25}, std::size_t{29}, countAt, firstRecordAt}) {
            sys::ClipboardContent content;
            EXPECT_FALSE(ReadsCleanly(patched(at, v), content)) << "value " << v << " at " << at;
        }
    }
    // A class text of 300 bytes.
    sys::FileStream s;
    s.WriteByte(0);
    s.WriteInt32(4 + 2 + 2 + 300);
    s.WriteInt32(1);
    s.WriteUInt16(1);
    const std::string longText(300, 'A');
    s.WriteBytes(longText.data(), 300);
    s.WriteInt32(0);
    sys::ClipboardContent content;
    EXPECT_FALSE(ReadsCleanly(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), content));
}

// Records changed at random places (bytes, and words set to extreme counts and lengths)
// either read or fail with a thrown text, and a failed read hands nothing out.
TEST(EntityClipboardRecord, RandomlyDamagedRecordsNeverReadOutOfBounds) {
    const std::vector<std::uint8_t> valid = ValidRecord();
    std::mt19937 random(20240601u);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int32_t words[] = {0, 1, -1, 255, 256, 0x7FFF, 0xFFFF, kMax, kMin};
    int failed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = valid;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % bytes.size();
            if (random() % 2 == 0 || at + 4 > bytes.size()) {
                bytes[at] = static_cast<std::uint8_t>(random());
            } else {
                const std::int32_t word = words[random() % (sizeof words / sizeof words[0])];
                std::memcpy(bytes.data() + at, &word, 4);
            }
        }
        if (random() % 8 == 0) bytes.resize(random() % bytes.size());
        sys::ClipboardContent content;
        sys::MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        try {
            sys::ReadEntityClipboardRecord(s, content);
            EXPECT_LE(content.entities.size(), 3u) << "round " << round;
        } catch (const char*) {
            ++failed;
            EXPECT_TRUE(content.entities.empty()) << "round " << round;
        }
    }
    EXPECT_GT(failed, 0);
}

TEST_F(EntityClipboard, AHostileRecordOnTheClipboardAddsNothingAndSaysSo) {
    std::vector<std::uint8_t> bytes = ValidRecord();
    bytes.resize(bytes.size() - 3);
    PutOnClipboard(bytes);
    const int undos = UndoCount();
    document_->RunCommand(&sys::DocumentA::PasteEntity);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(UndoCount(), undos);
    const auto prompts = App().Prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), L"!err");
}

} // namespace
