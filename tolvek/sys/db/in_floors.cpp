// Buildings: their floor lists, copying floors from a template, placement and drawing the
// floors stacked.
#include "tolvek/sys/db/in_floors.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "tolvek/sys/db/handle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/draw/world_draw.h"

namespace sys {

namespace {

// Keeps a building as an ordered list of floor handles and resolves each handle through the
// database when a floor is needed, so a stale handle yields null and is skipped. Floors enter the
// list through InsertFloor, which needs a handle allocated beforehand. Removal and clearing empty
// the undo stacks before deleting stored objects, and copying from a template clears first, then
// allocates, inserts and fills floor by floor. Drawing walks the same list from the bottom, with
// each floor returning the height that lifts the next.
const Point3d kVerticalAxis{0.0, 0.0, 1.0};

} // namespace

const ClassDescriptor InFloors::ClassDesc = {"InFloors", &HandledObject::ClassDesc, &InFloors::Create};

InFloors::InFloors(InDatabase* database, const wchar_t* name) : database_(database), name_(name ? name : L"") {}

InFloors::~InFloors() = default;

HandledObject* InFloors::Create() {
    // The nothrow form makes a failed allocation come back as null instead of an exception.
    return new (std::nothrow) InFloors();
}

const ClassDescriptor* InFloors::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* InFloors::Clone(HandledObject* target) const {
    if (target == this)
        return target;
    if (target && !target->IsKindOf(&ClassDesc))
        throw "err";
    // Holds a newly made building until the floor list is copied: if that copy throws, the new
    // object is freed.
    std::unique_ptr<InFloors> made;
    if (!target) {
        made = std::make_unique<InFloors>();
        target = made.get();
    }
    auto* building = static_cast<InFloors*>(target);
    building->floors_ = floors_;
    building->database_ = database_;
    (void)made.release(); // the caller owns a building made here
    return target;
}

bool InFloors::IsEqual(const HandledObject* other) const {
    if (!other || !other->IsKindOf(&ClassDesc))
        return false;
    // Name, placement and view do not count: two buildings with the same floor handles are equal
    // wherever they stand.
    return other == this || static_cast<const InFloors*>(other)->floors_ == floors_;
}

std::uint64_t InFloors::BuildingId() {
    return Handle();
}

const wchar_t* InFloors::Name() {
    return name_.c_str();
}

std::int32_t InFloors::FloorCount() {
    return static_cast<std::int32_t>(floors_.size());
}

std::uint64_t InFloors::FloorIdAt(std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= floors_.size())
        return 0;
    return floors_[static_cast<std::size_t>(n)];
}

// Without a target, gives this building's placement on the site; with one, carries on into the
// target building's own axes. The handle may name a building or a floor, which stands for the
// building it belongs to.
void InFloors::GetTransform(std::uint64_t handle, Matrix44* out) {
    const double a = angle_;
    const double c = std::cos(a);
    const double s = std::sin(a);
    Matrix44 m;
    // Row 3 holds the offset, so points are row vectors. With a quarter turn and offset (10, 0),
    // the local point (1, 0) lands at (10, 1).
    m.m[0][0] = c;
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    m.m[3][0] = offsetX_;
    m.m[3][1] = offsetY_;

    const InFloors* target = nullptr;
    if (HandledObject* o = database_ && handle != 0 ? database_->Lookup(handle) : nullptr) {
        if (o->IsKindOf(&ClassDesc))
            target = static_cast<const InFloors*>(o);
        else if (o->IsKindOf(&InBlockTable::ClassDesc))
            target = static_cast<const InBlockTable*>(o)->Building();
    }
    // Reached for handle 0, an unknown handle, an object of another class, or a floor that has no
    // building.
    if (!target) {
        *out = m;
        return;
    }
    // The target's placement is undone in reverse: it turns first and shifts second, so here the
    // shift is taken off before the turn.
    const Matrix44 back = Matrix44::Translation(-target->offsetX_, -target->offsetY_, 0.0);
    const Matrix44 turn = Matrix44::Rotation(kVerticalAxis, -static_cast<double>(target->angle_));
    *out = Matrix44::Multiply(Matrix44::Multiply(m, back), turn);
}

void InFloors::InsertFloor(InBlockTable* floor, std::int32_t position) {
    // The list stores handles, not pointers, so a floor without one could never be found again.
    // Checked first, so a refused floor leaves both objects unchanged.
    if (!floor || HandlePageNumber(floor->Handle()) == 0)
        throw "err";
    floor->SetBuilding(this);
    // With three floors, position 1 puts the new one second, while 3 or -1 appends it. Duplicates
    // are not looked for.
    if (position >= 0 && static_cast<std::size_t>(position) < floors_.size())
        floors_.insert(floors_.begin() + position, floor->Handle());
    else
        floors_.push_back(floor->Handle());
}

// A non-null result also proves that database_ is set, which DeleteFloor relies on when it uses
// the pointer unchecked.
InBlockTable* InFloors::FloorOf(std::uint64_t handle) const {
    HandledObject* o = database_ ? database_->Lookup(handle) : nullptr;
    if (!o || o->IsErased() || !o->IsKindOf(&InBlockTable::ClassDesc))
        return nullptr;
    return static_cast<InBlockTable*>(o);
}

// Leaves floors_ alone, so ClearFloors can call it while iterating over that list; callers drop
// the handle themselves.
void InFloors::DeleteFloor(std::uint64_t handle) {
    InBlockTable* floor = FloorOf(handle);
    if (!floor)
        return;
    // Members go before the floor, because the list naming them belongs to the floor.
    for (const EntityTable& e : floor->Entries())
        database_->DeleteObject(e.handle);
    if (FloorDrawing* drawing = floor->Drawing()) {
        // Detached before it is deleted, so the floor never points at a freed drawing.
        floor->SetDrawing(nullptr);
        database_->DeleteDrawing(drawing);
    }
    database_->DeleteObject(handle);
}

void InFloors::RemoveFloor(std::uint64_t floor) {
    auto it = std::find(floors_.begin(), floors_.end(), floor);
    if (it != floors_.end())
        floors_.erase(it);
    // Without a database only the list changes.
    if (!database_)
        return;
    // No record may keep an object that is deleted below.
    database_->ClearUndo();
    DeleteFloor(floor);
}

void InFloors::ClearFloors() {
    if (database_) {
        database_->ClearUndo();
        for (std::uint64_t floor : floors_)
            DeleteFloor(floor);
    }
    floors_.clear();
}

namespace {

// A copy through the object's record; null when it cannot be copied.
std::unique_ptr<HandledObject> CopyOf(const HandledObject* source) {
    // Turning the exception into null lets CopyFloorsFrom skip one object that cannot be copied
    // and carry on with the rest.
    try {
        return std::unique_ptr<HandledObject>(CloneBySerialising(source, nullptr));
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void InFloors::CopyFloorsFrom(InFloors* source) {
    if (!source || !database_)
        return;
    ClearFloors();
    if (source == this)
        return; // its floors are gone: nothing is left to copy
    for (std::uint64_t handle : source->floors_) {
        InBlockTable* floor = source->FloorOf(handle);
        if (!floor)
            continue;
        std::unique_ptr<HandledObject> made = CopyOf(floor);
        if (!made)
            continue;
        auto* copy = static_cast<InBlockTable*>(made.get());
        // A copied floor gets no imported drawing: sharing the template's would have it
        // freed twice, once with each floor.
        copy->SetDrawing(nullptr);
        // Ownership passes to the database here, while copy remains as a plain pointer to the
        // stored object. This has to precede InsertFloor, which throws for a floor without a
        // handle.
        if (database_->AllocHandle(std::move(made)) == 0)
            return; // no handle left for further floors either
        InsertFloor(copy, -1);
        // Drops whatever entries the copy brought along, so that it lists just the members
        // appended below.
        copy->Entries().clear();
        for (const EntityTable& e : floor->Entries()) {
            HandledObject* member = source->database_->Lookup(e.handle);
            if (!member || member->IsErased() || IsBar(member) || !IsEntityObject(member))
                continue;
            // An object kept unread for a module that is not loaded may be a bar, or a member
            // whose record names its bars: a copy would tie the template's bars to the copied
            // floor once the module is back. It stays on the template's floor alone.
            if (member->IsKindOfName("ZrUnreadObject"))
                continue;
            std::unique_ptr<HandledObject> clone = CopyOf(member);
            if (!clone)
                continue;
            if (ZrRebarOwner* owner = AsRebarOwner(clone.get())) {
                owner->ClearRebar(nullptr);
                owner->SetLocked(false);
            }
            // Taken before the move, which leaves clone empty.
            auto* entity = static_cast<Entity*>(clone.get());
            // Floors and members copied so far stay in place when handles run out.
            if (database_->AllocHandle(std::move(clone)) == 0)
                return;
            copy->AppendEntity(entity);
        }
    }
}

void InFloors::CollectClasses(ClassFilterMap& map, bool any) const {
    for (std::uint64_t handle : floors_) {
        if (const InBlockTable* floor = FloorOf(handle))
            floor->CollectClasses(map, any);
    }
}

void InFloors::DrawStacked(WorldDraw* draw, std::span<const DrawHook> hooks, const ClassFilterMap* filter) {
    if (floors_.empty() || !database_)
        return;
    draw->PushMatrix();
    InFloors& home = database_->DefaultBuilding();
    // The default building is the drawing's origin and gets no placement. Others are shifted by
    // their offset and by the difference of the lowest floors' elevations: 3000 against -500 gives
    // z = 3500.
    if (this != &home) {
        const InBlockTable* first = FloorOf(floors_.front());
        const InBlockTable* homeFirst = home.floors_.empty() ? nullptr : home.FloorOf(home.floors_.front());
        const double z = (first ? first->ElevationField() : 0) - (homeFirst ? homeFirst->ElevationField() : 0);
        draw->Translate(offsetX_, offsetY_, z);
        draw->Rotate(angle_, kVerticalAxis);
    }
    double height = 0.0;
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        // Translations add up. A 3000 floor repeated twice returns 6000, so the next starts there;
        // if that one is 2800 high, the third starts at 8800. A floor not found returns 0 and
        // leaves no gap.
        if (i > 0)
            draw->Translate(0.0, 0.0, height);
        height = DrawFloorStacked(draw, hooks, floors_[i], filter);
    }
    draw->PopMatrix();
}

double InFloors::DrawFloorStacked(WorldDraw* draw, std::span<const DrawHook> hooks, std::uint64_t handle,
                                  const ClassFilterMap* filter) {
    InBlockTable* floor = FloorOf(handle);
    if (!floor)
        return 0.0;
    const int repeats = floor->RepeatCount();
    // The shifts between repeats are undone at the end, since DrawStacked applies the whole height
    // itself. A single repeat shifts nothing and needs no saved matrix.
    if (repeats >= 2)
        draw->PushMatrix();
    for (int k = 0; k < repeats; ++k) {
        if (k >= 1)
            draw->Translate(0.0, 0.0, floor->Height());
        for (DrawHook hook : hooks) {
            if (hook)
                hook(draw, handle);
        }
        for (const EntityTable& e : floor->Entries()) {
            HandledObject* o = database_->Lookup(e.handle);
            // Entities that are not rebar owners are passed over here.
            ZrRebarOwner* member = o && !o->IsErased() ? AsRebarOwner(o) : nullptr;
            if (!member)
                continue;
            // A member without a display name is drawn whatever the filter says.
            if (filter && member->DisplayName()) {
                // A class the filter does not know yet (added after it was built) is drawn.
                auto it = filter->find(member->ClassName());
                if (it != filter->end() && !it->second.visible)
                    continue;
            }
            member->WorldDraw(draw, 0);
        }
    }
    if (repeats >= 2)
        draw->PopMatrix();
    return static_cast<double>(repeats) * floor->Height();
}

} // namespace sys
