// The slab panels' button: the right button's release fires its handler, nothing else does.
#include <gtest/gtest.h>

#include "plugins/gravik/forms/zbutton_ban.h"

namespace gravik {
namespace {

struct Receiver {
    int fired = 0;
    ui::Control* sender = nullptr;
    void OnRight(ui::Control* from, void*) {
        ++fired;
        sender = from;
    }
};

TEST(ZButtonBan, OnlyARightReleaseFiresTheHandler) {
    ZButtonBan button;
    button.OnMouseUp(2, 5, 5); // no handler: nothing
    Receiver receiver;
    button.RightClick = ui::MakeEventHandler(&receiver, &Receiver::OnRight);
    int mouseUps = 0;
    button.MouseUp = ui::EventHandler(&mouseUps, [&mouseUps](ui::Control*, void*) { ++mouseUps; });
    button.OnMouseUp(1, 5, 5);
    EXPECT_EQ(receiver.fired, 0);
    button.OnMouseUp(2, 5, 5);
    EXPECT_EQ(receiver.fired, 1);
    EXPECT_EQ(receiver.sender, &button);
    EXPECT_EQ(mouseUps, 0) << "the ordinary mouse-up event is not raised";
}

} // namespace
} // namespace gravik
