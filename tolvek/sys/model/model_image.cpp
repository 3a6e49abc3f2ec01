// The model file ("<project>.raro" in the project's folder "楼层"): its byte image, written
// from a database and read back into a new one.
//
// Index: layout - shared pieces (markers, view record, lengths) - design settings -
// floors and buildings - class table and object records - writing - reading.
//
// All numbers little-endian. "counted UTF-8" is a var-uint byte count and the bytes.
//
// Header and document values:
//
//   offset  bytes  field
//   0       6      magic "RARO" and two ASCII digits, the format version; written "RARO06".
//                  "MDIN" in place of "RARO" is read the same. A version above 6 is read
//                  as version 6.
//   6       8      int64 time of writing, seconds since 1970-01-01 UTC; not read
//   14      176    view record: the 4x4 view matrix (16 doubles, m[0][0], m[0][1], ...),
//                  scale, far depth, near depth (doubles), centre x, y, z (doubles); the
//                  plan rotation is not stored
//   190     1      seismic grade                                   (design settings)
//   191     7      concrete grades, one per member family
//   198     7      covers
//   205     1      length rounding
//   206     1      count rounding
//   207     2      weld lengths
//   209     6      joint length adjustments
//   215     1      7, the number of floats that follow; not read
//   216     28     7 bend adjustments, float32
//   244     2      version >= 2: default stock length, uint16 (else 9000)
//           var    version >= 2: var-uint n, n x {bar specification 2 bytes (grade,
//                  diameter), length uint16}
//           8      version >= 3: default joint kinds, uint64 (else 0)
//           var    version >= 3: var-uint n, n x {bar specification 2 bytes, kinds uint64}
//           var    version >= 4: var-uint n, n x int32 custom anchorage record: steel
//                  letter bits 0-7, concrete grade / 5 bits 8-11, seismic grade bits
//                  12-15, factor up to 25 mm bits 16-23, factor above 25 mm bits 24-31
//
// Buildings block:
//
//   4      int32 L, the byte length of what follows
//   L      the default building's floor list; version >= 5 then: the default building's
//          name (counted UTF-8), int32 count of added buildings, per added building: int64
//          handle, name (counted UTF-8), offset x and y (doubles), angle (float32), view
//          record (176 bytes as above), floor list
//
//   Floor list: uint8 floor count, then per floor: the floor's model record (int64
//   handle, then the fields of sys::InBlockTable::WriteRecord, version-dependent), int32
//   m, m x int64 entity handles in list order (existing, not erased objects only).
//   The reader stays inside the L bytes and goes on after them, so fields that a newer
//   version appends to the block are passed over.
//
// Class table:
//
//   16     first section marker (kFirstMarker)
//   4      int32: 4 + the byte length of the entries
//   4      int32 K, the number of entries
//   var    K entries: uint16 class index (1, 2, ... in the order the writer met the
//          classes), counted 8-bit text "MODULE:Class" or "Class" (at most 255 bytes)
//
// Object records:
//
//   16     second section marker: the first with its first byte increased by one
//   4      int32 N, the number of records
//   var    N x {int32 R, R bytes: int64 handle, uint16 class index, the object's own
//          record (its slot 6 Write)}
//
//   Nothing follows the last record.
//
// The length R is what bounds a record: the object's own record carries no length or end
// mark of its own, and the reader of a class reads it field by field. A record is read as the
// class its index names only when that class's read ends exactly at the record's end; a read
// that fails (it ran past the end, or the class refused a value) or ends early is no record of
// that class: a changed class index gives another class's bytes, a changed length a record
// cut or run into the next, and a newer form of a record has fields this program does not
// know. Such a record is kept as it was, as a record of a class no module knows is.
//
// A record whose class text matches no registered class (its module is not loaded, or the
// module does not know the class), or that does not read to exactly its end, is kept as it
// was: a sys::ZrUnreadObject under the record's handle, on the floor that lists it, holding
// the class text and the bytes after the class index; the bars of a member so kept are kept
// so with it. The writer meets it in its place on the floor and writes it back under that
// class text (one entry per text, shared with a registered class of the same text) with those
// bytes; the read lists the classes so kept, and the user is told of them once.
//
// Failed records, counted by what went wrong, so that the user is told once and the file is
// kept aside before a save writes over it: a record whose handle the database refuses; a
// record whose class index the class table does not hold; an object that no floor lists (an
// entity left without a floor, an object that is no entity: the writer stores only what the
// floors list); a bar whose owner is not among the objects read, or is listed on no floor
// (the writer stores a bar only with its member), and the bars it owns. None of them is in
// the database read. Anything else that does not fit the layout (cut short, counts beyond the
// data, a marker that differs, a floor or building under a handle the database cannot take,
// an entity list that names a floor, a building or an object that is no entity, bytes after
// the last record) makes the whole read fail.
#include "tolvek/sys/model/model_image.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>

#include "tolvek/sys/classes/class_table.h"
#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/handle_pages.h"
#include "tolvek/sys/db/handle_set.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/db/in_layer_table.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/model/class_kinds.h"
#include "tolvek/sys/model/entity_list_linker.h"
#include "tolvek/sys/model/zr_unread_object.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_arrival.h"
#include "tolvek/sys/stream/file_departure.h"
#include "tolvek/sys/stream/file_stream.h"

namespace sys {

// ---------------------------------------------------------------------------------------
// Shared pieces

namespace {

constexpr char kMagicText[] = "RARO";
constexpr char kOldMagicText[] = "MDIN";
constexpr std::uint32_t kMagicLength = 6;
constexpr std::uint32_t kMarkerLength = 16;
constexpr std::uint8_t kFirstMarker[kMarkerLength] = {0x51, 0x33, 0x44, 0x2D, 0x43, 0x4C, 0x41, 0x53,
                                                      0x53, 0x45, 0x53, 0x00, 0x8E, 0x61, 0x07, 0xD2};
constexpr std::uint32_t kBlockCapacity = 2560;
constexpr int kBendCount = DesignSettings::kBendAdjustmentCount;
constexpr std::size_t kMaxFloors = InFloors::kMaxFloors;
// How many entries ahead a walk over a floor's entity list, or over the records, asks for the
// objects it will look at (sys::InDatabase::Prefetch); a floor list's walk asks for the slot of
// the handle twice as far ahead, so that the object's address is in when it is asked for.
constexpr std::size_t kLookAhead = 16;

// Smallest sizes of repeated items, for checking counts against the bytes that remain.
constexpr std::uint32_t kStockRowBytes = 4;
constexpr std::uint32_t kJointRowBytes = 10;
constexpr std::uint32_t kAnchorageBytes = 4;
constexpr std::uint32_t kHandleBytes = 8;
// handle, empty name, offsets, angle, view record, empty floor list
constexpr std::uint32_t kMinBuildingBytes = 8 + 1 + 16 + 4 + 176 + 1;
// the length word of a record
constexpr std::uint32_t kRecordLengthBytes = 4;
// handle and class index
constexpr std::uint32_t kRecordHeadBytes = 10;
// How many records ahead of the one stored the model read asks for the handle table's slot.
constexpr std::uint32_t kSlotLookAhead = 16;

// A whole read fails with this, and what was wrong (damaged_file.h); caught at the end of
// ReadModelImage.
struct Damaged {
    const wchar_t* reason = kDamageUnknownRecord;
};

// The most bytes that the view record and the fixed head of the design settings, with the
// var-uint count after it, take.
constexpr std::uint32_t kViewAndSettingsHeadBytes = 176 + 56 + 5;
// The most bytes of a var-uint.
constexpr std::uint32_t kVarUIntBytes = 5;
// The most bytes of a class-table entry: its index, the var-uint count and the longest text.
constexpr std::uint32_t kClassEntryBytes = 2 + kVarUIntBytes + 255;

// The bytes of the image that may be read so far: all of them, or, for an image still
// coming in from its file, those its arrival has in. Every field is asked for before it is
// read from the image itself; the views of the buildings block and of the records are
// asked for whole before they are made, and are read freely.
class ArrivedBytes {
public:
    ArrivedBytes(const MemoryStream& image, const FileArrival* arrival)
        : start_(image.Data()), arrival_(arrival) {}
    // Returns once the next n bytes of s (the image's own view), or all that s holds when
    // fewer, are in; throws "err" when the file ended before them.
    void Need(const MemoryStream& s, std::uint64_t n) const {
        if (!arrival_ || !s.Data()) return;
        const std::uint64_t end = static_cast<std::uint64_t>(s.Data() - start_) + s.Tell() +
                                  std::min<std::uint64_t>(n, s.Size() - s.Tell());
        // Asked for every record: the arrival is asked only when the bytes it had are used up.
        if (end <= known_) return;
        if (end > UINT32_MAX || !arrival_->Await(static_cast<std::uint32_t>(end))) throw "err";
        known_ = arrival_->Arrived();
    }
    // Whether the first n bytes of s's image are known to be in, without waiting for them.
    bool Known(const MemoryStream& s, std::uint64_t n) const {
        return !arrival_ || !s.Data() || static_cast<std::uint64_t>(s.Data() - start_) + n <= known_;
    }

private:
    const std::uint8_t* start_;
    const FileArrival* arrival_;
    mutable std::uint64_t known_ = 0; // the bytes known to be in
};

std::uint32_t Remaining(const MemoryStream& s) {
    return s.Size() - s.Tell();
}

// A count read from the data, refused when its items cannot fit in what remains.
std::uint32_t CheckedCount(std::int64_t count, const MemoryStream& s, std::uint32_t itemBytes) {
    if (count < 0 || static_cast<std::uint64_t>(count) > Remaining(s) / itemBytes) throw Damaged{kDamageCountPastEnd};
    return static_cast<std::uint32_t>(count);
}

// The int32 that stands before a block of n bytes.
std::int32_t LengthWord(std::uint32_t n) {
    if (n > static_cast<std::uint32_t>(INT32_MAX)) throw "err";
    return static_cast<std::int32_t>(n);
}

void WriteView(WriteStream& s, const ViewState& v) {
    for (const auto& row : v.matrix.m)
        for (double e : row)
            s.WriteDouble(e);
    s.WriteDouble(v.scale);
    s.WriteDouble(v.farDepth);
    s.WriteDouble(v.nearDepth);
    s.WritePoint3d(v.centre);
}

// Fills the stored fields; the plan rotation of v stays.
void ReadView(ReadStream& s, ViewState& v) {
    for (auto& row : v.matrix.m)
        for (double& e : row)
            e = s.ReadDouble();
    v.scale = s.ReadDouble();
    v.farDepth = s.ReadDouble();
    v.nearDepth = s.ReadDouble();
    v.centre = s.ReadPoint3d();
}

void CopyStoredView(const ViewState& from, ViewState& to) {
    const double planRotation = to.planRotation;
    to = from;
    to.planRotation = planRotation;
}

void ReadExact(ReadStream& s, void* out, std::uint32_t n) {
    if (s.Read(out, static_cast<int>(n)) != static_cast<int>(n)) throw "err";
}

void ReadMarker(ReadStream& s, const std::uint8_t (&expected)[kMarkerLength]) {
    std::uint8_t marker[kMarkerLength];
    ReadExact(s, marker, kMarkerLength);
    if (std::memcmp(marker, expected, kMarkerLength) != 0) throw Damaged{};
}

struct Markers {
    std::uint8_t first[kMarkerLength];
    std::uint8_t second[kMarkerLength];
    Markers() {
        std::memcpy(first, kFirstMarker, kMarkerLength);
        std::memcpy(second, kFirstMarker, kMarkerLength);
        second[0] = static_cast<std::uint8_t>(second[0] + 1);
    }
};

const Markers& SectionMarkers() {
    static const Markers markers;
    return markers;
}

// The format version of a magic, or -1 when it is none.
int MagicVersion(const std::uint8_t* magic) {
    const bool letters = std::memcmp(magic, kMagicText, 4) == 0 || std::memcmp(magic, kOldMagicText, 4) == 0;
    const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
    if (!letters || !digit(magic[4]) || !digit(magic[5])) return -1;
    return (magic[4] - '0') * 10 + (magic[5] - '0');
}

// ---------------------------------------------------------------------------------------
// Design settings

void WriteGrade(WriteStream& s, const GradeDiameter& spec) {
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
}

GradeDiameter ReadGrade(ReadStream& s) {
    GradeDiameter spec;
    spec.grade = s.ReadByte();
    spec.diameter = s.ReadByte();
    return spec;
}

// The record packs the concrete grade as grade / 5 and the seismic grade into 4 bits each;
// what does not fit is cut to those bits, as the format has always done.
std::int32_t PackAnchorage(const CustomAnchorage& a) {
    const std::uint32_t word = a.steelLetter | (static_cast<std::uint32_t>(a.concreteGrade / 5 & 0xF) << 8) |
                               (static_cast<std::uint32_t>(a.seismicGrade & 0xF) << 12) |
                               (static_cast<std::uint32_t>(a.factorSmall) << 16) |
                               (static_cast<std::uint32_t>(a.factorLarge) << 24);
    return static_cast<std::int32_t>(word);
}

CustomAnchorage UnpackAnchorage(std::int32_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    CustomAnchorage a;
    a.steelLetter = static_cast<std::uint8_t>(word & 0xFF);
    a.concreteGrade = static_cast<std::uint8_t>(((word >> 8) & 0xF) * 5);
    a.seismicGrade = static_cast<std::uint8_t>((word >> 12) & 0xF);
    a.factorSmall = static_cast<std::uint8_t>((word >> 16) & 0xFF);
    a.factorLarge = static_cast<std::uint8_t>((word >> 24) & 0xFF);
    return a;
}

template <typename Array> void WriteBytesOf(WriteStream& s, const Array& a) {
    for (auto b : a)
        s.WriteByte(b);
}

template <typename Array> void ReadBytesOf(ReadStream& s, Array& a) {
    for (auto& b : a)
        b = s.ReadByte();
}

void WriteSettings(WriteStream& s, const DesignSettings& d, const CustomAnchorageTable& anchorages) {
    s.WriteByte(d.seismicGrade);
    WriteBytesOf(s, d.concreteGrades);
    WriteBytesOf(s, d.covers);
    s.WriteByte(d.lengthRounding);
    s.WriteByte(d.countRounding);
    WriteBytesOf(s, d.weldLengths);
    WriteBytesOf(s, d.jointAdjustments);
    s.WriteByte(kBendCount);
    for (float f : d.bendAdjustments)
        s.WriteFloat(f);
    s.WriteUInt16(d.defaultStockLength);
    s.WriteVarUInt(static_cast<std::uint32_t>(d.stockLengths.size()));
    for (const StockLengthRow& row : d.stockLengths) {
        WriteGrade(s, row.spec);
        s.WriteUInt16(row.length);
    }
    s.WriteUInt64(d.defaultJointKinds);
    s.WriteVarUInt(static_cast<std::uint32_t>(d.jointKinds.size()));
    for (const JointKindRow& row : d.jointKinds) {
        WriteGrade(s, row.spec);
        s.WriteUInt64(row.kinds);
    }
    s.WriteVarUInt(static_cast<std::uint32_t>(anchorages.size()));
    for (const CustomAnchorage& a : anchorages)
        s.WriteInt32(PackAnchorage(a));
}

void ReadSettings(FileStream& s, int version, DesignSettings& d, CustomAnchorageTable& anchorages,
                  const ArrivedBytes& bytes) {
    d.stockLengths.clear();
    d.jointKinds.clear();
    anchorages.clear();
    d.seismicGrade = s.ReadByte();
    ReadBytesOf(s, d.concreteGrades);
    ReadBytesOf(s, d.covers);
    d.lengthRounding = s.ReadByte();
    d.countRounding = s.ReadByte();
    ReadBytesOf(s, d.weldLengths);
    ReadBytesOf(s, d.jointAdjustments);
    s.ReadByte(); // the number of floats, always 7
    for (float& f : d.bendAdjustments)
        f = s.ReadFloat();
    d.defaultStockLength = 9000;
    if (version >= 2) {
        d.defaultStockLength = s.ReadUInt16();
        const std::uint32_t n = CheckedCount(s.ReadVarUInt(), s, kStockRowBytes);
        bytes.Need(s, std::uint64_t{n} * kStockRowBytes + 8 + kVarUIntBytes);
        d.stockLengths.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            StockLengthRow row;
            row.spec = ReadGrade(s);
            row.length = s.ReadUInt16();
            d.stockLengths.push_back(row);
        }
    }
    d.defaultJointKinds = 0;
    if (version >= 3) {
        d.defaultJointKinds = s.ReadUInt64();
        const std::uint32_t n = CheckedCount(s.ReadVarUInt(), s, kJointRowBytes);
        bytes.Need(s, std::uint64_t{n} * kJointRowBytes + kVarUIntBytes);
        d.jointKinds.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            JointKindRow row;
            row.spec = ReadGrade(s);
            row.kinds = s.ReadUInt64();
            d.jointKinds.push_back(row);
        }
    }
    if (version >= 4) {
        const std::uint32_t n = CheckedCount(s.ReadVarUInt(), s, kAnchorageBytes);
        bytes.Need(s, std::uint64_t{n} * kAnchorageBytes);
        anchorages.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            anchorages.push_back(UnpackAnchorage(s.ReadInt32()));
    }
}

// ---------------------------------------------------------------------------------------
// Floors and buildings (reading helpers)

InBlockTable* FloorOf(InDatabase& database, std::uint64_t handle) {
    HandledObject* o = database.GetObject(handle);
    return o && o->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<InBlockTable*>(o) : nullptr;
}

// An added building takes its place and its floors once every object of the file is
// stored; its handle was claimed when it was read.
void AttachBuilding(const ModelBuilding& b) {
    InFloors* building = b.building;
    building->SetOffset(b.offsetX, b.offsetY);
    building->SetAngle(b.angle);
    CopyStoredView(b.view, building->View());
    for (InBlockTable* floor : b.floors)
        building->InsertFloor(floor, -1);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Writing

bool IsModelObjectStored(const HandledObject* object, InDatabase& database) {
    if (!object || object->IsErased()) return false;
    if (IsBar(object)) {
        // The kind test holds by class name, also for the bar classes of the plug-ins,
        // whose bar part has this layout.
        const std::uint64_t owner = static_cast<const ZrRebar*>(object)->OwnerId();
        if (!database.GetObject(owner)) return false;
    }
    return true;
}

namespace {

using ListedObjects = std::vector<ListedObject>;

// Lists the objects to store as their entity entries are offered, in the order the class
// table numbers them: a stored object (IsModelObjectStored) of a class in the class module
// map, or an object kept from a read, at its first listing only (listed keeps the handles met).
class ObjectLister {
public:
    ObjectLister(InDatabase& database, ClassTableWriter& classes, WriteStream& table, ListedObjects& objects,
                 HandleSet& listed, const ModelMessages& messages)
        : database_(database), classes_(classes), table_(table), objects_(objects), listed_(listed),
          messages_(messages) {}

    // The object stored under handle (null for none).
    void Offer(std::uint64_t handle, HandledObject* object) {
        if (!object || object->IsErased() || listed_.Contains(handle)) return;
        const ClassDescriptor* descriptor = object->GetClassDesc();
        SeenClass* seen = descriptor ? &seen_[SeenSlot(descriptor)] : nullptr;
        if (seen && seen->descriptor != descriptor) *seen = SeenClass{descriptor, IsBar(object)};
        const bool isBar = seen ? seen->isBar : IsBar(object);
        if (isBar && !database_.GetObject(static_cast<const ZrRebar*>(object)->OwnerId())) return;
        std::uint16_t index = 0;
        bool kept = false;
        try {
            // The class table numbers a class when its first object is listed, so the index is
            // asked for here, after the bar's test, and kept for the class's next objects.
            if (seen && seen->indexed) {
                index = seen->index;
            } else {
                index = classes_.IndexOf(descriptor, table_);
                if (seen) {
                    seen->index = index;
                    seen->indexed = true;
                }
            }
            // A class of no module is never stored, but for an object kept from a read, which
            // goes back under the class text it was read with.
            if (index == 0 && IsUnreadObject(object)) {
                index = classes_.IndexOfText(static_cast<const ZrUnreadObject*>(object)->ClassText(), table_);
                kept = true;
            }
        } catch (...) {
            // A class the table cannot name (its text too long): its objects cannot be read
            // back, so they are reported like an object that failed to write.
            messages_.Show(ObjectWriteErrorText(object->ClassName()), kSaveCaption, ModelMessageKind::kNotice);
            return;
        }
        if (index == 0) return;
        listed_.Insert(handle);
        objects_.push_back(ListedObject{index, kept, object});
    }

    // Every entry of a floor's entity list.
    void OfferFloor(const InBlockTable& floor) {
        const std::vector<EntityTable>& entries = floor.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + kLookAhead < entries.size()) database_.Prefetch(entries[i + kLookAhead].handle);
            Offer(entries[i].handle, database_.Lookup(entries[i].handle));
        }
    }

private:
    InDatabase& database_;
    ClassTableWriter& classes_;
    WriteStream& table_;
    ListedObjects& objects_;
    HandleSet& listed_;
    const ModelMessages& messages_;

    // What the lister asks of a class (whether it is a bar class, its index in the table),
    // asked once for each class met: a floor lists its lines, texts and moulds interleaved,
    // so a class's objects seldom come in runs. A class that finds its slot taken by another
    // is asked again.
    struct SeenClass {
        const ClassDescriptor* descriptor = nullptr;
        bool isBar = false;
        bool indexed = false;
        std::uint16_t index = 0;
    };
    static constexpr std::size_t kSeenClasses = 16;
    static std::size_t SeenSlot(const ClassDescriptor* descriptor) {
        return reinterpret_cast<std::uintptr_t>(descriptor) / alignof(ClassDescriptor) % kSeenClasses;
    }
    std::array<SeenClass, kSeenClasses> seen_{};
};

// WriteBuildingFloors, offering each entity it writes to lister (when there is one), then
// the entities of the floors that the list has no room for: the objects of the building are
// met in one walk over its floors.
void WriteFloorList(InFloors& building, FileStream& stream, ObjectLister* lister) {
    InDatabase* database = building.Database();
    std::vector<InBlockTable*> floors;
    if (database) {
        for (std::uint64_t handle : building.Floors()) {
            if (InBlockTable* floor = FloorOf(*database, handle)) floors.push_back(floor);
        }
    }
    // The count is one byte: a building never holds more floors than it can store.
    const std::size_t written = std::min(floors.size(), kMaxFloors);
    stream.WriteByte(static_cast<int>(written));
    std::int64_t elevation = floors.empty() ? 0 : floors.front()->ElevationField();
    for (std::size_t f = 0; f < written; ++f) {
        InBlockTable* floor = floors[f];
        floor->WriteRecord(&stream, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                        elevation, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max())));
        elevation +=
            static_cast<std::int64_t>(floor->Height()) * std::max<std::uint16_t>(floor->RepeatCount(), 1);
        // The handles go out as they are met and their count is filled in after them, so
        // that each entity is looked at once. They go through the memory stream's inline
        // codecs, not through the file stream's slots, which are called out of line.
        MemoryStream& handles = stream;
        const std::uint32_t countAt = handles.Tell();
        handles.WriteInt32(0);
        std::uint32_t count = 0;
        const std::vector<EntityTable>& entries = floor->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + 2 * kLookAhead < entries.size()) database->PrefetchSlot(entries[i + 2 * kLookAhead].handle);
            if (i + kLookAhead < entries.size()) database->Prefetch(entries[i + kLookAhead].handle);
            const std::uint64_t handle = entries[i].handle;
            // What the database's GetObject answers, without the call through its table.
            HandledObject* object = database->Lookup(handle);
            if (!object || object->IsErased()) continue;
            handles.WriteInt64(static_cast<std::int64_t>(handle));
            ++count;
            if (lister) lister->Offer(handle, object);
        }
        const std::uint32_t end = handles.Tell();
        handles.Seek(countAt);
        handles.WriteInt32(LengthWord(count));
        handles.Seek(end);
    }
    if (lister) {
        for (std::size_t f = written; f < floors.size(); ++f)
            lister->OfferFloor(*floors[f]);
    }
}

// The buildings block: its length word, then what WriteBuildingFloors and the added
// buildings' records write, straight into out (the word is filled in afterwards). The
// objects of every building are offered to lister on the way.
void WriteBuildingsBlock(FileStream& out, InDatabase& database, ObjectLister& lister) {
    const std::uint32_t lengthAt = out.Tell();
    out.WriteInt32(0);
    WriteFloorList(database.DefaultBuilding(), out, &lister);
    out.WriteWString(database.DefaultBuilding().Name());
    out.WriteInt32(LengthWord(static_cast<std::uint32_t>(database.AddedBuildings().size())));
    for (InFloors* b : database.AddedBuildings()) {
        out.WriteInt64(static_cast<std::int64_t>(b->Handle()));
        out.WriteWString(b->Name());
        out.WriteDouble(b->OffsetX());
        out.WriteDouble(b->OffsetY());
        out.WriteFloat(b->Angle());
        WriteView(out, b->View());
        WriteFloorList(*b, out, &lister);
    }
    const std::uint32_t end = out.Tell();
    out.Seek(lengthAt);
    out.WriteInt32(LengthWord(end - lengthAt - 4));
    out.Seek(end);
}

// One object record: its length word, handle, class index and the object's own record (for
// an object kept from a read, the bytes it was read with), written straight into out. An
// object that fails to write leaves nothing behind and is reported; false then.
bool WriteObjectRecord(FileStream& out, const ListedObject& listed, const ModelMessages& messages) {
    HandledObject& object = *listed.object;
    const std::uint32_t lengthAt = out.Tell();
    // The record's head with the memory stream's inline codecs, not through the file stream's
    // slots, which are called out of line.
    MemoryStream& head = out;
    try {
        head.WriteInt32(0);
        head.WriteInt64(static_cast<std::int64_t>(object.Handle()));
        head.WriteInt16(listed.index);
        if (listed.kept) {
            const std::vector<std::uint8_t>& bytes = static_cast<const ZrUnreadObject&>(object).Record();
            if (!bytes.empty()) out.Write(bytes.data(), static_cast<int>(bytes.size()));
        } else {
            object.Write(&out);
        }
    } catch (...) {
        out.Truncate(lengthAt);
        const char* name =
            listed.kept ? static_cast<const ZrUnreadObject&>(object).ClassText().c_str() : object.ClassName();
        messages.Show(ObjectWriteErrorText(name), kSaveCaption, ModelMessageKind::kNotice);
        return false;
    }
    const std::uint32_t end = head.Tell();
    head.Seek(lengthAt);
    head.WriteInt32(LengthWord(end - lengthAt - 4));
    head.Seek(end);
    return true;
}

// The entries of every floor list of every building: the most objects a save can list.
std::size_t ListedEntries(InDatabase& database) {
    std::size_t n = 0;
    const auto count = [&](InFloors& building) {
        for (std::uint64_t floorHandle : building.Floors()) {
            if (InBlockTable* floor = FloorOf(database, floorHandle)) n += floor->Entries().size();
        }
    };
    count(database.DefaultBuilding());
    for (InFloors* b : database.AddedBuildings())
        count(*b);
    return n;
}

} // namespace

void WriteBuildingFloors(InFloors& building, FileStream& stream) {
    WriteFloorList(building, stream, nullptr);
}

void WriteModelClassTable(InFloors& building, InDatabase& database, ClassTableWriter& classes,
                          ListedObjects& objects, WriteStream& table, HandleSet& listed,
                          const ModelMessages& messages) {
    ObjectLister lister(database, classes, table, objects, listed, messages);
    for (std::uint64_t floorHandle : building.Floors()) {
        if (InBlockTable* floor = FloorOf(database, floorHandle)) lister.OfferFloor(*floor);
    }
}

void WriteModelImage(FileStream& out, InDatabase& database, const ViewState& view,
                     const DesignSettings& settings, const CustomAnchorageTable& anchorages,
                     std::int64_t time, const ModelMessages& messages, FileDeparture* departure) {
    out.Write(kMagicText, 4);
    out.WriteByte('0' + kModelVersion / 10);
    out.WriteByte('0' + kModelVersion % 10);
    out.WriteInt64(time);
    WriteView(out, view);
    WriteSettings(out, settings, anchorages);

    // The buildings block lists the objects to store as it writes their handles (what
    // WriteModelClassTable would list, building after building), numbering their classes.
    // The list has room for every entry at once: growing it as it fills would copy it again
    // and again into memory the system has yet to hand out.
    ClassTableWriter classes;
    FileStream table(kBlockCapacity);
    ListedObjects objects;
    objects.reserve(ListedEntries(database));
    HandleSet listed;
    ObjectLister lister(database, classes, table, objects, listed, messages);
    WriteBuildingsBlock(out, database, lister);

    const Markers& markers = SectionMarkers();
    out.Write(markers.first, kMarkerLength);
    out.WriteInt32(LengthWord(table.Size() + 4));
    out.WriteInt32(classes.Count());
    out.Append(table);

    out.Write(markers.second, kMarkerLength);
    const std::uint32_t countAt = out.Tell();
    out.WriteInt32(LengthWord(static_cast<std::uint32_t>(objects.size())));
    std::int32_t written = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The objects lie scattered in memory: each one's first lines are asked for well ahead
        // of its record, as many as the database's Prefetch asks for.
        if (i + kLookAhead < objects.size()) {
            const auto at = reinterpret_cast<std::uintptr_t>(objects[i + kLookAhead].object);
            for (std::uintptr_t line = 0; line < HandlePages::kPrefetchLines; ++line)
                __builtin_prefetch(reinterpret_cast<const void*>(at + line * HandlePages::kCacheLine));
        }
        if (WriteObjectRecord(out, objects[i], messages)) ++written;
        // Everything before the next record stays as it is, but for the count.
        if (departure) departure->Offer(out, out.Tell());
    }
    if (static_cast<std::size_t>(written) != objects.size()) {
        const std::uint32_t end = out.Tell();
        out.Seek(countAt);
        out.WriteInt32(written);
        out.Seek(end);
        if (departure) departure->Changed(countAt);
    }
}

// ---------------------------------------------------------------------------------------
// Reading

void ReadBuildingFloors(InDatabase& database, FileStream& stream, int version,
                        std::vector<InBlockTable*>& floors, std::vector<InBlockTable*>& read,
                        ProgressCadence& progress) {
    const std::uint8_t count = stream.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        const std::uint64_t handle = stream.ReadUInt64();
        auto floor = std::make_unique<InBlockTable>();
        floor->ReadRecord(&stream, version);
        const std::int32_t m = stream.ReadInt32();
        if (m < 0 || static_cast<std::uint32_t>(m) > Remaining(stream) / kHandleBytes) throw "err";
        auto& entries = floor->Entries();
        entries.reserve(static_cast<std::size_t>(m));
        // The m handles are in the view (checked above): taken from its bytes as they lie,
        // and the position moved past them once, not checked and moved for every entry.
        MemoryStream& handles = stream;
        const std::uint8_t* const first = handles.Data() + handles.Tell();
        for (std::int32_t k = 0; k < m; ++k) {
            std::uint64_t entry;
            std::memcpy(&entry, first + std::size_t{kHandleBytes} * static_cast<std::size_t>(k), sizeof entry);
            entries.push_back(EntityTable{0, entry, 0});
        }
        handles.Seek(handles.Tell() + kHandleBytes * static_cast<std::uint32_t>(m));
        InBlockTable* stored = floor.get();
        if (!database.PutObject(handle, std::move(floor))) throw "err";
        floors.push_back(stored);
        read.push_back(stored);
        progress.Step();
    }
}

namespace {

void ReadAddedBuildings(InDatabase& database, FileStream& block, int version,
                        std::vector<ModelBuilding>& buildings, std::vector<InBlockTable*>& read,
                        ProgressCadence& progress) {
    std::wstring name;
    block.ReadWString(name);
    database.DefaultBuilding().SetName(name.c_str());
    const std::uint32_t count = CheckedCount(block.ReadInt32(), block, kMinBuildingBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        ModelBuilding b;
        b.handle = block.ReadUInt64();
        const std::uint32_t page = HandlePageNumber(b.handle);
        if (page == 0 || page > kHandlePageCount || b.handle == kDefaultBuildingHandle) throw Damaged{};
        block.ReadWString(b.name);
        // Claimed now, so that no object of the file can take the building's slot.
        b.building = database.PutBuilding(b.handle, b.name.c_str());
        if (!b.building) throw Damaged{};
        b.offsetX = block.ReadDouble();
        b.offsetY = block.ReadDouble();
        b.angle = block.ReadFloat();
        ReadView(block, b.view);
        ReadBuildingFloors(database, block, version, b.floors, read, progress);
        buildings.push_back(std::move(b));
    }
}

// A class of the class table as the records use it: found in a plain array by index, as a
// tree search per record shows in the load; indexes are 16-bit, so a hostile table makes at
// most 65 536 entries. The name and kinds (ClassKinds) are those of the class, the same for
// every object of it, so they are asked of its first object only and not again per record.
struct IndexedClass {
    const ClassDescriptor* descriptor = nullptr;
    bool met = false; // an object of the class was made
    const char* name = nullptr;
    std::uint8_t kinds = 0;
    const std::string* text = nullptr; // the entry's class text; null: the table has no entry
};

std::vector<IndexedClass> ClassesByIndex(const ClassIndexTable& classes, const ClassTextTable& texts) {
    std::vector<IndexedClass> byIndex;
    if (!classes.empty()) byIndex.resize(std::size_t{classes.rbegin()->first} + 1);
    for (const auto& [index, descriptor] : classes)
        byIndex[index].descriptor = descriptor;
    for (const auto& [index, text] : texts)
        byIndex[index].text = &text;
    return byIndex;
}

// A bar read whole, with what its record held: should its member be kept as it was, the bar
// is kept so too. The bytes are the image's, which the read holds to its end.
struct ReadBar {
    std::uint64_t handle = 0;
    const std::string* text = nullptr;
    const std::uint8_t* body = nullptr;
    std::uint32_t size = 0;
};

// An object of the record's class read from the record (positioned after its class index),
// or null when it is no record of that class: the class cannot make one, or the object's read
// fails or ends anywhere but at the record's end. A changed class index, length or handle
// gives bytes that another class would read as garbage; one that reads to exactly the end is
// that class's record, within what the file can tell.
std::unique_ptr<HandledObject> ReadWhole(IndexedClass& indexed, FileStream& record, std::uint64_t handle,
                                         ClassKinds& kinds) {
    std::unique_ptr<HandledObject> object(indexed.descriptor->factory());
    if (!object) [[unlikely]]
        return nullptr;
    if (!indexed.met) {
        indexed.met = true;
        indexed.name = object->ClassName();
        indexed.kinds = kinds.Of(*object);
    }
    if (!indexed.name || !*indexed.name) [[unlikely]]
        return nullptr;
    try {
        object->SetHandle(handle);
        object->Read(&record);
    } catch (...) {
        // Past its end, or refused by the class.
        return nullptr;
    }
    if (Remaining(record) != 0) [[unlikely]]
        return nullptr;
    return object;
}

// What became of the records that gave no object of their class: the failed ones are
// counted by what went wrong, for the one message the caller shows (one damaged class-table
// entry or member fails many records alike, and a box each would bury the user), the kept
// ones listed.
class RecordOutcomes {
public:
    explicit RecordOutcomes(ModelImage& out) : out_(out) {}

    // A record, object or bar that is not in the database read.
    void Failed(const std::wstring& text) {
        ++out_.failedRecords;
        const auto [it, first] = failedAt_.try_emplace(text, out_.failedTexts.size());
        if (first) out_.failedTexts.push_back(FailedRecordCount{text, 0});
        ++out_.failedTexts[it->second].count;
    }
    // A record kept as it was under its handle, its object stored in database: one of a class
    // no loaded module knows, or one that did not read as its class. Null (and failed) when the
    // database refuses the handle.
    HandledObject* Keep(InDatabase& database, std::uint64_t handle, const std::string& text,
                        const std::uint8_t* body, std::uint32_t size) {
        auto object = std::make_unique<ZrUnreadObject>(text, std::vector<std::uint8_t>(body, body + size));
        HandledObject* stored = object.get();
        object->SetHandle(handle);
        if (!database.PutObject(handle, std::move(object))) {
            Failed(ObjectReadErrorText(text.c_str()));
            return nullptr;
        }
        kept_.push_back(stored->Handle());
        return stored;
    }
    // An object read whole that goes back to its record bytes, on the floor it was linked to
    // (a bar whose member was kept as it was).
    void KeepInstead(InDatabase& database, Entity& object, const std::string& text, const std::uint8_t* body,
                     std::uint32_t size) {
        const std::uint64_t handle = object.Handle();
        const std::uint64_t floor = object.BlockId();
        database.DeleteObject(handle);
        if (HandledObject* kept = Keep(database, handle, text, body, size))
            static_cast<ZrUnreadObject*>(kept)->SetBlockHandle(floor);
    }
    // The classes of the kept objects that are still in the database, into out.
    void ListKept(InDatabase& database) {
        std::map<std::string_view, std::size_t> at;
        for (const std::uint64_t handle : kept_) {
            const HandledObject* object = database.Lookup(handle);
            if (!IsUnreadObject(object)) continue; // dropped after it was kept
            const std::string& text = static_cast<const ZrUnreadObject*>(object)->ClassText();
            const auto [it, first] = at.try_emplace(text, out_.unreadClasses.size());
            if (first) out_.unreadClasses.push_back(UnreadClassCount{text, 0});
            ++out_.unreadClasses[it->second].count;
        }
    }

private:
    ModelImage& out_;
    std::map<std::wstring, std::size_t> failedAt_;
    std::vector<std::uint64_t> kept_;
};

// The class named in a message about an object read.
const char* ReadClassName(const HandledObject& object) {
    if (IsUnreadObject(&object)) return static_cast<const ZrUnreadObject&>(object).ClassText().c_str();
    return object.ClassName();
}

// The objects read that no floor lists: an entity left without a floor, an object that is
// no entity. The writer stores only what the floors list, so they come from damage (a handle
// changed in a record or in a list): kept, they would be in the database unseen and gone at
// the next save. They are dropped as failed records.
void DropUnlisted(InDatabase& database, ClassKinds& kinds, RecordOutcomes& outcomes) {
    std::vector<HandledObject*> unlisted;
    database.Pages().ForEach([&](HandledObject* object) {
        if (kinds.Of(*object) & ClassKinds::kEntity) {
            if (static_cast<const Entity*>(object)->BlockId() == 0) unlisted.push_back(object);
            return;
        }
        // The database's own: its floors, its buildings and the layer table.
        if (object->IsKindOf(&InBlockTable::ClassDesc) || object->IsKindOf(&InFloors::ClassDesc) ||
            object->IsKindOf(&InLayerTable::ClassDesc))
            return;
        unlisted.push_back(object);
    });
    for (HandledObject* object : unlisted) {
        outcomes.Failed(ObjectReadErrorText(ReadClassName(*object)));
        database.DeleteObject(object->Handle());
    }
}

// Everything after the design settings: the database of a full read.
void ReadModel(FileStream& in, int version, Document* document, ProgressCadence& progress,
               const ArrivedBytes& bytes, ModelImage& out) {
    auto database = std::make_unique<InDatabase>(document);
    database->DefaultBuilding().SetCurrentFloorId(0);
    database->Clear(false);
    CopyStoredView(out.view, database->DefaultBuilding().View());

    bytes.Need(in, 4);
    const std::int32_t length = in.ReadInt32();
    if (length < 0 || static_cast<std::uint32_t>(length) > Remaining(in)) throw Damaged{kDamageCountPastEnd};
    bytes.Need(in, static_cast<std::uint32_t>(length));
    FileStream block;
    in.ReadSubStream(block, static_cast<std::uint32_t>(length));

    std::vector<InBlockTable*> read;
    std::vector<InBlockTable*> defaultFloors;
    ReadBuildingFloors(*database, block, version, defaultFloors, read, progress);
    for (InBlockTable* floor : defaultFloors)
        database->DefaultBuilding().InsertFloor(floor, -1);
    if (length != 0 && !defaultFloors.empty()) database->SetCurrentFloor(defaultFloors.front()->Handle());
    std::vector<ModelBuilding> buildings;
    if (version >= 5) ReadAddedBuildings(*database, block, version, buildings, read, progress);

    const Markers& markers = SectionMarkers();
    bytes.Need(in, kMarkerLength + 8);
    ReadMarker(in, markers.first);
    in.ReadInt32(); // the class table's length
    const std::uint32_t classCount = CheckedCount(in.ReadInt32(), in, 3);
    ClassIndexTable classes;
    ClassTextTable texts;
    for (std::uint32_t i = 0; i < classCount; ++i) {
        bytes.Need(in, kClassEntryBytes);
        ReadClassTableEntry(in, classes, &texts);
        progress.Step();
    }

    bytes.Need(in, kMarkerLength + 4);
    ReadMarker(in, markers.second);
    const std::uint32_t recordCount = CheckedCount(in.ReadInt32(), in, kRecordLengthBytes);
    EntityListLinker listed(read);
    ClassKinds kinds;
    std::vector<IndexedClass> byIndex = ClassesByIndex(classes, texts);
    RecordOutcomes outcomes(out);
    // The objects of the records stored in the database.
    std::size_t stored = 0;
    bool listsHoldNonEntity = false;
    std::vector<ReadBar> bars;
    // One view, pointed at each record in turn: it owns no bytes.
    FileStream record;
    // The record heads are read with the memory stream's inline codecs, not through the
    // file stream's slots, which are called out of line.
    MemoryStream& records = in;
    MemoryStream& head = record;
    // The slots of the records up to kSlotLookAhead ahead are asked for before those records
    // are stored: the floors' order hops through the handle table, and each check that a slot
    // is free would wait for memory. A scout walks the record lengths ahead of the read, over
    // bytes that are in; it only asks, and stops at the first length the read will refuse.
    std::uint64_t scoutAt = records.Tell();
    std::uint64_t scouted = 0;
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        progress.Step();
        bytes.Need(in, kRecordLengthBytes);
        for (std::uint64_t h = 0; scouted < std::uint64_t{i} + kSlotLookAhead && scouted < recordCount &&
                                  scoutAt + kRecordLengthBytes + sizeof h <= in.Size() &&
                                  bytes.Known(in, scoutAt + kRecordLengthBytes + sizeof h);
             ++scouted) {
            std::int32_t length = 0;
            std::memcpy(&length, in.Data() + scoutAt, sizeof length);
            if (length < static_cast<std::int32_t>(kRecordHeadBytes) ||
                static_cast<std::uint64_t>(length) > in.Size() - scoutAt - kRecordLengthBytes) {
                scouted = recordCount;
                break;
            }
            std::memcpy(&h, in.Data() + scoutAt + kRecordLengthBytes, sizeof h);
            database->PrefetchSlot(h);
            scoutAt += kRecordLengthBytes + static_cast<std::uint32_t>(length);
        }
        const std::int32_t size = records.ReadInt32();
        if (size < static_cast<std::int32_t>(kRecordHeadBytes) ||
            static_cast<std::uint32_t>(size) > Remaining(in))
            throw Damaged{kDamageCountPastEnd};
        bytes.Need(in, static_cast<std::uint32_t>(size));
        in.ReadSubStream(record, static_cast<std::uint32_t>(size));
        const std::uint64_t handle = head.ReadUInt64();
        const std::uint16_t index = head.ReadUInt16();
        // What follows the class index: the object's own record, the bytes a kept object holds.
        const std::uint8_t* const body = record.Data() + kRecordHeadBytes;
        const std::uint32_t bodySize = static_cast<std::uint32_t>(size) - kRecordHeadBytes;
        if (index >= byIndex.size() || !byIndex[index].text) [[unlikely]] {
            outcomes.Failed(ClassIndexReadErrorText(index));
            continue;
        }
        IndexedClass& indexed = byIndex[index];
        // Made of its class, read and found to end where the record does; else null, and the
        // record is kept as it was.
        std::unique_ptr<HandledObject> object;
        if (indexed.descriptor && indexed.descriptor->factory) [[likely]]
            object = ReadWhole(indexed, record, handle, kinds);
        if (!object) [[unlikely]] {
            HandledObject* kept = outcomes.Keep(*database, handle, *indexed.text, body, bodySize);
            if (!kept) continue;
            ++stored;
            if (!listed.Link(*kept, kinds.Of(*kept))) listsHoldNonEntity = true;
            continue;
        }
        HandledObject* made = object.get();
        if (!database->PutObject(handle, std::move(object))) [[unlikely]] {
            outcomes.Failed(ObjectReadErrorText(indexed.name));
            continue;
        }
        ++stored;
        const std::uint8_t kind = indexed.kinds;
        if (!listed.Link(*made, kind)) listsHoldNonEntity = true;
        // Under the handle it is stored by: the id word keeps the low 56 bits of a file's handle.
        if (kind & ClassKinds::kBar) bars.push_back(ReadBar{made->Handle(), indexed.text, body, bodySize});
    }
    // The writer writes nothing after the last record: bytes there would be lost by the next
    // save (and come from a record whose length was changed).
    if (Remaining(in) != 0) throw Damaged{kDamageTrailingBytes};

    if (listsHoldNonEntity || !listed.Finish(*database, kinds)) throw Damaged{};
    // Every object read is linked to a floor unless the file was damaged: only then are they
    // looked for among all the objects.
    if (listed.Linked() != stored) DropUnlisted(*database, kinds, outcomes);
    // The writer stores a bar only with its member, and a member only when a floor lists it,
    // so a bar whose member the file does not hold, or holds on no floor, comes from damage:
    // it is dropped here as a failed record, as a save would drop it. Kept, it would be listed
    // on its floor by the next save but not written (or written without its member), and that
    // file would read back as a different model.
    // A damaged file can also make a bar the owner of another: a bar dropped takes the bars it
    // owns with it, whichever comes first in the file, or the next save would list them unwritten.
    std::unordered_multimap<std::uint64_t, std::size_t> barsOf;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        if (HandledObject* bar = database->Lookup(bars[b].handle))
            barsOf.emplace(static_cast<const ZrRebar*>(bar)->OwnerId(), b);
    }
    std::vector<std::size_t> pending(bars.size());
    for (std::size_t b = 0; b < bars.size(); ++b)
        pending[b] = b;
    while (!pending.empty()) {
        const ReadBar& read = bars[pending.back()];
        pending.pop_back();
        HandledObject* bar = database->Lookup(read.handle);
        if (!bar) continue;
        HandledObject* owner = database->GetObject(static_cast<const ZrRebar*>(bar)->OwnerId());
        const bool ownerListed = owner && (kinds.Of(*owner) & ClassKinds::kEntity) &&
                                 static_cast<const Entity*>(owner)->BlockId() != 0;
        if (ownerListed) continue;
        outcomes.Failed(ObjectReadErrorText(bar->ClassName()));
        database->DeleteObject(read.handle);
        const auto [first, last] = barsOf.equal_range(read.handle);
        for (auto owned = first; owned != last; ++owned)
            pending.push_back(owned->second);
    }
    // A member kept as it was takes its bars with it: as they were, they go back with it at
    // the next save, and nothing reads a bar whose member stands for no class. A bar so kept
    // takes the bars it owns.
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const HandledObject* bar = database->Lookup(bars[b].handle);
        if (bar && !IsUnreadObject(bar) && IsUnreadObject(database->Lookup(static_cast<const ZrRebar*>(bar)->OwnerId())))
            pending.push_back(b);
    }
    while (!pending.empty()) {
        const ReadBar& read = bars[pending.back()];
        pending.pop_back();
        HandledObject* bar = database->Lookup(read.handle);
        if (!bar || IsUnreadObject(bar)) continue;
        outcomes.KeepInstead(*database, *static_cast<Entity*>(bar), *read.text, read.body, read.size);
        const auto [first, last] = barsOf.equal_range(read.handle);
        for (auto owned = first; owned != last; ++owned)
            pending.push_back(owned->second);
    }
    outcomes.ListKept(*database);
    progress.Step();
    for (const ModelBuilding& b : buildings)
        AttachBuilding(b);
    out.database = std::move(database);
}

} // namespace

namespace {

ModelReadResult ReadImage(const MemoryStream& image, const FileArrival* arrival, bool settingsOnly,
                          Document* document, ModelProgress progress, ModelImage& out) {
    out.failedRecords = 0;
    out.failedTexts.clear();
    out.unreadClasses.clear();
    out.database.reset();
    out.damage = nullptr;
    // A file of fewer bytes than the magic is what a file that ended before it is. The bytes
    // arriving are awaited first even then: the few there are may still be on their way.
    if ((arrival && !arrival->Await(kMagicLength)) || image.Size() < kMagicLength) {
        const std::uint32_t got = std::min<std::uint32_t>(image.Size(), kMagicLength);
        const bool prefix = got == 0 || std::memcmp(image.Data(), kMagicText, std::min<std::uint32_t>(got, 4)) == 0;
        out.damage = prefix ? kDamageCutShort : kDamageWrongHeader;
        return ModelReadResult::kNotModel;
    }
    const int version = MagicVersion(image.Data());
    if (version < 0) {
        out.damage = kDamageWrongHeader;
        return ModelReadResult::kNotModel;
    }
    out.version = std::min(version, kModelVersion);
    FileStream in;
    try {
        // A view of the whole image with the read interface; the image stays untouched.
        MemoryStream whole(image.Data(), image.Size());
        whole.ReadSubStream(in, image.Size());
        const ArrivedBytes bytes(image, arrival);
        in.Seek(kMagicLength + 8);
        bytes.Need(in, kViewAndSettingsHeadBytes);
        ReadView(in, out.view);
        ReadSettings(in, out.version, out.settings, out.anchorages, bytes);
        ProgressCadence cadence(progress);
        if (!settingsOnly) ReadModel(in, out.version, document, cadence, bytes, out);
        return ModelReadResult::kRead;
    } catch (const Damaged& damaged) {
        // A refused count, marker or handle.
        out.database.reset();
        out.failedTexts.clear();
        out.unreadClasses.clear();
        out.damage = damaged.reason;
        return ModelReadResult::kDamaged;
    } catch (...) {
        // Stream ends ("err"), and memory that ran out.
        out.database.reset();
        out.failedTexts.clear();
        out.unreadClasses.clear();
        out.damage = CaughtDamageReason(in);
        return ModelReadResult::kDamaged;
    }
}

} // namespace

ModelReadResult ReadModelImage(const MemoryStream& image, bool settingsOnly, Document* document,
                               ModelProgress progress, ModelImage& out) {
    return ReadImage(image, nullptr, settingsOnly, document, progress, out);
}

ModelReadResult ReadModelImage(const MemoryStream& image, const FileArrival& arrival, bool settingsOnly,
                               Document* document, ModelProgress progress, ModelImage& out) {
    return ReadImage(image, &arrival, settingsOnly, document, progress, out);
}

} // namespace sys
