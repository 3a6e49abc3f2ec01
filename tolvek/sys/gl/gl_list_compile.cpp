// sys::GLContext: display lists, and what the context keeps back while one is compiled.
//
// A list of the whole model holds the drawing of many thousand entities, and each of them
// switches lighting and the bar texture on and off and pushes translations around its
// pieces. Compiled call by call, those switches cut the list's vertices into tiny batches
// that the renderer draws one by one. While a list is compiled, therefore, the switches
// (lighting with colour material, the depth test, the bar texture) and the colour are
// noted and go into the list just before the next primitive, and only when they differ
// from what the list has set already; so every primitive draws in the state it always did.
// A push followed by translations only is noted too and added to the vertices of the
// primitives that come through EmitVertex (tubes, spheres, outlines through the pen);
// before any other primitive, rotation or matrix work, the pushes are compiled as they
// came, with their translations.
//
// The list starts with lighting, the depth test and the bar texture off, as BeginList
// leaves them, and with whatever colour the caller has when it calls the list: a colour
// set before BeginList is not compiled into it.
#include <algorithm>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/draw/draw_stream_hash.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

int GLContext::NewListName() {
    const int name = static_cast<int>(glGenLists(1));
    if (name != 0) madeLists_.insert(name);
    return name;
}

void GLContext::BeginList(int name, int mode) {
    DrawHeld();
    SetLighting(false);
    listSavedBits_ = stateBits_;
    listMode_ = mode;
    // The lights are the caller's (CallList sets them up), not the list's.
    stateBits_ |= kLightsConfigured;
    listBits_ = stateBits_;
    textureWanted_ = false;
    listTexture_ = false;
    colourWanted_ = false;
    listColourKnown_ = false;
    framesNotCompiled_.clear();
    frameOffset_ = Point3d(0.0, 0.0, 0.0);
    glNewList(static_cast<GLuint>(name), static_cast<GLenum>(mode));
}

void GLContext::EndList() {
    SetLighting(false);
    // The list ends as it would have ended call by call: switches off, the last colour
    // set, and a push left open compiled.
    if (Compiling()) SyncList(true, Frames::All);
    glEndList();
    // The colour last set went into the list; OpenGL's own is what a compiled list left.
    glColorKnown_ = false;
    // Compiling alone changed nothing in OpenGL: the switches are as before the list.
    if (listMode_ == GL_COMPILE) stateBits_ = listSavedBits_;
    else if ((listSavedBits_ & kLightsConfigured) == 0) stateBits_ &= ~kLightsConfigured;
    listMode_ = 0;
    textureWanted_ = false;
    colourWanted_ = false;
}

void GLContext::CallList(int name) {
    DrawHeld();
    SetLighting(false);
    if (Compiling()) {
        // A list called from the list being compiled starts in the state lists start in
        // and leaves the colour to itself.
        SyncList(true, Frames::All);
        glCallList(static_cast<GLuint>(name));
        listColourKnown_ = false;
        return;
    }
    if ((stateBits_ & kLightsConfigured) == 0) ConfigureLights();
    glCallList(static_cast<GLuint>(name));
    // The list may have set a colour of its own, and switched blending off.
    if (listMode_ == 0) {
        glColorKnown_ = false;
        blendOn_ = false;
    }
}

GLContext::Carried GLContext::CarriedState() const {
    Carried state;
    std::copy(color_, color_ + 3, state.color);
    state.normal = normal_;
    state.textKey = textKey_;
    std::copy(glColor_, glColor_ + 4, state.glColor);
    return state;
}

void GLContext::SetCarriedState(const Carried& state) {
    std::copy(state.color, state.color + 3, color_);
    normal_ = state.normal;
    textKey_ = state.textKey;
    std::copy(state.glColor, state.glColor + 4, glColor_);
}

void GLContext::ResumeLists(const Carried& state) {
    DrawHeld();
    SetCarriedState(state);
    glColor4fv(state.glColor);
    // As the lists hold it: turned by the view, as SetNormal turns what it is given.
    const Point3d n = View().matrix.TransformVector3d(state.normal);
    glNormal3d(n.x, n.y, n.z);
    glColorKnown_ = false;
}

std::uint64_t GLContext::CompileKey() const {
    DrawStreamHash key(1, renderMode);
    const ViewTransform& view = View();
    for (const auto& row : view.matrix.m)
        for (double v : row) key.AddDouble(v);
    key.AddDouble(view.pixelSize);
    for (double v : viewport_) key.AddDouble(v);
    for (std::uint8_t b : background_) key.Add(b);
    key.Add(forcedColor);
    key.Add(reinterpret_cast<std::uintptr_t>(highlightEntity));
    key.Add(reinterpret_cast<std::uintptr_t>(textEditor_));
    if (viewBox != nullptr) {
        key.AddDouble(viewBox->min.x);
        key.AddDouble(viewBox->min.y);
        key.AddDouble(viewBox->max.x);
        key.AddDouble(viewBox->max.y);
    }
    key.Add(static_cast<std::uint64_t>(matrixDepth_));
    key.Add(batchLists ? 1 : 0);
    key.AddDouble(dpiScale_);
    return key.Value();
}

void GLContext::HashDrawing(DrawStreamHash& hash, const std::function<void(WorldDraw*)>& draw) {
    struct Scope {
        GLContext& gl;
        std::uint32_t stateBits;
        std::int32_t matrixDepth;
        InPlaceTextView* textEditor;
        Carried carried;
        GLuint scratch;
        ~Scope() {
            gl.streamHash_ = nullptr;
            if (scratch != 0) {
                glEndList();
                glDeleteLists(scratch, 1);
            }
            gl.stateBits_ = stateBits;
            gl.matrixDepth_ = matrixDepth;
            gl.textEditor_ = textEditor;
            gl.SetCarriedState(carried);
        }
    };
    // What is held is the frame's, not the scratch list's.
    DrawHeld();
    Scope scope{*this, stateBits_, matrixDepth_, textEditor_, CarriedState(), glGenLists(1)};
    if (scope.scratch != 0) glNewList(scope.scratch, GL_COMPILE);
    streamHash_ = &hash;
    draw(this);
}

void GLContext::DeleteList(int name) {
    glDeleteLists(static_cast<GLuint>(name), 1);
    madeLists_.erase(name);
}

// ---- what the list has not received yet --------------------------------------------------

void GLContext::BeginPrimitive(unsigned mode, bool offsetVertices) {
    DrawHeld();
    if (!Compiling()) {
        glBegin(mode);
        return;
    }
    SyncList(false, offsetVertices ? Frames::Keep : Frames::IfMoved);
    // Mesa's list compiler loses the closing segment of a line loop whose vertices straddle
    // two of its vertex buffers, which long unbroken runs make likely. A pass-through token
    // does nothing outside feedback mode but makes the compiler start a fresh buffer here.
    if (mode == GL_LINE_LOOP) glPassThrough(0.0f);
    glBegin(mode);
    // Inside the primitive the colour is one more vertex attribute, which keeps the run of
    // vertices unbroken.
    SyncColour();
}

void GLContext::EmitVertex(double x, double y, double z) {
    if (framesNotCompiled_.empty())
        glVertex3d(x, y, z);
    else
        glVertex3d(x + frameOffset_.x, y + frameOffset_.y, z + frameOffset_.z);
}

void GLContext::EmitVertex(double x, double y) {
    if (framesNotCompiled_.empty())
        glVertex2d(x, y);
    else
        glVertex3d(x + frameOffset_.x, y + frameOffset_.y, frameOffset_.z);
}

void GLContext::SyncList(bool colour, Frames frames) {
    const bool moved = frameOffset_.x != 0.0 || frameOffset_.y != 0.0 || frameOffset_.z != 0.0;
    if (frames == Frames::All || (frames == Frames::IfMoved && moved)) CompileFrames();
    const std::uint32_t changed = stateBits_ ^ listBits_;
    if ((changed & kLightingOn) != 0) {
        if ((stateBits_ & kLightingOn) != 0) {
            glEnable(GL_LIGHTING);
            glEnable(GL_COLOR_MATERIAL);
        } else {
            glDisable(GL_LIGHTING);
            glDisable(GL_COLOR_MATERIAL);
        }
    }
    if ((changed & kDepthTestOn) != 0) {
        if ((stateBits_ & kDepthTestOn) != 0)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    listBits_ = stateBits_;
    if (textureWanted_ != listTexture_) {
        if (textureWanted_) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, barTexture_);
        } else {
            glBindTexture(GL_TEXTURE_2D, 0);
            glDisable(GL_TEXTURE_2D);
        }
        listTexture_ = textureWanted_;
    }
    if (colour) SyncColour();
}

void GLContext::SyncColour() {
    if (!colourWanted_) return;
    colourWanted_ = false;
    if (listColourKnown_ && std::equal(glColor_, glColor_ + 4, listColour_)) return;
    glColor4f(glColor_[0], glColor_[1], glColor_[2], glColor_[3]);
    std::copy(glColor_, glColor_ + 4, listColour_);
    listColourKnown_ = true;
}

void GLContext::CompileFrames() {
    // Each push with the translation made inside it before the next push.
    const std::size_t n = framesNotCompiled_.size();
    for (std::size_t i = 0; i < n; ++i) {
        glPushMatrix();
        const Point3d& inner = i + 1 < n ? framesNotCompiled_[i + 1] : frameOffset_;
        const Point3d d = inner.Subtract(framesNotCompiled_[i]);
        if (d.x != 0.0 || d.y != 0.0 || d.z != 0.0) glTranslated(d.x, d.y, d.z);
    }
    framesNotCompiled_.clear();
    frameOffset_ = Point3d(0.0, 0.0, 0.0);
}

} // namespace sys
