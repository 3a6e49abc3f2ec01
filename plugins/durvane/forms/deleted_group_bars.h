// The bars of the vertical and strengthening groups deleted in the wall rebar editing form. A
// deleted group stays on the elevation, emptied, and the undo record's copy of it still names
// its bars: they leave the form's lists, so that the write-back drops them, but live on here;
// an undo that shows them in a group again lists them again, and the redo takes them out once
// more. The pieces that the top closing empties are held the same way. When the elevation is
// built anew (another segment) nothing can bring them back, and the held bars are freed.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"

namespace durvane {

class Form_QGangJin;
class Qiang_LiJin_Zu_Shape;
class Qiang_ZQJin_Zu_Shape;

class DeletedGroupBars {
public:
    // Each item's lower and upper bars taken out of the current segment's list (those that the
    // list holds) and held; the group's items are emptied. The caller has recorded the group.
    void DeleteGroup(Form_QGangJin& form, Qiang_LiJin_Zu_Shape& group);
    void DeleteGroup(Form_QGangJin& form, Qiang_ZQJin_Zu_Shape& group);
    // One bar taken out of the current segment's vertical (or strengthening) list and held,
    // when the list holds it; the caller has recorded the group that named it.
    void Take(Form_QGangJin& form, WallBar* bar, bool vertical);

    // After an undo or a redo of the elevation: a held bar that a group on the canvas names is
    // listed again, and a listed one that no group names any more is held again.
    void Settle(Form_QGangJin& form);
    // The elevation's undo stacks were emptied: the held bars are freed, the listed ones stay.
    void Forget() { entries_.clear(); }

    std::size_t HeldCount() const;

private:
    struct Entry {
        std::size_t segment = 0;
        bool vertical = true;
        WallBar* bar = nullptr;
        std::unique_ptr<WallBar> held; // null while the segment's list holds the bar
    };
    std::vector<Entry> entries_;
};

} // namespace durvane
