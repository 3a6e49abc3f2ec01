// sys::InBlockTable: a floor (one storey of one building) with its entity list in drawing
// order, its design values, its imported drawing and the floors shown with it.
//
// Two records (formats in in_block_table.cpp): the copy record (Write/Read), used only to
// copy a floor inside the running program, and the floor's record in the model file
// (WriteRecord/ReadRecord).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/class_filter.h"
#include "tolvek/sys/db/entity_table.h"
#include "tolvek/sys/partition/partition_edges.h"
#include "tolvek/sys/partition/partition_task.h"

namespace sys {

class FloorDrawing;
class InDatabase;
class InFloors;

class InBlockTable : public BlockTable, public CadEntityTable {
public:
    // Name "InBlockTable", parent the root, factory Create.
    static const ClassDescriptor ClassDesc;

    static constexpr std::uint16_t kDefaultHeight = 3000;
    // Key 1 of GetProperty writes at most this many wide characters, the terminating zero
    // included: callers pass a buffer of this size, and a longer name is cut.
    static constexpr std::size_t kNameCapacity = 256;
    // The model file counts linked floors in one byte: more are refused when they are added.
    static constexpr std::size_t kMaxLinkedFloors = 255;
    static constexpr std::size_t kConcreteGradeCount = 7;

    InBlockTable() = default;
    InBlockTable(const wchar_t* name, std::uint16_t height);
    ~InBlockTable() override;

    static HandledObject* Create();

    // sys::HandledObject
    const ClassDescriptor* GetClassDesc() const override;
    // 1 name (into kNameCapacity wide characters), 2 height (int16), 3 Elevation (int32),
    // 4 repeat count (int16), 7 seismic grade (int32; the project's when 0), 8 concrete
    // grades (7 bytes; the project's where the floor has 0). False for other keys.
    bool GetProperty(int key, void* out) const override;
    // Copies building, drawing, entries (without 0x1, display lists 0), name, height, repeat
    // count, elevation and seismic grade; not the grades, partitions or linked floors.
    // Throws "err" for a target of another class.
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    // The copy record.
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    // sys::BlockTable
    std::int32_t EntityCount() const override;
    std::uint64_t AppendEntity(Entity* entity) override;
    std::uint64_t EntityAt(std::int32_t n) const override;
    std::uint64_t BuildingId() const override;

    // sys::CadEntityTable, over the floor's imported drawing.
    std::int32_t Count() override;
    CadEntity* At(std::int32_t n) override;
    Matrix44* Offset(Matrix44* out) override;

    // Sets (or clears) mask on the first entry holding handle, or with handle 0 on every
    // entry whose object is found, not erased and not a bar.
    void SetEntryFlags(std::uint64_t handle, std::int32_t mask, bool set);
    // The first entry holding the handle, or null.
    EntityTable* FindEntry(std::uint64_t handle);
    // After loading: every listed entity found gets this floor as block id; bar entries get
    // flags 10.
    void RelinkEntities(InDatabase& database);
    // Moves the last entry holding the handle to the end (drawn last) / to the start.
    void BringToFront(std::uint64_t handle);
    void SendToBack(std::uint64_t handle);
    // The elevation of this floor in its building, through the host document's database:
    // the first floor's elevation plus height x repeat count of every floor below.
    std::int32_t Elevation() const;
    // Adds the classes of the listed members (found, not erased, not bars, with a display
    // name) to the map. A class met hidden and visible ends visible with any, else hidden.
    void CollectClasses(ClassFilterMap& map, bool any) const;

    // The model-file record (after its handle, which the reader reads itself).
    void WriteRecord(WriteStream* stream, std::int32_t runningElevation) const;
    void ReadRecord(ReadStream* stream, std::int32_t fileVersion);

    // The floor's own data.
    std::vector<EntityTable>& Entries() { return entities_; }
    const std::vector<EntityTable>& Entries() const { return entities_; }
    InFloors* Building() const { return building_; }
    void SetBuilding(InFloors* building) { building_ = building; }
    const std::wstring& Name() const { return name_; }
    void SetName(const wchar_t* name) { name_ = name ? name : L""; }
    std::uint16_t Height() const { return height_; }
    void SetHeight(std::uint16_t height) { height_ = height; }
    std::uint16_t RepeatCount() const { return repeatCount_; }
    void SetRepeatCount(std::uint16_t count) { repeatCount_ = count; }
    std::int32_t ElevationField() const { return elevation_; }
    void SetElevationField(std::int32_t elevation) { elevation_ = elevation; }
    std::uint8_t SeismicGrade() const { return seismicGrade_; }
    void SetSeismicGrade(std::uint8_t grade) { seismicGrade_ = grade; }
    const std::array<std::uint8_t, kConcreteGradeCount>& ConcreteGrades() const { return concreteGrades_; }
    void SetConcreteGrade(std::size_t index, std::uint8_t grade);
    FloorDrawing* Drawing() const { return drawing_; }
    void SetDrawing(FloorDrawing* drawing) { drawing_ = drawing; }
    bool IsDrawingShown() const { return drawingShown_; }
    void SetDrawingShown(bool shown) { drawingShown_ = shown; }
    const std::vector<std::uint64_t>& LinkedFloors() const { return linkedFloors_; }
    // False (nothing added) once kMaxLinkedFloors are linked.
    bool AddLinkedFloor(std::uint64_t floor);
    void ClearLinkedFloors() { linkedFloors_.clear(); }
    // The floor's construction partitions: neither copied with the floor nor in its records.
    PartitionTask& Partitions() { return partitions_; }
    const PartitionTask& Partitions() const { return partitions_; }
    // Appends the boundaries that two of the floor's partitions share.
    void PartitionEdges(std::vector<PartitionEdge>& out) const { CollectPartitionEdges(partitions_, out); }

private:
    // The database of the building that holds the floor, or null.
    InDatabase* OwnerDatabase() const;
    // The index of the last entry holding the handle, or -1.
    std::ptrdiff_t LastIndexOf(std::uint64_t handle) const;

    std::vector<EntityTable> entities_;
    InFloors* building_ = nullptr;
    std::wstring name_;
    std::uint16_t height_ = kDefaultHeight;
    std::uint16_t repeatCount_ = 1; // 0 counts as 1 where heights are summed
    std::int32_t elevation_ = 0;    // read only from a building's first floor
    std::uint8_t seismicGrade_ = 0; // 0: the project's
    // One per member family: 1 foundations, 2 columns, 3 walls, 4 beams, 5 slabs, 6 other;
    // 0 means the project's.
    std::array<std::uint8_t, kConcreteGradeCount> concreteGrades_{};
    FloorDrawing* drawing_ = nullptr; // owned by the database's drawing list
    bool drawingShown_ = true;        // neither stored nor copied
    PartitionTask partitions_;
    std::vector<std::uint64_t> linkedFloors_;
};

} // namespace sys
