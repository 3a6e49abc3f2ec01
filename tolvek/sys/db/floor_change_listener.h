// sys::FloorChangeListener: whoever shows the database's current floor (the open document)
// and must follow it when the current floor or building changes or a building goes.
#pragma once

namespace sys {

class FloorChangeListener {
public:
    // Called by the database on the thread that changed the floor or building (the UI
    // thread): before the new floor or building becomes current, so that the listener still
    // finds the floor and the building's view record it leaves; after a building was removed,
    // once the default building is current.
    virtual void OnFloorChanged() = 0;

protected:
    // The database only borrows its listener.
    ~FloorChangeListener() = default;
};

} // namespace sys
