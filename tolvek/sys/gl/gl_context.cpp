// sys::GLContext: creation and destruction, frames and overlays, projection, state
// switches, colours, matrices, normals, display lists, the pen and the tube strips.
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/model_list_chunks.h"

#include <algorithm>
#include <cmath>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/gl/bar_texture.h"
#include "tolvek/sys/gl/polygon_stipple.h"

namespace sys {

namespace {

void LoadMatrix(GLenum mode, const Matrix44& m) {
    glMatrixMode(mode);
    glLoadMatrixd(&m.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
}

// A default view before the first frame: drawing into a list compiled before any frame
// still finds a pixel size.
const ViewTransform kNoView{};

} // namespace

// ---- creation and destruction ----------------------------------------------------------

std::unique_ptr<GLContext> GLContext::Create(HDC dc, bool bitmap) {
    if (dc == nullptr) return nullptr;
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = bitmap ? PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI | PFD_DRAW_TO_BITMAP | PFD_DRAW_TO_WINDOW
                         : PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cStencilBits = 1;
    pfd.iLayerType = PFD_MAIN_PLANE;
    int format = ChoosePixelFormat(dc, &pfd);
    if (format == 0) {
        // No format has everything asked for: take the DC's first one.
        format = 1;
        DescribePixelFormat(dc, format, sizeof pfd, &pfd);
    }
    if (!SetPixelFormat(dc, format, &pfd)) return nullptr;
    HGLRC rc = wglCreateContext(dc);
    if (rc == nullptr) return nullptr;

    std::unique_ptr<GLContext> context(new GLContext());
    context->dc_ = dc;
    context->glrc_ = rc;
    context->dpiX_ = GetDeviceCaps(dc, LOGPIXELSX);
    wglMakeCurrent(dc, rc);
    glewExperimental = GL_TRUE;
    glewInit(); // only the entry points beyond 1.1 depend on it; the answer is not needed
    // The bar texture is loaded now rather than at the first textured tube: a tube compiled
    // into a display list would otherwise carry its own copy of the image, uploaded again
    // at every call of the list.
    context->LoadBarTexture();
    return context;
}

std::unique_ptr<GLContext> GLContext::CreateOnDC(HDC dc) {
    return Create(dc, false);
}

std::unique_ptr<GLContext> GLContext::CreateOnBitmapDC(HDC dc) {
    return Create(dc, true);
}

std::unique_ptr<GLContext> GLContext::CreateForWindow(HWND window) {
    HDC dc = GetDC(window);
    if (dc == nullptr) return nullptr;
    std::unique_ptr<GLContext> context = CreateOnDC(dc);
    if (!context) {
        ReleaseDC(window, dc);
        return nullptr;
    }
    context->window_ = window;
    context->dpiX_ = GetDeviceCaps(dc, LOGPIXELSX);
    // The window's DC answers the logical pixels per inch of the screen it is on.
    context->dpiScale_ = static_cast<float>(context->dpiX_) / 96.0f;
    return context;
}

GLContext::~GLContext() {
    const bool current = glrc_ != nullptr && wglGetCurrentContext() == glrc_;
    // A shared list of another context is that context's to free: its name means nothing
    // here, and forgetting it would leave the list behind and compile it again.
    for (int* list : {&sharedModelList, &sharedNeighbourList}) {
        if (*list == 0 || !MadeList(*list)) continue;
        if (current) DeleteList(*list);
        *list = 0;
    }
    SharedModelChunks().Forget(*this, current);
    std::vector<int> tubes;
    tubeLists_.TakeAll(tubes);
    if (current) DeleteTubeLists(tubes);
    if (current) keptFrame_.Release();
    if (current) held_.Release();
    if (barTexture_ != 0 && current) {
        const GLuint name = barTexture_;
        glDeleteTextures(1, &name);
    }
    if (current) wglMakeCurrent(nullptr, nullptr);
    if (glrc_ != nullptr) wglDeleteContext(glrc_);
    if (window_ != nullptr && dc_ != nullptr) ReleaseDC(window_, dc_);
}

void GLContext::DropLists() {
    if (!MakeCurrent()) return;
    for (int* list : {&sharedModelList, &sharedNeighbourList}) {
        if (*list == 0 || !MadeList(*list)) continue;
        *list = 0;
    }
    SharedModelChunks().Forget(*this, true);
    std::vector<int> tubes;
    tubeLists_.TakeAll(tubes);
    keptFrame_.Release();
    for (const int name : madeLists_) glDeleteLists(static_cast<GLuint>(name), 1);
    madeLists_.clear();
}

void GLContext::LoadBarTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    barTexture_ = name;
    if (name == 0) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kBarTextureWidth, kBarTextureHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 kBarTexture.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

// ---- frame and view ----------------------------------------------------------------------

const ViewTransform& GLContext::View() const {
    return viewTransform_ != nullptr ? *viewTransform_ : kNoView;
}

void GLContext::SetBackground(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    background_[0] = red;
    background_[1] = green;
    background_[2] = blue;
    background_[3] = 255;
}

void GLContext::SetLightPosition(int which, float x, float y, float z) {
    float* p = which == 0 ? light0Position_ : light1Position_;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    p[3] = 1.0f;
}

void GLContext::BeginFrame(ViewTransform* transform, double x, double y, double width, double height) {
    viewTransform_ = transform;
    viewBox = nullptr;
    matrixDepth_ = 0;
    forcedColor = 0;
    textKey_ = 0;
    textEditor_ = nullptr;
    viewport_[0] = x;
    viewport_[1] = y;
    viewport_[2] = width;
    viewport_[3] = height;
    projection_ = View().Projection(width, height);
    keptFrame_.Forget();
    held_.Clear();
    root_ = View().matrix;
    overlay_ = false;

    wglMakeCurrent(dc_, glrc_);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glClearColor(background_[0] / 255.0f, background_[1] / 255.0f, background_[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    LoadMatrix(GL_PROJECTION, projection_);
    glLoadMatrixd(&View().matrix.m[0][0]);

    glShadeModel(GL_SMOOTH);
    // Every switch starts the frame off, in OpenGL as in the state bits.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    stateBits_ = 0;
    glEnable(GL_BLEND);
    blendOn_ = true;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_MULTISAMPLE);
    glFrontFace(GL_CCW);
    glLineStipple(3, 0xAAAA);
    glPolygonStipple(HighlightStipple());
    std::vector<int> stale;
    tubeLists_.StartFrame(stale);
    DeleteTubeLists(stale);
    textStrokes_.StartFrame();
}

void GLContext::EndFrame() {
    DrawHeld();
    if (keepFrames && viewport_[0] == 0.0 && viewport_[1] == 0.0)
        keptFrame_.Keep(static_cast<int>(viewport_[2]), static_cast<int>(viewport_[3]));
    glFlush();
    SwapBuffers(dc_);
    wglMakeCurrent(nullptr, nullptr);
}

bool GLContext::ShowKeptFrame(int width, int height) {
    if (!keptFrame_.Has(width, height) || !MakeCurrent()) return false;
    const bool shown = keptFrame_.Show(width, height);
    glFlush();
    SwapBuffers(dc_);
    wglMakeCurrent(nullptr, nullptr);
    return shown;
}

bool GLContext::MakeCurrent() {
    return wglMakeCurrent(dc_, glrc_) == TRUE;
}

bool GLContext::BeginHeldFill(const Bound2d& box) {
    PrimitiveBatch::Window window;
    window.view = root_;
    window.pixel = View().pixelSize;
    window.width = viewport_[2];
    window.height = viewport_[3];
    // A line lights pixels within half its width and one more of its path, a fill within one
    // of its outline.
    window.margin = std::abs(lineWidth_) / 2.0 + 2.0;
    if (matrixDepth_ == 0 && !overlay_ && held_.BeginFill(box, window)) return true;
    DrawHeld();
    // Nothing held: the fill's place is the first whatever the matrix.
    return held_.BeginFill(box, window);
}

void GLContext::DrawHeld() {
    if (held_.Empty()) return;
    held_.Draw();
    // The colour array left OpenGL's current colour undefined.
    glColor4f(glColor_[0], glColor_[1], glColor_[2], glColor_[3]);
}

void GLContext::BeginOverlay() {
    DrawHeld();
    overlay_ = true;
    if (Compiling()) SyncList(true, Frames::All);
    const double w = viewport_[2], h = viewport_[3];
    Matrix44 scale;
    scale.m[0][0] = 2.0 / w;
    scale.m[1][1] = 2.0 / h;
    scale.m[2][2] = projection_.m[2][2];
    scale.m[3][2] = projection_.m[3][2];
    LoadMatrix(GL_PROJECTION, Matrix44::Multiply(Matrix44::Translation(-w / 2.0, -h / 2.0, 0.0), scale));
    glLoadIdentity();
    SetDepthTest(false);
    SetLighting(false);
}

void GLContext::EndOverlay() {
    DrawHeld();
    overlay_ = false;
    if (matrixDepth_ == 0) root_ = View().matrix;
    if (Compiling()) SyncList(true, Frames::All);
    LoadMatrix(GL_PROJECTION, projection_);
    glLoadMatrixd(&View().matrix.m[0][0]);
}

bool GLContext::Unproject(float x, float y, float depth, Point3d* out) const {
    Matrix44 m = Matrix44::Multiply(View().matrix, projection_);
    if (!m.Invert()) return false;
    m = Matrix44::Multiply(m, Matrix44::Rotation(0.0, 0.0, 1.0, -View().angle));
    const double vx = viewport_[0], vy = viewport_[1], w = viewport_[2], h = viewport_[3];
    const Point3d device((x - vx) / w * 2.0 - 1.0, (h - y - vy) / h * 2.0 - 1.0, depth * 2.0 - 1.0);
    Point3d p = m.TransformPoint3d(device);
    if (std::isnan(p.z)) p.z = 0.0;
    if (out != nullptr) *out = p;
    return true;
}

void GLContext::Project(const Point3d& model, Point3d* out, bool flipY) const {
    const Point3d turned = Matrix44::Rotation(0.0, 0.0, 1.0, View().angle).TransformPoint3d(model);
    const Point3d p = Matrix44::Multiply(View().matrix, projection_).TransformPoint3d(turned);
    const double vx = viewport_[0], vy = viewport_[1], w = viewport_[2], h = viewport_[3];
    const double wx = (p.x * 0.5 + 0.5) * w + vx;
    const double wy = (p.y * 0.5 + 0.5) * h + vy;
    if (out != nullptr) *out = Point3d(wx, flipY ? h - wy : wy, p.z * 0.5 + 0.5);
}

// ---- state switches ----------------------------------------------------------------------

void GLContext::SetDepthTest(bool on) {
    if (on == ((stateBits_ & kDepthTestOn) != 0)) return;
    DrawHeld();
    // A list being compiled receives the switch before its next primitive (SyncList).
    if (on) {
        if (!Compiling()) glEnable(GL_DEPTH_TEST);
        stateBits_ |= kDepthTestOn;
    } else {
        if (!Compiling()) glDisable(GL_DEPTH_TEST);
        stateBits_ &= ~kDepthTestOn;
    }
}

void GLContext::ConfigureLights() {
    static const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    static const GLfloat diffuse[] = {0.6f, 0.6f, 0.6f, 1.0f};
    static const GLfloat specular[] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat* positions[] = {light0Position_, light1Position_};
    for (int i = 0; i < 2; ++i) {
        const GLenum light = GL_LIGHT0 + static_cast<GLenum>(i);
        // OpenGL places the light with the model-view matrix in force now.
        glLightfv(light, GL_POSITION, positions[i]);
        glLightfv(light, GL_AMBIENT, ambient);
        glLightfv(light, GL_DIFFUSE, diffuse);
        glLightfv(light, GL_SPECULAR, specular);
    }
    glMaterialf(GL_FRONT, GL_SHININESS, 120.0f);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    stateBits_ |= kLightsConfigured;
}

void GLContext::SetLighting(bool on) {
    if (on == ((stateBits_ & kLightingOn) != 0)) return;
    DrawHeld();
    // A list being compiled receives the switch before its next primitive (SyncList); its
    // lights are the caller's.
    if (on) {
        if ((stateBits_ & kLightsConfigured) == 0) ConfigureLights();
        if (!Compiling()) {
            glEnable(GL_LIGHTING);
            glEnable(GL_COLOR_MATERIAL);
        }
        stateBits_ |= kLightingOn;
        SetDepthTest(true);
    } else {
        if (!Compiling()) {
            glDisable(GL_LIGHTING);
            glDisable(GL_COLOR_MATERIAL);
        }
        stateBits_ &= ~kLightingOn;
        SetDepthTest(false);
    }
}

void GLContext::SetStipple(bool on) {
    if (on == ((stateBits_ & kStippleOn) != 0)) return;
    DrawHeld();
    if (on) {
        glEnable(GL_LINE_STIPPLE);
        glEnable(GL_POLYGON_STIPPLE);
        stateBits_ |= kStippleOn;
    } else {
        glDisable(GL_LINE_STIPPLE);
        glDisable(GL_POLYGON_STIPPLE);
        stateBits_ &= ~kStippleOn;
    }
}

void GLContext::SetLineWidth(float width) {
    // The segments held are drawn in the width they were drawn in.
    if (width != lineWidth_) DrawHeld();
    lineWidth_ = width;
    glLineWidth(width);
}

// ---- colours -------------------------------------------------------------------------------

void GLContext::SetGlColor(float red, float green, float blue, float alpha) {
    // Outside lists the colour OpenGL holds, when known, is glColor_, and the batch's is its
    // bytes: the same colour again changes nothing. A floor's members set their pens and keys
    // many times a member, mostly to the colour they already have.
    if (listMode_ == 0 && glColorKnown_ && glColor_[0] == red && glColor_[1] == green && glColor_[2] == blue &&
        glColor_[3] == alpha)
        return;
    // A list being compiled receives the colour with its next primitive (SyncList).
    if (Compiling()) {
        colourWanted_ = true;
    } else {
        glColor4f(red, green, blue, alpha);
        if (listMode_ == 0) glColorKnown_ = true;
    }
    glColor_[0] = red;
    glColor_[1] = green;
    glColor_[2] = blue;
    glColor_[3] = alpha;
    std::uint8_t bytes[4] = {0, 0, 0, 0};
    colourInBytes_ = true;
    for (int i = 0; i < 4 && colourInBytes_; ++i) {
        const float v = glColor_[i];
        if (!(v >= 0.0f && v <= 1.0f)) {
            colourInBytes_ = false;
            break;
        }
        const int n = static_cast<int>(v * 255.0f + 0.5f);
        bytes[i] = static_cast<std::uint8_t>(n);
        colourInBytes_ = static_cast<float>(n) / 255.0f == v;
    }
    if (colourInBytes_) held_.SetColour(bytes);
}

void GLContext::SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (streamHash_ != nullptr) return streamHash_->SetColor(red, green, blue);
    if (red != 0 || green != 0 || blue != 0) {
        color_[0] = red;
        color_[1] = green;
        color_[2] = blue;
    } else {
        // Black asks for what stands out on the background: white on black, black on white.
        for (int i = 0; i < 3; ++i)
            color_[i] = static_cast<std::uint8_t>(~background_[i]);
    }
    if (forcedColor != 0) {
        color_[0] = static_cast<std::uint8_t>(forcedColor & 0xFF);
        color_[1] = static_cast<std::uint8_t>((forcedColor >> 8) & 0xFF);
        color_[2] = static_cast<std::uint8_t>((forcedColor >> 16) & 0xFF);
    }
    SetGlColor(color_[0] / 255.0f, color_[1] / 255.0f, color_[2] / 255.0f, 1.0f);
}

void GLContext::SetEntity(std::uint64_t value) {
    if (streamHash_ != nullptr) return streamHash_->SetEntity(value);
    if (highlightEntity != nullptr && value == reinterpret_cast<std::uintptr_t>(highlightEntity))
        SetGlColor(1.0f, 0.0f, 0.0f, 1.0f);
    else
        SetGlColor(color_[0] / 255.0f, color_[1] / 255.0f, color_[2] / 255.0f, 1.0f);
}

void GLContext::CurrentGlColor(float out[4]) {
    std::copy(glColor_, glColor_ + 4, out);
    // While a list is compiled OpenGL's current colour is not the one the list sets. Outside
    // one it is asked of OpenGL only when a list called may have set it: the question makes
    // the renderer draw every vertex it holds first.
    if (glColorKnown_ || listMode_ != 0) return;
    GLint compiling = 0;
    glGetIntegerv(GL_LIST_INDEX, &compiling);
    if (compiling != 0) return;
    glGetFloatv(GL_CURRENT_COLOR, out);
    std::copy(out, out + 4, glColor_);
    glColorKnown_ = true;
}

void GLContext::SaveColour(float saved[4]) {
    DrawHeld();
    CurrentGlColor(saved);
    // The attribute saved is the colour the list has received.
    if (Compiling()) SyncList(true, Frames::Keep);
    glPushAttrib(GL_CURRENT_BIT);
}

void GLContext::RestoreColour(const float saved[4]) {
    DrawHeld();
    glPopAttrib();
    glColorKnown_ = false;
    // What was drawn in between may have set OpenGL's colour itself.
    listColourKnown_ = false;
    // Mesa does not always hand the popped colour on to the vertices that follow a line
    // strip drawn before the push: the colour is set again.
    SetGlColor(saved[0], saved[1], saved[2], saved[3]);
}

// Outside lists blending is left on and the colour made opaque again instead of blending
// being switched off: what follows draws the same (an opaque colour blends to itself, as it
// does from the start of every frame), and every switch of blending makes the renderer draw
// the vertices it holds, which on a floor of translucent members cut the frame into a draw
// per member. A list gets the switches as they were.
bool GLContext::BeginTranslucent(double opacity) {
    if (!(opacity > 0.0 && opacity < 1.0)) return false;
    GLfloat c[4];
    CurrentGlColor(c);
    if (listMode_ != 0 || !blendOn_) {
        DrawHeld();
        glEnable(GL_BLEND);
    }
    if (listMode_ == 0) blendOn_ = true;
    SetGlColor(c[0], c[1], c[2], static_cast<float>(opacity));
    return true;
}

void GLContext::EndTranslucent(bool blended) {
    if (!blended) return;
    if (listMode_ != 0)
        glDisable(GL_BLEND);
    else
        SetGlColor(glColor_[0], glColor_[1], glColor_[2], 1.0f);
}

// ---- matrices and normals ------------------------------------------------------------------

// While a list is compiled a push is only noted, and translations inside it are added to
// the vertices that know of them (EmitVertex); anything else compiles the pushes first.
int GLContext::PushMatrix() {
    if (streamHash_ != nullptr) return streamHash_->PushMatrix();
    if (Compiling())
        framesNotCompiled_.push_back(frameOffset_);
    else
        glPushMatrix();
    return ++matrixDepth_;
}

void GLContext::PopMatrix() {
    if (streamHash_ != nullptr) return streamHash_->PopMatrix();
    // An unbalanced pop has nothing of this frame to restore: OpenGL's stack and the depth
    // (which the culling of fills reads) stay as they are.
    if (matrixDepth_ <= 0) return;
    if (!framesNotCompiled_.empty()) {
        frameOffset_ = framesNotCompiled_.back();
        framesNotCompiled_.pop_back();
    } else {
        DrawHeld();
        glPopMatrix();
    }
    --matrixDepth_;
}

void GLContext::Translate(double dx, double dy, double dz) {
    if (streamHash_ != nullptr) return streamHash_->Translate(dx, dy, dz);
    if (!framesNotCompiled_.empty())
        frameOffset_ = frameOffset_.Add(Point3d(dx, dy, dz));
    else {
        DrawHeld();
        if (matrixDepth_ == 0) root_ = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), root_);
        glTranslated(dx, dy, dz);
    }
}

void GLContext::TranslateBy(const Point3d& offset) {
    if (streamHash_ != nullptr) return streamHash_->TranslateBy(offset);
    Translate(offset.x, offset.y, offset.z);
}

void GLContext::Rotate(double angle, const Point3d& axis) {
    if (streamHash_ != nullptr) return streamHash_->Rotate(angle, axis);
    const Matrix44 r = Matrix44::Rotation(axis, angle);
    MultMatrix(r);
}

void GLContext::MultMatrix(const Matrix44& matrix) {
    if (streamHash_ != nullptr) return streamHash_->MultMatrix(matrix);
    if (!framesNotCompiled_.empty()) CompileFrames();
    DrawHeld();
    if (matrixDepth_ == 0) root_ = Matrix44::Multiply(matrix, root_);
    glMultMatrixd(&matrix.m[0][0]);
}

void GLContext::SetNormal(const Point3d& normal) {
    if (streamHash_ != nullptr) return streamHash_->SetNormal(normal);
    normal_ = normal;
    ++normalsSet_;
    const Point3d n = View().matrix.TransformVector3d(normal);
    glNormal3d(n.x, n.y, n.z);
}

bool GLContext::IsWide(double width) const {
    return width > 1.0 && width / View().pixelSize > 2.0;
}

// ---- the pen and the tube strips -----------------------------------------------------------

void GLContext::Begin(int mode, double x, double y) {
    BeginPrimitive(static_cast<GLenum>(mode), true);
    EmitVertex(x, y);
}

void GLContext::End(int, double, double) {
    glEnd();
}

void GLContext::Vertex(double x, double y) {
    EmitVertex(x, y);
}

void GLContext::BeginStrip() {
    BeginPrimitive(GL_QUAD_STRIP, true);
}

void GLContext::EndStrip() {
    glEnd();
}

void GLContext::TexCoord(double u, double v) {
    glTexCoord2d(u, v);
}

void GLContext::Vertex(double x, double y, double z) {
    EmitVertex(x, y, z);
}

} // namespace sys
