// sys::InFloors: a building: its floors (bottom first), its placement on the site, its
// current floor and the view last used on it.
//
// A building is a stored object of the database, but it writes and reads nothing, so it
// cannot be taken for writing in a transaction; the model file stores its fields itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/class_filter.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/entity/handled_object.h"

namespace sys {

class InBlockTable;
class InDatabase;
class WorldDraw;

class InFloors : public HandledObject, public BuildingTable {
public:
    // Name "InFloors", parent the root, factory Create.
    static const ClassDescriptor ClassDesc;
    // The model file counts a building's floors in one byte: a floor beyond it could not be saved.
    static constexpr std::size_t kMaxFloors = 255;

    InFloors() = default;
    InFloors(InDatabase* database, const wchar_t* name);
    ~InFloors() override;

    static HandledObject* Create();

    // sys::HandledObject (GetProperty stays the base one; Write and Read write nothing)
    const ClassDescriptor* GetClassDesc() const override;
    // The target (made when null) gets the floor list and database reference; not the name,
    // placement or view record. Throws "err" for a target of another class.
    HandledObject* Clone(HandledObject* target) const override;
    // The same floor handles in the same order.
    bool IsEqual(const HandledObject* other) const override;

    // sys::BuildingTable
    std::uint64_t BuildingId() override;
    const wchar_t* Name() override;
    std::int32_t FloorCount() override;
    std::uint64_t FloorIdAt(std::int32_t n) override;
    void GetTransform(std::uint64_t handle, Matrix44* out) override;

    // Puts a floor (which must have a handle, else "err") before position, or at the end
    // for a negative position or one past the list; the floor's building becomes this.
    void InsertFloor(InBlockTable* floor, std::int32_t position);
    // Takes the floor out (first match), empties both undo stacks and deletes the floor
    // with its entities and its imported drawing.
    void RemoveFloor(std::uint64_t floor);
    // Empties both undo stacks and deletes every floor as RemoveFloor does.
    void ClearFloors();
    // Replaces the floors by copies of the template's: floors through their copy record,
    // members cloned (their bars left out, their rebar cleared and unlocked). A copied floor
    // never shares its template's imported drawing. Nothing for a null template.
    void CopyFloorsFrom(InFloors* source);
    // Draws the building with its floors stacked: the hooks and then the members of each
    // floor, every floor repeat drawn at its height. Members of classes the filter marks
    // hidden are left out; a class missing from the filter is drawn.
    void DrawStacked(WorldDraw* draw, std::span<const DrawHook> hooks, const ClassFilterMap* filter);
    // CollectClasses of every floor that is found.
    void CollectClasses(ClassFilterMap& map, bool any) const;

    InDatabase* Database() const { return database_; }
    void SetDatabase(InDatabase* database) { database_ = database; }
    std::vector<std::uint64_t>& Floors() { return floors_; }
    const std::vector<std::uint64_t>& Floors() const { return floors_; }
    std::uint64_t CurrentFloor() const { return currentFloor_; }
    void SetCurrentFloorId(std::uint64_t floor) { currentFloor_ = floor; }
    void SetName(const wchar_t* name) { name_ = name ? name : L""; }
    double OffsetX() const { return offsetX_; }
    double OffsetY() const { return offsetY_; }
    void SetOffset(double x, double y) { offsetX_ = x; offsetY_ = y; }
    float Angle() const { return angle_; }
    void SetAngle(float angle) { angle_ = angle; }
    ViewState& View() { return view_; }
    const ViewState& View() const { return view_; }

private:
    // Deletes a floor that is found and not erased, with its entities and its drawing.
    void DeleteFloor(std::uint64_t floor);
    // The floor under a handle when it is found, not erased and a floor; else null.
    InBlockTable* FloorOf(std::uint64_t handle) const;
    // Draws one floor's repeats; the height they take up.
    double DrawFloorStacked(WorldDraw* draw, std::span<const DrawHook> hooks, std::uint64_t floor,
                            const ClassFilterMap* filter);

    std::vector<std::uint64_t> floors_;
    InDatabase* database_ = nullptr;
    std::uint64_t currentFloor_ = 0;
    std::wstring name_;
    double offsetX_ = 0.0; // placement on the site plan, millimetres
    double offsetY_ = 0.0;
    float angle_ = 0.0f;   // rotation about the vertical axis, radians
    ViewState view_;
};

} // namespace sys
