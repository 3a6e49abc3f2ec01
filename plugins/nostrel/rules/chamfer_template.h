// The foundation chamfer that the raft panel's 倒角 page places next: its width, slant width,
// angle (-1: the slant width is given instead) and height.
#pragma once

namespace nostrel {

struct ChamferTemplate {
    static constexpr int kMinWidth = 100;

    int width = 400;
    int slantWidth = 0;
    int angle = 45;
    int height = 400;
};

} // namespace nostrel
