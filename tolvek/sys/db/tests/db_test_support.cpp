// The test classes and doubles of the database tests.
#include "db_test_support.h"

#include <cstdarg>
#include <cstring>
#include <new>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/stream/file_stream.h"

namespace dbtest {

// ---- TestLine

const sys::ClassDescriptor TestLine::ClassDesc = {"TestLine", &sys::Entity::ClassDesc, &TestLine::Create};

// Returns null instead of throwing when memory runs out; CloneBySerialising checks the factory's
// result for that.
sys::HandledObject* TestLine::Create() {
    return new (std::nothrow) TestLine();
}

const sys::ClassDescriptor* TestLine::GetClassDesc() const {
    return &ClassDesc;
}

void TestLine::Write(sys::WriteStream* stream) const {
    // Writes the object's own version field rather than kVersion, so a test can produce a record
    // that Read refuses.
    stream->WriteByte(writeVersion);
    stream->WriteUInt32(ColorLayerWord());
    stream->WriteDouble(x);
    stream->WriteDouble(y);
    stream->WriteWString(text.c_str());
}

// Reads the fields in exactly the order Write puts them. A version above kVersion throws before
// any field is changed; lower ones are read with this same layout.
void TestLine::Read(sys::ReadStream* stream) {
    if (stream->ReadByte() > kVersion)
        throw "err";
    SetColorLayerWord(stream->ReadUInt32());
    x = stream->ReadDouble();
    y = stream->ReadDouble();
    stream->ReadWString(text);
}

void TestLine::WorldDraw(sys::WorldDraw* draw, int) {
    // Draws no shape. Announcing the handle is enough for a recording double to note that the line
    // was drawn.
    draw->SetEntity(Handle());
}

bool TestLine::OnEditEvent(int event, std::uint32_t stamp) {
    events.push_back(event);
    stamps.push_back(stamp);
    // The event and its stamp are stored first, so a callback that looks at the lists already
    // finds the current event in them.
    if (onEvent) onEvent(event);
    return false;
}

// ---- TestMember

const sys::ClassDescriptor TestMember::ClassDesc = {"TestMember", &sys::ZrRebarOwner::ClassDesc,
                                                    &TestMember::Create};

sys::HandledObject* TestMember::Create() {
    return new (std::nothrow) TestMember();
}

const sys::ClassDescriptor* TestMember::GetClassDesc() const {
    return &ClassDesc;
}

// The lock is part of the record and so survives copying. The count of ClearRebar calls is not, so
// it does not travel with the record.
void TestMember::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    stream->WriteUInt32(ColorLayerWord());
    stream->WriteWString(label.c_str());
    stream->WriteInt32(width);
    stream->WriteByte(locked ? 1 : 0);
}

void TestMember::Read(sys::ReadStream* stream) {
    if (stream->ReadByte() > kVersion)
        throw "err";
    SetColorLayerWord(stream->ReadUInt32());
    stream->ReadWString(label);
    width = stream->ReadInt32();
    locked = stream->ReadByte() != 0;
}

void TestMember::WorldDraw(sys::WorldDraw* draw, int) {
    draw->SetEntity(Handle());
}

// Only counts the call and leaves the handle list it is given as it was.
void TestMember::ClearRebar(std::vector<std::uint64_t>*) {
    ++clearRebarCalls;
}

bool TestMember::SetLocked(bool lock) {
    // Compared before the assignment, so the result says whether the state changed: locking a
    // member that is already locked returns false.
    const bool changed = locked != lock;
    locked = lock;
    return changed;
}

// ---- TestBar

const sys::ClassDescriptor TestBar::ClassDesc = {"TestBar", &sys::ZrRebar::ClassDesc, &TestBar::Create};

sys::HandledObject* TestBar::Create() {
    return new (std::nothrow) TestBar();
}

const sys::ClassDescriptor* TestBar::GetClassDesc() const {
    return &ClassDesc;
}

// Colour and layer are not in this record. A copy gets them only through the entity base body of
// Clone, which is why Image writes them separately.
void TestBar::Write(sys::WriteStream* stream) const {
    stream->WriteByte(1);
    stream->WriteUInt64(ownerId_);
    stream->WriteInt32(length);
}

void TestBar::Read(sys::ReadStream* stream) {
    if (stream->ReadByte() > 1)
        throw "err";
    ownerId_ = stream->ReadUInt64();
    length = stream->ReadInt32();
}

// ---- TestDocument, ScopedApplication

void TestDocument::Query(int code, void* out, ...) {
    // Copies the grade into out, which must have room for it. Codes other than 7 and 8 leave out
    // untouched.
    if (code == 7) {
        std::memcpy(out, &projectSeismicGrade, sizeof projectSeismicGrade);
        return;
    }
    if (code == 8) {
        va_list args;
        va_start(args, out);
        // For code 8 the caller must pass one int after out. An index from 0 to 6 copies a single
        // byte; any other, such as -1, copies the whole array, so out must then be large enough
        // for it.
        const int index = va_arg(args, int);
        va_end(args);
        if (index >= 0 && index < 7)
            std::memcpy(out, &projectGrades[index], 1);
        else
            std::memcpy(out, projectGrades, sizeof projectGrades);
    }
}

ScopedApplication::ScopedApplication(sys::Application* app) {
    sys::SetAppInstance(app);
}

// Resets the instance to null rather than to the one set before, so these scopes must not be
// nested.
ScopedApplication::~ScopedApplication() {
    sys::SetAppInstance(nullptr);
}

// ---- RecordingDraw

int RecordingDraw::PushMatrix() {
    ++pushes;
    // Repeats the top height, so a later Translate changes only the new level and PopMatrix brings
    // the old height back. From {0}, a push and a shift of 3000 give {0, 3000}, and the pop
    // returns to {0}.
    z.push_back(z.back());
    return static_cast<int>(z.size());
}

void RecordingDraw::PopMatrix() {
    // Counted even when the lowest level is kept below, so a surplus pop shows in the totals while
    // z never becomes empty.
    ++pops;
    if (z.size() > 1)
        z.pop_back();
}

// Only the height is followed; shifts in x and y are dropped.
void RecordingDraw::Translate(double, double, double dz) {
    z.back() += dz;
}

// ---- helpers

sys::InBlockTable* FloorAt(sys::InDatabase& db, std::size_t n) {
    const auto& floors = db.DefaultBuilding().Floors();
    if (n >= floors.size())
        return nullptr;
    // The building lists handles, not pointers, so a listed floor that is no longer stored comes
    // back as null.
    sys::HandledObject* o = db.GetObject(floors[n]);
    return o && o->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(o) : nullptr;
}

namespace {

// Stores the entity and puts it on the floor in one transaction, so a single commit covers both.
// Callers pass a local object and keep only the returned handle.
std::uint64_t AddEntity(sys::InDatabase& db, sys::InBlockTable& floor, sys::Entity& entity) {
    sys::Transaction* t = db.BeginTransaction();
    const std::uint64_t h = t->AddObject(&entity);
    floor.AppendEntity(&entity);
    t->Commit();
    return h;
}

} // namespace

std::uint64_t AddLine(sys::InDatabase& db, sys::InBlockTable& floor, double x, const wchar_t* text) {
    TestLine line;
    line.x = x;
    // y mirrors x, so mixing up the two coordinates shows for any x other than 0.
    line.y = -x;
    line.text = text;
    return AddEntity(db, floor, line);
}

std::uint64_t AddMember(sys::InDatabase& db, sys::InBlockTable& floor, const wchar_t* label) {
    TestMember member;
    member.label = label;
    member.width = 300;
    return AddEntity(db, floor, member);
}

// Holds just what the class itself writes. A class that writes nothing gives an empty result.
Bytes RecordOf(const sys::HandledObject& object) {
    sys::FileStream s;
    object.Write(static_cast<sys::WriteStream*>(&s));
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Turns the state of the database into bytes, so a test can compare two moments with one equality
// check. Differences in objects, entity base data, floor lists, current floors or the number of
// undo and redo records change the result.
Bytes Image(sys::InDatabase& db) {
    sys::FileStream s;
    sys::WriteStream* w = &s;
    db.Pages().ForEach([&](const sys::HandledObject* o) {
        w->WriteUInt64(o->IdWord());
        w->WriteString(o->ClassName());
        // These values are written for every entity, because a class may leave them out of its own
        // record, as TestBar does.
        if (o->IsKindOfName("Entity")) {
            const auto* e = static_cast<const sys::Entity*>(o);
            w->WriteUInt64(e->BlockId());
            w->WriteInt32(e->Layer());
            w->WriteUInt32(e->GetColor().Value());
        }
        const Bytes record = RecordOf(*o);
        w->WriteBytes(record.data(), static_cast<int>(record.size()));
    });
    // The default building is not among the added ones, so it is put in front; the rest follow in
    // the order they are kept.
    std::vector<sys::InFloors*> buildings{&db.DefaultBuilding()};
    buildings.insert(buildings.end(), db.AddedBuildings().begin(), db.AddedBuildings().end());
    for (const sys::InFloors* b : buildings) {
        w->WriteUInt64(b->Handle());
        w->WriteUInt64(b->CurrentFloor());
        // The length goes before the handles, which marks where one building's floor list ends and
        // the next building begins.
        w->WriteUInt32(static_cast<std::uint32_t>(b->Floors().size()));
        for (std::uint64_t f : b->Floors())
            w->WriteUInt64(f);
    }
    // Only the numbers of records are compared, not their contents.
    w->WriteInt32(db.UndoRecords().Count());
    w->WriteInt32(db.RedoRecords().Count());
    return Bytes(s.Data(), s.Data() + s.Size());
}

} // namespace dbtest
