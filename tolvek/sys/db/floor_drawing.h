// sys::FloorDrawing: a CAD drawing (drawing sheet) imported onto a floor, owned by the
// database's drawing list; a floor points to at most one.
//
// The host makes one per loaded sheet, sets its name and its insertion point (the sheet's
// "OX", "OY") and lets the DWG reader append the entities. The entries' flags say what the
// views show: entries hidden by a layer list (0x2) or on a layer switched off (0x4) are
// neither drawn nor handed out by At.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class WorldDraw;

class FloorDrawing {
public:
    // No entries, empty name, insertion point (0, 0, 0), display list 0.
    FloorDrawing() = default;
    // Clear, then the name goes.
    ~FloorDrawing();
    FloorDrawing(const FloorDrawing&) = delete;
    FloorDrawing& operator=(const FloorDrawing&) = delete;

    // Deletes every entry's entity and empties the entries.
    void Clear();

    // The entries in drawing order (the DWG reader appends {0, entity}).
    CadEntityList& Entries() { return entries_; }
    const CadEntityList& Entries() const { return entries_; }
    // Appends {0, entity}; nothing for null.
    void Append(std::unique_ptr<CadEntity> entity);

    // The number of entries, hidden ones included.
    std::int32_t Count() const;
    // Entry n's entity; null while the entry is hidden (0x2 or 0x4), and for an n out of
    // range.
    CadEntity* At(std::int32_t n) const;
    // The translation by minus the insertion point: drawing coordinates to floor ones.
    Matrix44 Offset() const;

    const std::wstring& Name() const { return name_; }
    void SetName(const wchar_t* name) { name_ = name ? name : L""; }
    // Where the drawing's origin lies on the floor; z is always 0.
    const Point3d& InsertionPoint() const { return insertion_; }
    void SetInsertionPoint(double x, double y) { insertion_ = Point3d(x, y, 0.0); }
    // The document's cached drawing of the visible entries; 0 = none. Whoever changes what
    // is visible deletes the list and sets 0.
    std::int32_t DisplayList() const { return displayList_; }
    void SetDisplayList(std::int32_t list) { displayList_ = list; }

    // Draws every visible entry in its own colour (red in bits 0-7, green 8-15, blue
    // 16-23), inside a saved frame moved by minus the insertion point.
    void Draw(WorldDraw* draw) const;

    // Layer switches. Both answer whether the visible set changed, so that the caller
    // deletes the display list.
    // With a name: entries whose entity's layer name equals it without regard to case get
    // 0x4; with null: every entry loses 0x4. Changed: an entry not also hidden (0x2) changed.
    bool HideLayer(const wchar_t* layer);
    // Mode 1: an entry's flags become 0 when its layer is in the list, else 0x2 (only the
    // named layers show). Mode -1: entries whose layer is in the list get the flags 0x2.
    // Any other mode: every entry with 0x2 or 0x4 gets the flags 0. Names are compared
    // exactly. Modes 1 and -1 always answer true; the others when something changed.
    bool FilterLayers(const std::vector<std::wstring>& layers, int mode);
    // Whether the entry's entity's layer name is one of the names (exact).
    static bool LayerListHas(const std::vector<std::wstring>& layers, const CadEntry& entry);

    // A deep copy for another floor: name, insertion point and a copy of every entity with
    // its flags (without the selection); no display list. Entities that cannot be copied
    // are left out.
    std::unique_ptr<FloorDrawing> Copy() const;

private:
    CadEntityList entries_;
    std::wstring name_;
    Point3d insertion_;
    std::int32_t displayList_ = 0;
};

} // namespace sys
