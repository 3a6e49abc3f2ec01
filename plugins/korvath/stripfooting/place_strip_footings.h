// PlaceStripFootings: the strip-footing form's drawing command. Footing after footing it asks
// for a start point and an end point, the space key stepping the section line that lies on
// the picked line, and appends each footing to the current floor, named from the form's
// pattern. The command takes the section once, when it starts; only the name advances.
#pragma once

#include "plugins/korvath/foundation/strip_footing_params.h"

namespace sys {
class Editor;
class Transaction;
} // namespace sys

namespace korvath {

// Where the command takes its section and names from: the form's window, or a test.
class StripFootingSource {
public:
    // The section the command draws with (a copy of the form's record).
    virtual void TakeRecord(StripFootingParams* out) = 0;
    // The next name into out; the pattern moves on.
    virtual void AdvanceName(StripFootingParams* out) = 0;

protected:
    ~StripFootingSource() = default;
};

// The footings drawn; each is appended through the transaction (its own when null).
int PlaceStripFootings(sys::Editor& editor, StripFootingSource& source, sys::Transaction* transaction);

// The command body the form's "绘 制" runs on the command thread.
void PlaceStripFootingsCommand();

} // namespace korvath
