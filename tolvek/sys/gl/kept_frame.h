// sys::KeptFrame: the last picture a context drew, kept in a texture of its own, so that a
// window shown again (uncovered, a menu gone from over it) gets it back without its model
// being drawn anew.
#pragma once

#include <cstdint>

namespace sys {

// Every operation runs with the owning context current. The picture is copied out of the
// buffer drawn into (the back buffer of a double-buffered context) before the buffers swap,
// and shown again pixel for pixel into the same buffer, which the caller then presents.
class KeptFrame {
public:
    // The width x height pixels at the lower left of the buffer drawn into become the kept
    // picture; nothing is kept (and Has answers false) when no texture can hold them.
    void Keep(int width, int height);
    // Draws the kept picture over the whole viewport of its size, leaving OpenGL's state as it
    // was; false, nothing drawn, when none is kept or it was of another size.
    bool Show(int width, int height);
    bool Has(int width, int height) const { return kept_ && width == width_ && height == height_; }
    // What is kept no longer stands for the window (a frame begun over it).
    void Forget() { kept_ = false; }
    // The texture goes (the context is current, or going with it).
    void Release();

private:
    std::uint32_t texture_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool kept_ = false;
};

} // namespace sys
