/*
 * Copies the finished picture from the draw buffer into a texture and later paints it back pixel
 * for pixel, so that a view can show it again without drawing its contents. Keep fills the
 * texture, Show draws it only when Has accepts the size asked for, and Release gives it up. All
 * three need the OpenGL context that owns the texture to be current. The texture is kept between
 * frames and may be larger than the picture, which then lies in its lower left corner.
 */
#include "tolvek/sys/gl/kept_frame.h"

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

namespace sys {

namespace {

// 1000 gives 1024, 1024 stays and anything below 2 gives 1. The loop ends at 2^30, so the shift
// cannot overflow an int.
int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

} // namespace

void KeptFrame::Keep(int width, int height) {
    // Cleared first, so that every early return leaves no frame marked as kept.
    kept_ = false;
    if (width <= 0 || height <= 0) return;
    // An error the frame left must not read as this copy's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // The texture only grows: after 1024 by 768, a frame of 800 by 600 uses the same storage.
    if (texture_ == 0 || width > textureWidth_ || height > textureHeight_) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        // OpenGL 1.1 knows only textures of powers of two.
        const bool anySize = GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two;
        const int w = anySize ? width : PowerOfTwoAtLeast(width);
        const int h = anySize ? height : PowerOfTwoAtLeast(height);
        if (w > largest || h > largest) return;
        if (texture_ == 0) {
            GLuint name = 0;
            glGenTextures(1, &name);
            texture_ = name;
            if (texture_ == 0) return;
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default minifying filter expects mipmaps, and without them this texture would be
        // incomplete and not be drawn.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR) {
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
            // Sizes of zero make the next Keep allocate again, under the same texture name.
            textureWidth_ = textureHeight_ = 0;
            return;
        }
        textureWidth_ = w;
        textureHeight_ = h;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    GLint readBefore = GL_BACK;
    GLint drawn = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBefore);
    glGetIntegerv(GL_DRAW_BUFFER, &drawn);
    // The copy reads from the read buffer, which need not be the one the frame was drawn to.
    glReadBuffer(static_cast<GLenum>(drawn));
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    kept_ = glGetError() == GL_NO_ERROR;
    glReadBuffer(static_cast<GLenum>(readBefore));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    width_ = width;
    height_ = height;
}

bool KeptFrame::Show(int width, int height) {
    if (!Has(width, height)) return false;
    // This saves the viewport, switches, texture binding and matrix mode, but not the matrices,
    // which are pushed one by one.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel, with the origin at the lower left as in the copy.
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, width, height);
    // Pixel for pixel: nothing but the texture's texels may reach the buffer.
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_LIGHTING, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST,
                       GL_FOG, GL_DITHER, GL_LINE_STIPPLE, GL_POLYGON_STIPPLE, GL_CULL_FACE, GL_COLOR_LOGIC_OP,
                       GL_MULTISAMPLE, GL_TEXTURE_1D, GL_COLOR_MATERIAL})
        glDisable(cap);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // The part of the texture that the picture fills: 800 pixels in a width of 1024 give 0.78125.
    const float s = static_cast<float>(width) / static_cast<float>(textureWidth_);
    const float t = static_cast<float>(height) / static_cast<float>(textureHeight_);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(0, 0);
    glTexCoord2f(s, 0.0f);
    glVertex2i(width, 0);
    glTexCoord2f(s, t);
    glVertex2i(width, height);
    glTexCoord2f(0.0f, t);
    glVertex2i(0, height);
    glEnd();
    // Each matrix is popped in its own mode; glPopAttrib comes last and brings back the caller's
    // mode.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    return true;
}

void KeptFrame::Release() {
    if (texture_ != 0) {
        const GLuint name = texture_;
        glDeleteTextures(1, &name);
    }
    // With the name at zero a second Release deletes nothing, and the next Keep makes a new
    // texture.
    texture_ = 0;
    textureWidth_ = textureHeight_ = 0;
    kept_ = false;
}

} // namespace sys
