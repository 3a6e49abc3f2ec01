// Shared by the model-file tests: a document's fields around one sys::ModelFile in a fresh
// project folder, a test plug-in module with a member and a bar class, a rich model with
// every stored class, and an encoder that writes model files field by field from the
// layout (for older versions and for hostile files).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/model/model_file.h"
#include "tolvek/sys/model/zr_unread_object.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace modeltest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------
// The test plug-in module "TESTMOD": a member that owns bars, its bar, and two classes
// whose records fail (for the per-object error paths).

class TestBeam : public sys::ZrRebarOwner {
public:
    // The descriptor's address stands for the class: RegisterClasses hands it to the module map
    // and tests pass it to IsKindOf. The inline definition below the class gives all test files
    // that include this header the same object.
    static const sys::ClassDescriptor ClassDesc;
    // Reached through the descriptor, which holds its address. With nothrow new, a failed
    // allocation answers null instead of throwing.
    static sys::HandledObject* Create() { return new (std::nothrow) TestBeam(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Read takes the fields in exactly this order and width, with no tags between them, so a
    // change here needs the same change there.
    void Write(sys::WriteStream* s) const override {
        s->WriteByte(0);
        s->WriteUInt32(ColorLayerWord());
        s->WriteWString(label.c_str());
        s->WriteDouble(length);
    }
    void Read(sys::ReadStream* s) override {
        // The leading byte is read to move past it and its value is dropped.
        s->ReadByte();
        const std::uint32_t word = s->ReadUInt32();
        // The fields are read into locals and assigned after the last read, so a record that ends
        // early and throws leaves the object as it was.
        std::wstring text;
        s->ReadWString(text);
        const double l = s->ReadDouble();
        SetColorLayerWord(word);
        label = text;
        length = l;
    }
    std::wstring label;
    double length = 0.0;
};
inline const sys::ClassDescriptor TestBeam::ClassDesc = {"TestBeam", &sys::ZrRebarOwner::ClassDesc,
                                                         &TestBeam::Create};

class TestBar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) TestBar(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* s) const override {
        s->WriteByte(0);
        // The owner goes into the record as its plain 8-byte handle, which ties a bar to its
        // member after a reload.
        s->WriteUInt64(ownerId_);
        s->WriteInt32(count);
    }
    void Read(sys::ReadStream* s) override {
        // As in TestBeam, nothing is assigned until the whole record has been read.
        s->ReadByte();
        const std::uint64_t owner = s->ReadUInt64();
        const std::int32_t n = s->ReadInt32();
        ownerId_ = owner;
        count = n;
    }
    std::int32_t count = 0;
};
inline const sys::ClassDescriptor TestBar::ClassDesc = {"TestBar", &sys::ZrRebar::ClassDesc,
                                                        &TestBar::Create};

// Writes half a record, then throws.
class UnwritableEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) UnwritableEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* s) const override {
        // These four bytes are already in the stream when the throw comes, so a save has to drop a
        // partly written record and not just skip an empty one.
        s->WriteInt32(7);
        // The thrown value is a const char*, which a handler for std::exception does not catch.
        throw "err";
    }
};
inline const sys::ClassDescriptor UnwritableEntity::ClassDesc = {"UnwritableEntity", &sys::Entity::ClassDesc,
                                                                 &UnwritableEntity::Create};

// Writes a record it cannot read back.
class UnreadableEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) UnreadableEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // The single byte makes a record that saves normally, so the failure shows up when the model
    // is loaded.
    void Write(sys::WriteStream* s) const override { s->WriteByte(1); }
    void Read(sys::ReadStream*) override { throw "err"; }
};
inline const sys::ClassDescriptor UnreadableEntity::ClassDesc = {"UnreadableEntity", &sys::Entity::ClassDesc,
                                                                 &UnreadableEntity::Create};

// A class that no module registered: never stored.
class LocalEntity : public sys::Entity {
public:
    // RegisterClasses leaves this descriptor out on purpose, which is what makes the class an
    // unmapped one for the writer.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) LocalEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
inline const sys::ClassDescriptor LocalEntity::ClassDesc = {"LocalEntity", &sys::Entity::ClassDesc,
                                                            &LocalEntity::Create};

// A plug-in object that is no entity (a setting the module stores in the model file).
class TestSetting : public sys::HandledObject {
public:
    // The base is HandledObject and not Entity, so AddEntity and the floors' entity lists are not
    // meant for it.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) TestSetting(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
inline const sys::ClassDescriptor TestSetting::ClassDesc = {"TestSetting", &sys::HandledObject::ClassDesc,
                                                            &TestSetting::Create};

// What the host does at start-up and while it loads the plug-ins.
inline void RegisterClasses() {
    // Runs in each ModelTest::SetUp and again in the middle of tests that forgot TESTMOD, so
    // registering the same descriptors repeatedly has to work.
    sys::RegisterBuiltinClasses();
    // Registered outside TESTMOD, so forgetting that module leaves the formwork polyline readable.
    sys::RegisterClassModule(&sys::ZrMoldPolyline::ClassDesc, "");
    // The module name becomes the front of the stored class text, as in "TESTMOD:TestBeam". The
    // unread-object tests pick out records by that prefix.
    sys::RegisterClassModule(&TestBeam::ClassDesc, "TESTMOD");
    sys::RegisterClassModule(&TestBar::ClassDesc, "TESTMOD");
    sys::RegisterClassModule(&UnwritableEntity::ClassDesc, "TESTMOD");
    sys::RegisterClassModule(&UnreadableEntity::ClassDesc, "TESTMOD");
    sys::RegisterClassModule(&TestSetting::ClassDesc, "TESTMOD");
}

// ---------------------------------------------------------------------------------------
// Paths and files

inline std::wstring W(const std::string& utf8) {
    // The first call has no output buffer and returns the number of wide characters needed; the
    // second fills the string. The input length is passed explicitly, so no terminator is counted.
    // For example, "楼层" is 6 bytes of UTF-8 and gives 2 wide characters.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

inline Bytes FileBytes(const fs::path& p) {
    // A file that cannot be opened gives an empty vector and no error, so a test that depends on
    // the content should first check that it is not empty.
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutFile(const fs::path& p, const Bytes& bytes) {
    // An output stream does not create folders, so without this step the write to a new project or
    // fixture folder would fail silently.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The time of writing is the only field that differs between two saves of one model.
inline Bytes WithoutTime(Bytes image) {
    // The time is the 8 bytes that follow the 6-byte magic, which is bytes 6 to 13. The size check
    // lets an image cut short pass through: one of 10 bytes has bytes 6 to 9 cleared. The image is
    // taken by value, so the caller's copy keeps its time.
    for (std::size_t i = 6; i < 14 && i < image.size(); ++i)
        image[i] = 0;
    return image;
}

inline Bytes Image(const sys::FileStream& s) {
    // The bytes are copied out, so the result stays valid when the stream is written again or
    // destroyed.
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Replaces every occurrence of one 8-byte handle in an image.
inline Bytes ReplaceHandle(Bytes image, std::uint64_t from, std::uint64_t to) {
    Bytes pattern(8), replacement(8);
    // The pattern is the handle as it lies in memory, the same form in which Encoder::U64 writes
    // it. The search then tries each byte offset, since fields in an image are not aligned.
    std::memcpy(pattern.data(), &from, 8);
    std::memcpy(replacement.data(), &to, 8);
    // Each search resumes 8 bytes on, behind the handle just replaced. This is what ends the loop
    // when both handles are equal, as the new bytes would otherwise be found again.
    for (auto it = std::search(image.begin(), image.end(), pattern.begin(), pattern.end()); it != image.end();
         it = std::search(it + 8, image.end(), pattern.begin(), pattern.end()))
        std::copy(replacement.begin(), replacement.end(), it);
    return image;
}

// The added buildings of a loaded model take handles of their own: an image compared with
// another one has the other's building handles.
inline Bytes WithBuildingHandlesOf(Bytes image, const sys::InDatabase& from, const sys::InDatabase& to) {
    // Buildings are paired by their position in the two lists, and the loop stops at the shorter
    // one.
    for (std::size_t i = 0; i < from.AddedBuildings().size() && i < to.AddedBuildings().size(); ++i)
        image = ReplaceHandle(std::move(image), from.AddedBuildings()[i]->Handle(),
                              to.AddedBuildings()[i]->Handle());
    return image;
}

// One object record of an image as stored: where it begins (its length word), its handle,
// class index, the class text of that index (empty when the table has none) and the bytes
// after the index. Two records are the same when handle, class text and bytes are.
struct StoredRecord {
    // Neither this offset nor the index takes part in the comparison, so records match across
    // files that place them elsewhere or number their classes differently.
    std::size_t at = 0;
    std::uint64_t handle = 0;
    std::uint16_t index = 0;
    std::string classText;
    Bytes body;
    bool operator==(const StoredRecord& other) const {
        return handle == other.handle && classText == other.classText && body == other.body;
    }
};

// The object records of a whole image, in file order (empty when its class table is not found).
inline std::vector<StoredRecord> StoredRecords(const Bytes& image);

// ---------------------------------------------------------------------------------------
// A document's model-file fields, in a fresh project folder.

struct Shown {
    std::wstring text;
    std::wstring caption;
    sys::ModelMessageKind kind;
};

// The model file works on the fields of this object and its callbacks capture this, so a
// TestDocument must stay where it was built; tests keep it as a local or behind a unique_ptr. A
// second TestDocument on the same folder and name reads what the first one saved.
class TestDocument {
public:
    explicit TestDocument(const fs::path& projectFolder, const std::wstring& name = L"工程1")
        : folder(W(projectFolder.string())), name(name), project(projectFolder) {}

    // BuildPinnedModel puts a new database here after seeding the handle tags. The model sees the
    // replacement because it was given this pointer itself and not the database behind it.
    std::unique_ptr<sys::InDatabase> database = std::make_unique<sys::InDatabase>(nullptr);
    sys::DesignSettings settings;
    sys::CustomAnchorageTable anchorages;
    sys::ViewState savedPlanView;
    std::vector<sys::ViewState> viewStack;
    // The same path as project, as wide text for the model file. The path helpers below use
    // project, so the two have to agree.
    std::wstring folder;
    std::wstring name;
    std::uint64_t storeTimeStamp = 0;
    bool partitionsChanged = false;
    bool changedSinceBackup = false;
    // Counted in GetTickCount milliseconds. The pinned-bytes test sets it 60000 back, a minute
    // ago, before it calls AutoBackup.
    std::uint32_t backupTick = 0;
    fs::path project;

    std::vector<Shown> shown;
    bool answer = false; // to the recovery question
    int toolsEnded = 0;

    // Declared after the fields it is bound to, so it is built once they exist and destroyed
    // before them.
    sys::ModelFile model{sys::ModelDocumentFields{
        database, settings, anchorages, savedPlanView, viewStack, folder, name, storeTimeStamp,
        partitionsChanged, changedSinceBackup, backupTick,
        sys::ModelMessages{[this](const wchar_t* text, const wchar_t* caption, sys::ModelMessageKind kind) {
            // The texts are copied, so they outlive the caller's buffers. The stored answer
            // applies to questions; other kinds of message get false.
            shown.push_back({text, caption, kind});
            return kind == sys::ModelMessageKind::kQuestion && answer;
        }},
        [this] { ++toolsEnded; }}};

    // Repeats the place the model file derives by itself from folder and name. With the default
    // name this is 楼层/工程1.raro under the project folder, and the backup lies beside it as
    // 工程1.back.
    fs::path ModelFilePath() const { return project / "楼层" / (Utf8Name() + ".raro"); }
    fs::path BackFilePath() const { return project / "楼层" / (Utf8Name() + ".back"); }
    std::wstring ModelPathW() const { return W(ModelFilePath().string()); }
    // The first copy a save keeps of a model with records that did not read.
    fs::path KeptCopyPath() const { return project / "楼层" / (Utf8Name() + "(未读对象).raro"); }
    // The one message of an open with failed records: those records (text, count), and the
    // copy the first save keeps.
    std::wstring FailedTold(const std::vector<sys::FailedRecordCount>& failed) const {
        // Built with the program's own text function, so a comparison with it tests the records,
        // counts and path and not the wording.
        return sys::FailedRecordsText(failed, W(KeptCopyPath().string()));
    }

    // The save image of what the document holds now, without its time.
    Bytes CurrentImage() const {
        // The model goes into a stream of its own and no file is involved, so the result can be
        // compared with file bytes that also went through WithoutTime.
        sys::FileStream s;
        model.WriteModel(s);
        return WithoutTime(Image(s));
    }
    bool Load(bool settingsOnly = false) {
        // Messages raised while loading are collected in shown, so a test can check both the
        // result and what the user was told.
        return model.LoadModel(ModelPathW().c_str(), nullptr, settingsOnly);
    }
    // The messages of a save that could not write a file: the head, the file, the reason.
    int CountSaveFailed(const std::wstring& reason) const {
        // A message counts when it begins with the head, ends with the reason and is longer than
        // the reason. The length test has to come before the compare, because subtracting a longer
        // reason from a shorter text would wrap round to a huge position.
        int n = 0;
        for (const Shown& s : shown)
            n += s.text.rfind(L"保存文件失败!\n", 0) == 0 && s.text.size() > reason.size() &&
                 s.text.compare(s.text.size() - reason.size(), reason.size(), reason) == 0;
        return n;
    }
    // The whole text has to be equal; a message that merely contains it is not counted.
    int Count(const std::wstring& text) const {
        int n = 0;
        for (const Shown& s : shown)
            n += s.text == text;
        return n;
    }

private:
    std::string Utf8Name() const {
        std::string out;
        // Sized by a first call, as in W. The last two arguments must be null when converting to
        // UTF-8. The default name 工程1 takes 3 + 3 + 1 = 7 bytes.
        const int n = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0,
                                          nullptr, nullptr);
        out.resize(static_cast<std::size_t>(n));
        WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), out.data(), n, nullptr,
                            nullptr);
        return out;
    }
};

// A fresh folder per test; injected faults and hooks are reset afterwards.
class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        // Also brings back the classes that an earlier test in the same process dropped with
        // ForgetClassModule.
        RegisterClasses();
        // The counter separates tests within one process and the process id separates test runs
        // that go on side by side, so no two share a folder.
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        warnings_.clear();
        sys::GetHostHooks().warning = [](const wchar_t* text, const wchar_t*) { warnings_.push_back(text); };
    }
    void TearDown() override {
        // The fault setting and the warning hook belong to the process and not to this object, so
        // they would otherwise carry over into the next test.
        PlatformSetFileFault(0, 0, 0);
        sys::GetHostHooks().warning = nullptr;
        // With an error code, remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    // Static because the hook's lambda captures nothing and has no test object to write to. It is
    // therefore shared by all tests, and SetUp empties it.
    static inline std::vector<std::wstring> warnings_;
};

// ---------------------------------------------------------------------------------------
// Building models

// Stores the entity and lists it on the floor; answers its handle.
template <typename T> T* AddEntity(sys::InDatabase& db, sys::InBlockTable* floor, std::unique_ptr<T> entity) {
    // The pointer is taken before the move because the database owns the entity from then on. It
    // is also the result, so callers can go on setting up the stored object or ask it for its
    // handle.
    T* raw = entity.get();
    // The handle is allocated before the floor lists the entity, since floor entries refer to
    // entities by handle. Zero stands for no handle.
    EXPECT_NE(db.AllocHandle(std::move(entity)), 0u);
    floor->AppendEntity(raw);
    return raw;
}

inline sys::InBlockTable* FloorAt(sys::InDatabase& db, sys::InFloors& building, std::size_t n) {
    // An index past the last floor throws out_of_range from at(). The cast itself is unchecked and
    // relies on a building's list naming nothing but floors.
    return static_cast<sys::InBlockTable*>(db.Lookup(building.Floors().at(n)));
}

inline sys::InBlockTable* AddFloor(sys::InDatabase& db, sys::InFloors& building, const wchar_t* name,
                                   std::uint16_t height) {
    auto floor = std::make_unique<sys::InBlockTable>(name, height);
    sys::InBlockTable* raw = floor.get();
    // The floor has to be in the database before the building takes it, because buildings list
    // floors by handle and FloorAt looks them up that way.
    EXPECT_NE(db.AllocHandle(std::move(floor)), 0u);
    building.InsertFloor(raw, -1);
    return raw;
}

// Entities of every stored class on one floor: the six library classes, the formwork
// polyline, and the test module's member with two bars.
inline void FillFloor(sys::InDatabase& db, sys::InBlockTable* floor, double shift) {
    using sys::Point2d;
    using sys::Point3d;
    // The shift gives each floor coordinates of its own, so floors mixed up on reading show as a
    // difference. With a shift of 10000 this line runs from (10000, 0) to (11000, 500) and the
    // member below is 16000 long.
    AddEntity(db, floor,
              std::make_unique<sys::ZrLine2d>(Point2d{shift, 0.0}, Point2d{shift + 1000.0, 500.0}));
    AddEntity(db, floor,
              std::make_unique<sys::ZrLine3d>(Point3d{shift, 0.0, 0.0}, Point3d{0.0, 0.0, 3000.0}));
    AddEntity(db, floor, std::make_unique<sys::ZrText>(L"一层平面", Point2d{shift, -800.0}, 350.0f));
    AddEntity(db, floor, std::make_unique<sys::ZrMText>(L"说明\n第二行", Point2d{shift, -1600.0}, 250.0f));
    AddEntity(db, floor, std::make_unique<sys::ZrCircle>(Point2d{shift + 200.0, 200.0}, 450.0));
    AddEntity(db, floor, std::make_unique<sys::ZrAxisGrid>(Point2d{shift, 0.0}, 0.25, 4, 3));
    const Point2d outline[] = {{shift, 0.0}, {shift + 600.0, 0.0}, {shift + 600.0, 400.0}, {shift, 400.0}};
    AddEntity(db, floor, std::make_unique<sys::ZrMoldPolyline>(outline, 4, 200, true));
    auto beam = std::make_unique<TestBeam>();
    beam->label = L"KL1(2)";
    beam->length = 6000.0 + shift;
    // The member is stored first because its handle exists only from then on, and the bars need it
    // as their owner.
    TestBeam* member = AddEntity(db, floor, std::move(beam));
    for (int i = 0; i < 2; ++i) {
        auto bar = std::make_unique<TestBar>();
        bar->SetOwnerId(member->Handle());
        // The two bars get counts of 4 and 5, so swapping them would be noticed.
        bar->count = 4 + i;
        AddEntity(db, floor, std::move(bar));
    }
}

// Two buildings: the default one with three floors (the first raised), an added one
// placed and turned with two; entities of every class on most floors, a linked floor,
// and design settings and anchorage records that differ from the defaults.
inline void BuildRichModel(TestDocument& doc) {
    // The pinned fixture is saved from this model, so a change to its values, entities or their
    // order changes the expected bytes. The unread-object tests also count on four filled floors
    // with one member and two bars each, 12 module objects in all.
    sys::InDatabase& db = *doc.database;
    sys::InFloors& main = db.DefaultBuilding();
    main.SetName(L"主楼");
    // The four default floors stay; the first is raised and the third repeated.
    FloorAt(db, main, 0)->SetElevationField(-1500);
    FloorAt(db, main, 2)->SetRepeatCount(3);
    FloorAt(db, main, 1)->SetSeismicGrade(2);
    FloorAt(db, main, 1)->SetConcreteGrade(2, 35);
    FillFloor(db, FloorAt(db, main, 0), 0.0);
    FillFloor(db, FloorAt(db, main, 1), 10000.0);
    main.View().scale = 12.5;
    main.View().centre = {100.0, 200.0, 300.0};
    main.View().matrix.m[3][0] = -4000.0;

    sys::InFloors* annex = db.AddBuilding(L"裙房", nullptr);
    // On failure this returns from this function alone. The caller goes on with a half-built
    // model, and the test is marked as failed.
    ASSERT_NE(annex, nullptr);
    annex->SetOffset(30000.0, -5000.0);
    annex->SetAngle(0.5f);
    annex->View().scale = 3.25;
    sys::InBlockTable* a1 = AddFloor(db, *annex, L"裙房1层", 4500);
    sys::InBlockTable* a2 = AddFloor(db, *annex, L"裙房2层", 3600);
    FillFloor(db, a1, 50000.0);
    FillFloor(db, a2, 60000.0);
    // The link goes from a floor of the added building to one of the default building, so it has
    // to survive a save across buildings. Encode writes such links from version 6 on.
    a1->AddLinkedFloor(main.Floors().at(1));

    doc.settings.seismicGrade = 2;
    doc.settings.covers[5] = 30;
    doc.settings.bendAdjustments[3] = -2.25f;
    doc.settings.defaultStockLength = 12000;
    doc.settings.stockLengths.push_back({sys::GradeDiameter(3, 25), 9000});
    doc.settings.stockLengths.push_back({sys::GradeDiameter(3, 12), 6000});
    // Each of the eight bytes differs, so a wrong byte order or a shifted read cannot give the
    // same value.
    doc.settings.defaultJointKinds = 0x0102030405060708ull;
    doc.settings.jointKinds.push_back({sys::GradeDiameter(2, 28), 0x0101010101010101ull});
    doc.anchorages.push_back({'C', 2, 30, 37, 41});
    doc.anchorages.push_back({'B', 0, 0, 33, 36});
}

// ---------------------------------------------------------------------------------------
// An encoder that writes model files from the layout, field by field.

inline constexpr std::uint8_t kMarker[16] = {0x51, 0x33, 0x44, 0x2D, 0x43, 0x4C, 0x41, 0x53,
                                             0x53, 0x45, 0x53, 0x00, 0x8E, 0x61, 0x07, 0xD2};

// Appends to data and returns itself, so that a chain of calls reads like the file layout. It
// shares no code with the program's writer, which keeps a mistake there from hiding in the
// expected bytes as well.
class Encoder {
public:
    Bytes data;

    Encoder& U8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    // The fixed-width numbers are copied as they lie in memory, so the files come out in the byte
    // order of the machine that runs the tests.
    Encoder& U16(std::uint16_t v) { return Raw(&v, 2); }
    Encoder& I32(std::int32_t v) { return Raw(&v, 4); }
    Encoder& U64(std::uint64_t v) { return Raw(&v, 8); }
    Encoder& F32(float v) { return Raw(&v, 4); }
    Encoder& F64(double v) { return Raw(&v, 8); }
    Encoder& VarUInt(std::uint32_t v) {
        // Seven bits go out per byte, lowest first, and a set top bit says that more follow. For
        // 300 the first byte is 0xAC, the rest is 300 >> 7 = 2, and the output is AC 02. Zero
        // takes one byte, 00.
        while (v >= 0x80) {
            data.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Encoder& Text(const std::wstring& text) {
        // The length in front of a text counts UTF-8 bytes, not characters, so the conversion
        // comes first. 裙房 is written as the length 6 and six bytes.
        std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                                                      static_cast<int>(text.size()), nullptr,
                                                                      0, nullptr, nullptr)),
                         '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, nullptr);
        return Bytes8(utf8);
    }
    Encoder& Bytes8(const std::string& text) {
        VarUInt(static_cast<std::uint32_t>(text.size()));
        return Raw(text.data(), text.size());
    }
    // Puts no length in front; where the layout has one, the caller writes it before.
    Encoder& Append(const Bytes& more) { return Raw(more.data(), more.size()); }
    Encoder& Raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
};

struct FloorSpec {
    std::uint64_t handle = 0;
    std::wstring name;
    std::int16_t height = 3000;
    std::int16_t repeat = 1;
    std::int32_t elevation = 0;
    std::uint8_t seismic = 0;
    std::uint8_t grades[7] = {};
    std::vector<std::uint64_t> linked;
    std::vector<std::uint64_t> entities;
    // With two entities and 1000 here, the file announces 1000 handles and holds two.
    std::optional<std::int32_t> entityCount; // written in place of the real count
};

inline FloorSpec Floor(std::uint64_t handle, const wchar_t* name, std::vector<std::uint64_t> entities = {}) {
    FloorSpec f;
    f.handle = handle;
    f.name = name;
    f.entities = std::move(entities);
    return f;
}

struct BuildingSpec {
    std::uint64_t handle = 0;
    std::wstring name;
    double x = 0.0;
    double y = 0.0;
    float angle = 0.0f;
    std::vector<FloorSpec> floors;
};

struct RecordSpec {
    std::uint64_t handle = 0;
    // Not checked against the class table, so a record can name an index that the table does not
    // list.
    std::uint16_t index = 0;
    Bytes body;
};

// A model file of any version. The view record is the identity view with a scale of 2.
struct ImageSpec {
    // Digits five and six are the version, and it decides which sections Encode writes. Changing
    // the text to "RARO04", for example, leaves out the building list and the linked floors.
    std::string magic = "RARO06";
    sys::DesignSettings settings;
    sys::CustomAnchorageTable anchorages;
    std::vector<FloorSpec> defaultFloors;
    std::wstring defaultName;
    std::vector<BuildingSpec> buildings;
    std::optional<std::int32_t> buildingCount;
    // Written in the order given and without checks, so a test can repeat an index or a text. The
    // optional counts beside the lists replace the real ones in the same way as FloorSpec's
    // entityCount.
    std::vector<std::pair<std::uint16_t, std::string>> classes;
    std::optional<std::int32_t> classCount;
    std::vector<RecordSpec> records;
    std::optional<std::int32_t> recordCount;
    std::optional<std::uint32_t> stockRowCount;

    // For "RARO06" this is 0 * 10 + 6 = 6. The magic needs at least six characters with digits in
    // the last two places.
    int Version() const { return (magic[4] - '0') * 10 + (magic[5] - '0'); }
};

inline void EncodeView(Encoder& e) {
    // The matrix goes out row by row. With the six values after it the view takes 22 doubles, 176
    // bytes, and has no length in front.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            e.F64(r == c ? 1.0 : 0.0);
    e.F64(2.0).F64(900000.0).F64(-900000.0).F64(10.0).F64(20.0).F64(30.0);
}

inline void EncodeFloors(Encoder& e, const std::vector<FloorSpec>& floors, int version) {
    // The number of floors and, further down, the number of linked floors take one byte each, so
    // lists of up to 255 are counted correctly.
    e.U8(static_cast<std::uint8_t>(floors.size()));
    for (const FloorSpec& f : floors) {
        e.U64(f.handle)
            .Text(f.name)
            .Raw(&f.height, 2)
            .Raw(&f.repeat, 2)
            .I32(f.elevation)
            .U8(f.seismic)
            .Raw(f.grades, 7);
        if (version >= 6) {
            e.U8(static_cast<std::uint8_t>(f.linked.size()));
            for (std::uint64_t h : f.linked)
                e.U64(h);
        }
        e.I32(f.entityCount.value_or(static_cast<std::int32_t>(f.entities.size())));
        for (std::uint64_t h : f.entities)
            e.U64(h);
    }
}

inline Bytes Encode(const ImageSpec& spec) {
    const int version = spec.Version();
    Encoder e;
    // The time of writing is zero, so an image made here needs no WithoutTime before it is
    // compared with one that went through it.
    e.Raw(spec.magic.data(), 6).U64(0);
    EncodeView(e);
    const sys::DesignSettings& d = spec.settings;
    e.U8(d.seismicGrade).Raw(d.concreteGrades.data(), 7).Raw(d.covers.data(), 7).U8(d.lengthRounding);
    e.U8(d.countRounding).Raw(d.weldLengths.data(), 2).Raw(d.jointAdjustments.data(), 6).U8(7);
    for (float f : d.bendAdjustments)
        e.F32(f);
    // The sections added by later versions carry no tag or length. They are told apart by the
    // version alone, so their order and these conditions must match the layout exactly.
    if (version >= 2) {
        e.U16(d.defaultStockLength)
            .VarUInt(spec.stockRowCount.value_or(static_cast<std::uint32_t>(d.stockLengths.size())));
        for (const auto& row : d.stockLengths)
            e.U8(row.spec.grade).U8(row.spec.diameter).U16(row.length);
    }
    if (version >= 3) {
        e.U64(d.defaultJointKinds).VarUInt(static_cast<std::uint32_t>(d.jointKinds.size()));
        for (const auto& row : d.jointKinds)
            e.U8(row.spec.grade).U8(row.spec.diameter).U64(row.kinds);
    }
    if (version >= 4) {
        e.VarUInt(static_cast<std::uint32_t>(spec.anchorages.size()));
        // The two grades share a byte: the concrete grade divided by 5 in the low half and the
        // seismic grade in the high half. Grades 30 and 2 give 6 | 0x20 = 0x26.
        for (const auto& a : spec.anchorages)
            e.U8(a.steelLetter)
                .U8(static_cast<std::uint8_t>((a.concreteGrade / 5) | (a.seismicGrade << 4)))
                .U8(a.factorSmall)
                .U8(a.factorLarge);
    }
    // Floors and buildings are encoded into a block of their own because their byte length stands
    // in front of them. That length does not include its own four bytes.
    Encoder block;
    EncodeFloors(block, spec.defaultFloors, version);
    if (version >= 5) {
        block.Text(spec.defaultName)
            .I32(spec.buildingCount.value_or(static_cast<std::int32_t>(spec.buildings.size())));
        for (const BuildingSpec& b : spec.buildings) {
            block.U64(b.handle).Text(b.name).F64(b.x).F64(b.y).F32(b.angle);
            EncodeView(block);
            EncodeFloors(block, b.floors, version);
        }
    }
    e.I32(static_cast<std::int32_t>(block.data.size())).Append(block.data);
    // Collected apart for the same reason, but this length also covers the 4-byte class count. One
    // class with a one-letter text takes 2 + 1 + 1 = 4 bytes, so the length is 8.
    Encoder table;
    for (const auto& [index, text] : spec.classes)
        table.U16(index).Bytes8(text);
    e.Raw(kMarker, 16).I32(static_cast<std::int32_t>(table.data.size() + 4));
    e.I32(spec.classCount.value_or(static_cast<std::int32_t>(spec.classes.size()))).Append(table.data);
    Bytes second(kMarker, kMarker + 16);
    // The second marker differs from the first in this byte alone, so a search for the first one
    // does not stop at it.
    second[0]++;
    e.Append(second).I32(spec.recordCount.value_or(static_cast<std::int32_t>(spec.records.size())));
    for (const RecordSpec& r : spec.records) {
        // The length covers the handle, the index and the body but not itself. The 25 bytes of a
        // CircleBody give 35.
        e.I32(static_cast<std::int32_t>(10 + r.body.size())).U64(r.handle).U16(r.index).Append(r.body);
    }
    return e.data;
}

inline std::vector<StoredRecord> StoredRecords(const Bytes& image) {
    std::vector<StoredRecord> out;
    const auto first = std::search(image.begin(), image.end(), kMarker, kMarker + 16);
    // The search looks for the first marker and takes its first match, so the sections before it
    // need not be parsed and images of any version can be read.
    if (first == image.end()) return out;
    std::size_t p = static_cast<std::size_t>(first - image.begin()) + 16;
    // All reads go through here. The bounds are checked before the copy, so an image cut short
    // throws out_of_range instead of reading past its end.
    const auto take = [&](void* to, std::size_t n) {
        if (p + n > image.size()) throw std::out_of_range("image");
        std::memcpy(to, image.data() + p, n);
        p += n;
    };
    // The table's length is read to step over it and not used further; the count drives the loop.
    std::int32_t length = 0, count = 0;
    take(&length, 4);
    take(&count, 4);
    std::map<std::uint16_t, std::string> texts;
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint16_t index = 0;
        take(&index, 2);
        std::uint32_t n = 0;
        // Undoes Encoder::VarUInt: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            take(&b, 1);
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        std::string text(n, '\0');
        take(text.data(), n);
        texts[index] = text;
    }
    // The marker is stepped over without a comparison. If the image ends inside it, the next read
    // throws.
    p += 16; // the second marker
    take(&count, 4);
    for (std::int32_t i = 0; i < count; ++i) {
        StoredRecord r;
        r.at = p;
        std::int32_t size = 0;
        take(&size, 4);
        // Has to come before the subtraction below, where a size under 10 would wrap round to a
        // huge body length.
        if (size < 10) throw std::out_of_range("record");
        take(&r.handle, 8);
        take(&r.index, 2);
        r.body.resize(static_cast<std::size_t>(size) - 10);
        take(r.body.data(), r.body.size());
        // An index that the table does not hold leaves the class text empty, and the record is
        // still returned.
        if (const auto it = texts.find(r.index); it != texts.end()) r.classText = it->second;
        out.push_back(std::move(r));
    }
    return out;
}

// Record bodies of two library classes.
inline Bytes LineBody(double x0, double y0, double x1, double y1) {
    Encoder e;
    // The length of 4 is given because the literal contains zero bytes, which would end it if it
    // were taken as a C string. The whole body is 1 + 4 + 4 * 8 = 37 bytes.
    e.U8(0).Raw("\x00\x00\x00\x01", 4).F64(x0).F64(y0).F64(x1).F64(y1);
    return e.data;
}

inline Bytes CircleBody(double x, double y, float r) {
    Encoder e;
    // The centre is stored as doubles but the radius as a float, so the body has 1 + 4 + 16 + 4 =
    // 25 bytes.
    e.U8(0).Raw("\xFF\x00\x00\x01", 4).F64(x).F64(y).F32(r);
    return e.data;
}

inline std::uint64_t Handle(std::uint32_t page, std::uint32_t slot, std::uint32_t tag) {
    return sys::MakeHandle(page, slot, tag);
}

} // namespace modeltest
