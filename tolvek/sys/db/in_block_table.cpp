// Floors: the entity list, the floor's properties, and its two records.
//
// Copy record (Write/Read): copies a floor inside the running program only (a transaction
// that takes a floor for writing, the copying of buildings). It carries object references
// as 64-bit values and is never stored in a file.
//
//   order  field                         type
//   1      building reference            uint64 (address of the sys::InFloors, 0 none)
//   2      imported-drawing reference    uint64 (address of the sys::FloorDrawing, 0 none)
//   3      entry count n                 uint32
//   4      n x {handle uint64, flags uint32 without 0x1 and 0x4, display list uint32}
//   5      name                          counted UTF-8 (var-uint byte count, bytes)
//   6      height                        uint16, millimetres
//   7      repeat count                  uint16
//   8      elevation                     int32, millimetres
//   9      seismic grade                 uint8
//   10     linked-floor count m          uint32 (at most 255)
//   11     m x linked floor handle       uint64
//
// Read replaces the entry list and the linked floors and sets the other fields; the
// concrete grades and partitions of the reading floor stay. A record that ends early
// leaves the floor unchanged.
//
// Model-file record (WriteRecord/ReadRecord), inside the model file's building section:
//
//   order  field                         type
//   1      floor handle                  int64 (read by the model reader itself)
//   2      name                          counted UTF-8
//   3      height                        int16
//   4      repeat count                  int16
//   5      elevation                     int32: the running elevation the writer passes
//   6      seismic grade                 uint8
//   7      concrete grades               7 bytes
//   8      linked-floor count n          uint8 (file version 6 and later)
//   9      n x linked floor handle       int64 (file version 6 and later)
//
// The model file then continues with the floor's entity handles.
#include "tolvek/sys/db/in_block_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// Flags that never travel in a record.
constexpr std::int32_t kTransientFlags = kEntrySelected | kEntryHighlighted;
// Model files from this version on carry the linked floors.
constexpr std::int32_t kLinkedFloorsVersion = 6;

// The host document, when there is one.
Document* HostDocument() {
    Application* app = AppInstance();
    return app ? app->GetDocument() : nullptr;
}

// The host document's database, when there is one.
Database* HostDatabase() {
    Document* document = HostDocument();
    return document ? document->GetDatabase() : nullptr;
}

const InBlockTable* AsFloor(const HandledObject* o) {
    return o && o->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<const InBlockTable*>(o) : nullptr;
}

std::uint64_t AddressOf(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

template <typename T> T* FromAddress(std::uint64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

} // namespace

const ClassDescriptor InBlockTable::ClassDesc = {"InBlockTable", &HandledObject::ClassDesc, &InBlockTable::Create};

InBlockTable::InBlockTable(const wchar_t* name, std::uint16_t height) : name_(name ? name : L""), height_(height) {}

InBlockTable::~InBlockTable() = default;

HandledObject* InBlockTable::Create() {
    return new (std::nothrow) InBlockTable();
}

const ClassDescriptor* InBlockTable::GetClassDesc() const {
    return &ClassDesc;
}

InDatabase* InBlockTable::OwnerDatabase() const {
    return building_ ? building_->Database() : nullptr;
}

bool InBlockTable::GetProperty(int key, void* out) const {
    switch (key) {
    case 1: {
        const std::size_t n = std::min(name_.size(), kNameCapacity - 1);
        auto* text = static_cast<wchar_t*>(out);
        std::copy_n(name_.data(), n, text);
        text[n] = L'\0';
        return true;
    }
    case 2: {
        const auto value = static_cast<std::int16_t>(height_);
        std::memcpy(out, &value, sizeof value);
        return true;
    }
    case 3: {
        const std::int32_t value = Elevation();
        std::memcpy(out, &value, sizeof value);
        return true;
    }
    case 4: {
        const auto value = static_cast<std::int16_t>(repeatCount_);
        std::memcpy(out, &value, sizeof value);
        return true;
    }
    case 7: {
        std::int32_t value = seismicGrade_;
        if (value == 0) {
            if (Document* document = HostDocument())
                document->Query(7, &value);
        }
        std::memcpy(out, &value, sizeof value);
        return true;
    }
    case 8: {
        std::uint8_t grades[kConcreteGradeCount] = {};
        if (Document* document = HostDocument())
            document->Query(8, grades, -1);
        for (std::size_t i = 0; i < kConcreteGradeCount; ++i) {
            if (concreteGrades_[i] != 0)
                grades[i] = concreteGrades_[i];
        }
        std::memcpy(out, grades, sizeof grades);
        return true;
    }
    default:
        return false;
    }
}

HandledObject* InBlockTable::Clone(HandledObject* target) const {
    if (target == this)
        return target;
    if (target && !target->IsKindOf(&ClassDesc))
        throw "err";
    std::unique_ptr<InBlockTable> made;
    if (!target) {
        made = std::make_unique<InBlockTable>();
        target = made.get();
    }
    auto* floor = static_cast<InBlockTable*>(target);
    floor->building_ = building_;
    floor->drawing_ = drawing_;
    floor->entities_ = entities_;
    for (EntityTable& e : floor->entities_) {
        e.flags &= ~kEntrySelected;
        e.displayList = 0;
    }
    floor->name_ = name_;
    floor->height_ = height_;
    floor->repeatCount_ = repeatCount_;
    floor->elevation_ = elevation_;
    floor->seismicGrade_ = seismicGrade_;
    (void)made.release(); // the caller owns a floor made here
    return target;
}

bool InBlockTable::IsEqual(const HandledObject* other) const {
    const InBlockTable* floor = AsFloor(other);
    if (!floor)
        return false;
    if (floor == this)
        return true;
    return drawing_ == floor->drawing_ && entities_.size() == floor->entities_.size() && name_ == floor->name_ &&
           height_ == floor->height_ && repeatCount_ == floor->repeatCount_ && elevation_ == floor->elevation_ &&
           seismicGrade_ == floor->seismicGrade_ &&
           std::equal(entities_.begin(), entities_.end(), floor->entities_.begin(),
                      [](const EntityTable& a, const EntityTable& b) { return a.handle == b.handle; });
}

void InBlockTable::Write(WriteStream* stream) const {
    stream->WriteUInt64(AddressOf(building_));
    stream->WriteUInt64(AddressOf(drawing_));
    stream->WriteUInt32(static_cast<std::uint32_t>(entities_.size()));
    for (const EntityTable& e : entities_) {
        stream->WriteUInt64(e.handle);
        stream->WriteUInt32(static_cast<std::uint32_t>(e.flags & ~kTransientFlags));
        stream->WriteUInt32(static_cast<std::uint32_t>(e.displayList));
    }
    stream->WriteWString(name_.c_str());
    stream->WriteUInt16(height_);
    stream->WriteUInt16(repeatCount_);
    stream->WriteInt32(elevation_);
    stream->WriteByte(seismicGrade_);
    stream->WriteUInt32(static_cast<std::uint32_t>(linkedFloors_.size()));
    for (std::uint64_t floor : linkedFloors_)
        stream->WriteUInt64(floor);
}

void InBlockTable::Read(ReadStream* stream) {
    // Everything is read first, so that a record that ends early changes nothing. The
    // lists grow only as far as the data goes: a count is never trusted for a reservation.
    const std::uint64_t building = stream->ReadUInt64();
    const std::uint64_t drawing = stream->ReadUInt64();
    const std::uint32_t n = stream->ReadUInt32();
    std::vector<EntityTable> entities;
    for (std::uint32_t i = 0; i < n; ++i) {
        EntityTable e;
        e.handle = stream->ReadUInt64();
        e.flags = static_cast<std::int32_t>(stream->ReadUInt32());
        e.displayList = static_cast<std::int32_t>(stream->ReadUInt32());
        entities.push_back(e);
    }
    std::wstring name;
    stream->ReadWString(name);
    const std::uint16_t height = stream->ReadUInt16();
    const std::uint16_t repeatCount = stream->ReadUInt16();
    const std::int32_t elevation = stream->ReadInt32();
    const std::uint8_t seismicGrade = stream->ReadByte();
    const std::uint32_t m = stream->ReadUInt32();
    if (m > kMaxLinkedFloors)
        throw "err";
    std::vector<std::uint64_t> linked;
    for (std::uint32_t i = 0; i < m; ++i)
        linked.push_back(stream->ReadUInt64());

    building_ = FromAddress<InFloors>(building);
    drawing_ = FromAddress<FloorDrawing>(drawing);
    entities_ = std::move(entities);
    name_ = std::move(name);
    height_ = height;
    repeatCount_ = repeatCount;
    elevation_ = elevation;
    seismicGrade_ = seismicGrade;
    linkedFloors_ = std::move(linked);
}

std::int32_t InBlockTable::EntityCount() const {
    return static_cast<std::int32_t>(entities_.size());
}

std::uint64_t InBlockTable::AppendEntity(Entity* entity) {
    if (!entity || HandlePageNumber(entity->Handle()) == 0)
        throw "err";
    InDatabase* database = OwnerDatabase();
    if (!database)
        throw "err";
    const std::uint64_t handle = entity->Handle();
    Entity* stored = AsEntity(database->Lookup(handle));
    if (!stored)
        throw "err";
    const int layer = static_cast<int>(database->CurrentLayer());
    for (Entity* e : {stored, entity}) {
        e->SetBlockId(this);
        e->SetLayer(layer);
    }
    entities_.push_back({IsBar(stored) ? kBarEntryFlags : 0, handle, 0});
    return handle;
}

std::uint64_t InBlockTable::EntityAt(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= entities_.size())
        return 0;
    return entities_[static_cast<std::size_t>(n)].handle;
}

std::uint64_t InBlockTable::BuildingId() const {
    return building_ ? building_->Handle() : 0;
}

std::int32_t InBlockTable::Count() {
    return drawing_ ? drawing_->Count() : 0;
}

CadEntity* InBlockTable::At(std::int32_t n) {
    return drawing_ ? drawing_->At(n) : nullptr;
}

Matrix44* InBlockTable::Offset(Matrix44* out) {
    *out = drawing_ ? drawing_->Offset() : Matrix44();
    return out;
}

void InBlockTable::SetEntryFlags(std::uint64_t handle, std::int32_t mask, bool set) {
    InDatabase* database = OwnerDatabase();
    for (EntityTable& e : entities_) {
        bool qualifies = e.handle == handle;
        if (handle == 0) {
            const HandledObject* o = database ? database->Lookup(e.handle) : nullptr;
            qualifies = o && !o->IsErased() && !IsBar(o);
        }
        if (!qualifies)
            continue;
        e.flags = set ? (e.flags | mask) : (e.flags & ~mask);
        if (handle != 0)
            return;
    }
}

EntityTable* InBlockTable::FindEntry(std::uint64_t handle) {
    auto it = std::find_if(entities_.begin(), entities_.end(),
                           [handle](const EntityTable& e) { return e.handle == handle; });
    return it == entities_.end() ? nullptr : &*it;
}

void InBlockTable::RelinkEntities(InDatabase& database) {
    for (EntityTable& e : entities_) {
        Entity* entity = AsEntity(database.Lookup(e.handle));
        if (!entity)
            continue;
        entity->SetBlockId(this);
        if (IsBar(entity))
            e.flags = kBarEntryFlags;
    }
}

std::ptrdiff_t InBlockTable::LastIndexOf(std::uint64_t handle) const {
    for (std::size_t i = entities_.size(); i-- > 0;) {
        if (entities_[i].handle == handle)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

void InBlockTable::BringToFront(std::uint64_t handle) {
    if (entities_.empty() || entities_.back().handle == handle)
        return;
    const std::ptrdiff_t i = LastIndexOf(handle);
    if (i >= 0)
        std::rotate(entities_.begin() + i, entities_.begin() + i + 1, entities_.end());
}

void InBlockTable::SendToBack(std::uint64_t handle) {
    if (entities_.empty() || entities_.front().handle == handle)
        return;
    const std::ptrdiff_t i = LastIndexOf(handle);
    if (i >= 0)
        std::rotate(entities_.begin(), entities_.begin() + i, entities_.begin() + i + 1);
}

std::int32_t InBlockTable::Elevation() const {
    Database* database = HostDatabase();
    if (!database || !building_ || building_->Floors().empty())
        return 0;
    const InBlockTable* first = AsFloor(database->GetObject(building_->Floors().front()));
    // Summed wide: 255 floors of 65 535 mm repeated 65 535 times do not fit in 32 bits.
    std::int64_t sum = first ? first->elevation_ : 0;
    for (std::uint64_t floor : building_->Floors()) {
        if (floor == Handle()) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(
                sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        }
        if (const InBlockTable* f = AsFloor(database->GetObject(floor)))
            sum += static_cast<std::int64_t>(f->height_) * (f->repeatCount_ == 0 ? 1 : f->repeatCount_);
    }
    return 0;
}

void InBlockTable::CollectClasses(ClassFilterMap& map, bool any) const {
    InDatabase* database = OwnerDatabase();
    if (!database)
        return;
    for (const EntityTable& e : entities_) {
        const HandledObject* o = database->Lookup(e.handle);
        if (!o || o->IsErased() || IsBar(o) || !IsEntityObject(o))
            continue;
        if (!static_cast<const Entity*>(o)->DisplayName())
            continue;
        const bool visible = (e.flags & kEntryHidden) == 0;
        auto [it, inserted] = map.try_emplace(o->ClassName(), ClassFilterEntry{e.handle, visible});
        if (inserted)
            continue;
        if (any && visible)
            it->second.visible = true;
        else if (!any && !visible)
            it->second.visible = false;
    }
}

void InBlockTable::WriteRecord(WriteStream* stream, std::int32_t runningElevation) const {
    stream->WriteInt64(static_cast<std::int64_t>(Handle()));
    stream->WriteWString(name_.c_str());
    stream->WriteInt16(static_cast<std::int16_t>(height_));
    stream->WriteInt16(static_cast<std::int16_t>(repeatCount_));
    stream->WriteInt32(runningElevation);
    stream->WriteByte(seismicGrade_);
    stream->Write(concreteGrades_.data(), static_cast<int>(concreteGrades_.size()));
    const std::size_t n = std::min(linkedFloors_.size(), kMaxLinkedFloors);
    stream->WriteByte(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
        stream->WriteInt64(static_cast<std::int64_t>(linkedFloors_[i]));
}

void InBlockTable::ReadRecord(ReadStream* stream, std::int32_t fileVersion) {
    std::wstring name;
    stream->ReadWString(name);
    const auto height = static_cast<std::uint16_t>(stream->ReadInt16());
    const auto repeatCount = static_cast<std::uint16_t>(stream->ReadInt16());
    const std::int32_t elevation = stream->ReadInt32();
    const std::uint8_t seismicGrade = stream->ReadByte();
    std::array<std::uint8_t, kConcreteGradeCount> grades{};
    if (stream->Read(grades.data(), static_cast<int>(grades.size())) != static_cast<int>(grades.size()))
        throw "err";
    std::vector<std::uint64_t> linked;
    if (fileVersion >= kLinkedFloorsVersion) {
        const std::uint8_t n = stream->ReadByte();
        for (std::uint8_t i = 0; i < n; ++i)
            linked.push_back(static_cast<std::uint64_t>(stream->ReadInt64()));
    }
    name_ = std::move(name);
    height_ = height;
    repeatCount_ = repeatCount;
    elevation_ = elevation;
    seismicGrade_ = seismicGrade;
    concreteGrades_ = grades;
    if (fileVersion >= kLinkedFloorsVersion)
        linkedFloors_ = std::move(linked);
}

void InBlockTable::SetConcreteGrade(std::size_t index, std::uint8_t grade) {
    if (index < kConcreteGradeCount)
        concreteGrades_[index] = grade;
}

bool InBlockTable::AddLinkedFloor(std::uint64_t floor) {
    if (linkedFloors_.size() >= kMaxLinkedFloors)
        return false;
    linkedFloors_.push_back(floor);
    return true;
}

} // namespace sys
