// sys::GLContext: the screen drawing sink (kind 1), an OpenGL 1.1 rendering context on a
// window or on a printer or memory device context, drawing every sys::WorldDraw call of
// entities, jigs and grips in immediate mode; outside display lists the segments of lines and
// texts and the triangles of plan fills are held back and drawn from vertex buffers together.
//
// Index:
//   gl_context.cpp    creation and destruction, frames and overlays, projection between
//                     window pixels and the model, state switches, colours, matrices,
//                     normals, display lists, the pen
//   gl_lines.cpp      lines, circles and arcs, polylines with bands and construction lines,
//                     the flat bar, dimensions, hatches and 2D fills, vertex buffers
//   gl_surfaces.cpp   triangles, tessellated faces, walls, bands, cylinders, spheres, tubes
//   gl_text.cpp       stroked texts and their in-place editing
//   gl_overlays.cpp   selection window, circles, orbit gizmo, axis triad, ticks, snap
//                     markers, text labels rendered by GDI
//   gl_list_compile.cpp  display lists, and what the context keeps back while one is
//                     compiled (switches, bar texture, colour, pushed translations)
//   primitive_batch.h the segments and fill triangles held back outside lists, and how a
//                     fill may go ahead of segments held before it
//
// Life: the view makes one per window (CreateForWindow) and keeps it. A frame is
// BeginFrame ... EndFrame; the rendering context is current only inside frames and after
// MakeCurrent (display-list work outside a frame). The view sets renderMode, viewBox,
// forcedColor and highlightEntity directly; BeginFrame resets viewBox, forcedColor, the
// text key and the text editor, and the state switches, for each frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/draw_stream_hash.h"
#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/gl/in_place_text_view.h"
#include "tolvek/sys/gl/kept_frame.h"
#include "tolvek/sys/gl/primitive_batch.h"
#include "tolvek/sys/gl/text_stroke_cache.h"
#include "tolvek/sys/gl/tube_list_cache.h"
#include "tolvek/sys/gl/view_transform.h"

namespace sys {

class GLContext final : public WorldDraw, public DrawPen, public TubeStripSink {
public:
    // stateBits.
    static constexpr std::uint32_t kLightsConfigured = 0x1; // both lights set up in this frame
    static constexpr std::uint32_t kLightingOn = 0x2;
    static constexpr std::uint32_t kDepthTestOn = 0x4;
    static constexpr std::uint32_t kStippleOn = 0x8;

    // ---- creation ----------------------------------------------------------------------
    // A double-buffered context on the window's client area; null when the window offers no
    // pixel format or context. The context keeps the window's DC until it is destroyed.
    static std::unique_ptr<GLContext> CreateForWindow(HWND window);
    // The same on a window DC that the caller keeps.
    static std::unique_ptr<GLContext> CreateOnDC(HDC dc);
    // A single-buffered context on a printer or memory DC that the caller keeps; what is
    // drawn lands in the DC's pixels at EndFrame.
    static std::unique_ptr<GLContext> CreateOnBitmapDC(HDC dc);
    // Forgets the document's shared lists that this context made (deleting them when it is
    // current) and leaves those of other contexts alone; deletes the bar texture when
    // current, releases and deletes the rendering context and the window's DC.
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // ---- frame and view ----------------------------------------------------------------
    void SetBackground(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // Light 0 for which == 0, light 1 otherwise; stored as (x, y, z, 1) and set up, in the
    // model frame in force then, when lighting is first switched on in a frame.
    void SetLightPosition(int which, float x, float y, float z);
    // Starts a frame of the viewport (x, y, width, height) with the borrowed transform: makes
    // the context current, clears, loads the projection and transform.matrix.
    void BeginFrame(ViewTransform* transform, double x, double y, double width, double height);
    // Flushes, shows the picture (swaps the buffers or copies into the DC) and releases the
    // context. With keepFrames, a frame of a viewport at (0, 0) is kept first (kept_frame.h).
    void EndFrame();
    // Shows the frame kept at the last EndFrame again as that EndFrame showed it, when it is
    // of this size and no frame was begun since; false, nothing shown, otherwise (the caller
    // then draws a frame).
    bool ShowKeptFrame(int width, int height);
    bool HasKeptFrame(int width, int height) const { return keptFrame_.Has(width, height); }
    // Whether EndFrame keeps the frame it shows: the view's context does, so that a window
    // shown again costs no drawing of its model.
    bool keepFrames = false;
    // Makes the context current on its DC outside a frame; the result of the system call.
    bool MakeCurrent();
    // The window the context draws on; null for a printer or memory DC.
    HWND Window() const { return window_; }
    // Every display list the context made is deleted and its kept frame let go, so that
    // another document of the same window may draw with it: what a new context costs first
    // (the renderer builds its programs at the first frames) is then not paid again.
    void DropLists();
    // Outside lists the segments of lines and texts and the triangles of 2D fills are held
    // back and drawn together (primitive_batch.h) just before anything else reaches OpenGL
    // through the context, and at EndFrame. Code that calls OpenGL itself while a frame is
    // drawn calls this first.
    void DrawHeld();
    // Segments and triangles held back now, for the tests.
    std::size_t HeldSegments() const { return held_.Segments(); }
    std::size_t HeldTriangles() const { return held_.Triangles(); }
    // False: every primitive goes to OpenGL as it is drawn (what the batch is checked against).
    bool batchPrimitives = true;
    // Window-pixel coordinates: one unit a pixel, (0, 0) the viewport's lower-left corner;
    // depth test and lighting off. EndOverlay loads the frame's projection and the
    // transform's matrix again (a turn the view added after BeginFrame is not restored).
    void BeginOverlay();
    void EndOverlay();
    // The model point under the window pixel (x, y) (y from the top of the viewport) at the
    // depth (0 near, 1 far); false, out unchanged, when the view cannot be inverted.
    bool Unproject(float x, float y, float depth, Point3d* out) const;
    // The window position of a model point: x, y (from the top with flipY, else from the
    // bottom) and its depth.
    void Project(const Point3d& model, Point3d* out, bool flipY) const;
    // x, y, width, height of the frame (callers read them as x0, y0, x1, y1 while x and y are
    // 0, as the view's are).
    const double* Viewport() const { return viewport_; }
    const Matrix44& Projection() const { return projection_; }
    ViewTransform* GetViewTransform() const { return viewTransform_; }
    // The editor whose text replaces the next text of its key (null: none).
    void SetTextEditor(InPlaceTextView* editor) { textEditor_ = editor; }

    // ---- state switches (no GL call when the state is already in force) ---------------
    void SetDepthTest(bool on);
    // On: lights set up once per frame, lighting, colour material and the depth test on.
    // Off: lighting, colour material and the depth test off.
    void SetLighting(bool on);
    // Line and polygon stippling: the dashed look of selected entities.
    void SetStipple(bool on);
    void SetLineWidth(float width);
    std::uint32_t StateBits() const { return stateBits_; }

    // ---- display lists, on the current context (gl_list_compile.cpp) ---------------------
    // A list is compiled with lighting and the depth test off on entry and switched off
    // again at its end, so that calling it leaves the state switches as they were known:
    // BeginList and CallList switch lighting off first, EndList compiles the switch-off, and
    // CallList sets the lights up for the frame when that is not done yet. Inside a frame or
    // outside one after MakeCurrent.
    // While a list is compiled, the switches, the bar texture and the colour that drawing
    // asks for reach the list only just before the next primitive, and only when they
    // differ from what the list has set already; a translation pushed around a tube, a
    // sphere or an outline is added to its vertices instead of being compiled as matrix
    // work. Each primitive thus draws in the same state as before, while the list holds long
    // runs of vertices that the renderer draws in few batches.
    // 0 when OpenGL has none to give. The context remembers the names it made until they are
    // deleted through it.
    int NewListName();
    // The view compiles with GL_COMPILE.
    void BeginList(int name, int mode);
    void EndList();
    void CallList(int name);
    void DeleteList(int name);
    // The name was made by this context and not deleted through it.
    bool MadeList(int name) const { return madeLists_.count(name) != 0; }
    // False: lists are compiled call by call, every switch and push as it comes (what the
    // batched lists are checked against). Changed only between lists.
    bool batchLists = true;
    // The document's two lists shared by all its views (the whole model of the whole-building
    // modes and the neighbouring floor drawn in grey). List names belong to the context that
    // made them: only that context deletes and forgets them when it is destroyed, so that a
    // print context or a second view going away leaves the document's lists in place.
    static inline int sharedModelList = 0;
    static inline int sharedNeighbourList = 0;

    // What drawing leaves in the context for the drawing after it, besides OpenGL's own
    // state: the pen, the normal, the text key and the colour OpenGL was last given. A list
    // compiled in pieces gives each piece what the pieces before it left.
    struct Carried {
        std::uint8_t color[3] = {0, 0, 0};
        Point3d normal;
        std::uint64_t textKey = 0;
        float glColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };
    Carried CarriedState() const;
    void SetCarriedState(const Carried& state);
    // Outside lists, in a frame: the state as lists compiled one after another leave it for the
    // next, OpenGL's current colour and normal included, for a list called after others were
    // passed over.
    void ResumeLists(const Carried& state);
    // How often the normal was set, by SetNormal or by the drawing of a body: a change
    // tells that drawing left a normal of its own.
    std::uint64_t NormalsSet() const { return normalsSet_; }
    // Bar tubes swept into vertices (drawn immediately or compiled into a list), for tests
    // of the tube lists (tube_list_cache.h): a tube drawn again from its list adds nothing.
    std::uint64_t TubesSwept() const { return tubesSwept_; }
    // False: every tube is swept as it is drawn (what the tube lists are checked against).
    bool cacheTubes = true;
    // The texts' strokes kept between frames (for the tests: how many texts were stroked).
    const TextStrokeCache& TextStrokes() const { return textStrokes_; }
    TextStrokeCache& TextStrokes() { return textStrokes_; }
    // A hash of what compiled drawing depends on besides the calls themselves and the
    // carried state: the view, the viewport, the background, the view's fields, the matrix
    // depth. Drawing compiled under one key draws the same under the same key.
    std::uint64_t CompileKey() const;
    // Runs `draw` on this context with every drawing operation only added to `hash`:
    // nothing is drawn or compiled, and the context is left as it was. Drawing code that
    // takes the sink for this context finds it; OpenGL calls of its own go into a scratch
    // list that is thrown away. Outside a list being compiled.
    void HashDrawing(DrawStreamHash& hash, const std::function<void(WorldDraw*)>& draw);

    // ---- overlays and markers (gl_overlays.cpp) ----------------------------------------
    // A translucent green (crossing, dashed outline) or blue (window) rectangle, outlined
    // in white; blending is left off.
    void DrawSelectionRect(bool crossing, double x0, double y0, double x1, double y1);
    // A closed loop of count points about (cx, cy), radius taken by its absolute value.
    void DrawCircleOutline(double cx, double cy, double radius, int count);
    // Three green circles 50 pixels in radius about the pivot, in the model; leaves depth
    // test and lighting off.
    void DrawOrbitGizmo();
    // A cone or truncated cone from base to tip (segments at most 239); base and top discs
    // where their radii are above 0.
    void DrawFrustum(const Point3d& base, const Point3d& tip, double baseRadius, double topRadius, int segments);
    // A filled triangle pointing up (direction 0) or right (1), 10 pixels at 96 dpi.
    void DrawAxisTick(int x, int y, int direction);
    // The orange marker of a snap kind (1, 2, 4, 8, 16, 32) about an overlay point.
    void DrawSnapMarker(const Point2d& p, int kind);
    // The text rendered by GDI in the font into an image for DrawPixels: width and height
    // the measured size plus 4, rounded up to multiples of 4; rows from the bottom, 3 bytes
    // a pixel, shown as blue text on white. False, nothing written, for a null or empty text.
    bool RenderTextBitmap(HFONT font, const wchar_t* text, int* width, int* height,
                          std::vector<std::uint8_t>* pixels);
    // Draws an image of RenderTextBitmap with its lower-left corner at (x, y).
    void DrawPixels(double x, double y, const std::uint8_t* pixels, int width, int height);
    // The view's cursor marker: nothing is drawn.
    void DrawCursorMarker(int kind, int x, int y);

    // ---- the view's fields ---------------------------------------------------------------
    std::int32_t renderMode = 0;           // what RenderMode answers; below 1 no face is filled
    const Bound2d* viewBox = nullptr;      // the visible model box in plan, for culling fills
    std::uint32_t forcedColor = 0;         // 0x00BBGGRR replacing every colour; 0 none
    const void* highlightEntity = nullptr; // drawn red when it announces itself

    // ---- sys::WorldDraw ------------------------------------------------------------------
    int Kind() override { return 1; }
    int RenderMode() override { return renderMode; }
    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    int PushMatrix() override;
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const Point3d& offset) override;
    void Rotate(double angle, const Point3d& axis) override;
    void MultMatrix(const Matrix44& matrix) override;
    void SetEntity(std::uint64_t value) override;
    void DrawLine2d(const Point2d& a, const Point2d& b) override;
    void DrawLine2dAlt(const Point2d& a, const Point2d& b) override;
    void DrawLine3d(const Point3d& a, const Point3d& b) override;
    void DrawLine3dAlt(const Point3d& a, const Point3d& b) override;
    void DrawCircle(const Point3d& center, double radius) override;
    void DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) override;
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) override;
    void SetFaceFlags(std::uint64_t) override {}
    void SetNormal(const Point3d& normal) override;
    void DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) override;
    void DrawPolygonWithHoles(const PlanarFace& face) override;
    void DrawPolygon(const Point3d* points, int count) override;
    void DrawArcWall(const Arc2d& arc, double height) override;
    void DrawArcBand(const Arc2d& arc, double width) override;
    void DrawCylinder(const Point3d& baseCenter, double radius, double height) override;
    void SetTextKey(std::uint64_t key) override {
        if (streamHash_ != nullptr) return streamHash_->SetTextKey(key);
        textKey_ = key;
    }
    void DrawText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override;
    void DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                        float widthFactor, float linePitch) override;
    void DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                  bool textured) override;
    void DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                       int startHook, int endHook, int segments, bool textured) override;
    void DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter, double innerBendRadius,
                             int startHook, int endHook, bool tagParts) override;
    void DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                         float width) override;
    void DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap, double overshoot,
                       double tickSize, const wchar_t* textTemplate, double textHeight, double textOffset,
                       std::int32_t color, double scale) override;
    void DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale) override;
    void DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) override;
    void FillPolygon2d(const Point2d* points, int count, int fillType, double value) override;
    void DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float reserved,
                       double opacity) override;
    void DrawVertexBuffer(const PatternFill& fill) override;
    void DrawSphere(const Point3d& center, double radius, int segments) override;

    // ---- sys::DrawPen --------------------------------------------------------------------
    void Begin(int mode, double x, double y) override;
    void End(int mode, double x, double y) override;
    void Vertex(double x, double y) override;
    double PixelSize() override { return View().pixelSize; }

    // ---- sys::TubeStripSink: the surfaces of the bar tubes -------------------------------
    void BeginStrip() override;
    void EndStrip() override;
    void TexCoord(double u, double v) override;
    void Vertex(double x, double y, double z) override;

    // ---- internal operations, public for the drawing helpers -----------------------------
    // The arc edge p -> q of a bulged polyline, its centre line and, when wide, its band.
    void DrawArcEdge(const Point2d& p, const Point2d& q, double bulge, double width);
    // The corner offset of a band between the reversed incoming direction a and the outgoing
    // direction b (unit vectors): on the left of the path, 1 / sin(half the angle) long;
    // false where the path turns back by more than about 171 degrees.
    static bool MiterOffset(const Point2d& a, const Point2d& b, Point2d* offset);
    // The flat bar's pieces: a straight piece with its band, an arc as a ring segment, each
    // as wide as the half diameter d the bar path hands on.
    void BarSegmentCallback(const Point2d& start, const Point2d& end, const Point2d& direction, double d);
    void BarArcCallback(const Point2d& centre, double radius, double startAngle, double sweep, double d);
    void DrawArcBandStrip(const Arc2d& arc, double d);

    // The texture name of the bar texture.
    std::uint32_t BarTexture() const { return barTexture_; }
    float DpiScale() const { return dpiScale_; }
    int DpiX() const { return dpiX_; }

private:
    GLContext() = default;
    static std::unique_ptr<GLContext> Create(HDC dc, bool bitmap);

    // The borrowed transform, or a default one before the first frame.
    const ViewTransform& View() const;
    // A band would be wider than 2 pixels.
    bool IsWide(double width) const;
    // The colour OpenGL draws with; kept here too, so that a translucent fill compiled into a
    // display list still finds the colour set before it (OpenGL's current colour does not
    // change while a list is compiled).
    void SetGlColor(float red, float green, float blue, float alpha);
    // A segment goes to the batch rather than to OpenGL (false: the caller draws it in
    // immediate mode): outside lists and hashing, with a colour of whole bytes known.
    bool HoldsSegments() const { return HoldsFills() && colourInBytes_; }
    void HoldSegment(double ax, double ay, double az, double bx, double by, double bz) {
        held_.AddSegment(ax, ay, az, bx, by, bz);
        if (held_.Full()) DrawHeld();
    }
    // The triangles of a fill go to the batch: outside lists and hashing, with the colour known,
    // undashed (a dash pattern runs on along a strip, and the dashed selection is drawn member
    // by member between other primitives).
    bool HoldsFills() const {
        return batchPrimitives && listMode_ == 0 && streamHash_ == nullptr && glColorKnown_ &&
               (stateBits_ & kStippleOn) == 0;
    }
    // A fill of the points in `box` begins in the batch, whose triangles follow; what is held
    // is drawn first where the fill's place among it is not known (away from the frame's own
    // model-view matrix). False: the fill is to be drawn in immediate mode.
    bool BeginHeldFill(const Bound2d& box);
    // The colour drawn with now: OpenGL's, or while a list is compiled the one last set.
    void CurrentGlColor(float out[4]);
    // Around drawing that sets a colour of its own (a dimension's text, the editor's marks):
    // the current-colour attribute pushed, and popped and set again afterwards.
    void SaveColour(float saved[4]);
    void RestoreColour(const float saved[4]);
    // Opacity strictly between 0 and 1: blending on and the colour's alpha set; true when
    // EndTranslucent must switch blending off.
    bool BeginTranslucent(double opacity);
    void EndTranslucent(bool blended);
    // The line strip (a loop when closed) of 2D points, held as its segments when it can be.
    void HoldOrDrawStrip(const Point2d* points, int count, bool closed);
    // The line of `width` pixels through a and b across the whole view.
    void DrawConstructionLine(const Point2d& a, const Point2d& b, double width);
    // The solid fill of a polygon through the GLU tessellator (normal +Z, 2D vertices).
    void FillSolid(const Point2d* points, int count);
    // The lit face of one or more loops through the GLU tessellator (current normal).
    void FillFace(const std::vector<const Point3d*>& loops, const std::vector<int>& counts);
    void StrokeText(const Point3d& position, const wchar_t* text, float height, float angle, int alignment,
                    float widthFactor, const float* linePitch);
    void BindBarTexture(bool textured);
    void UnbindBarTexture(bool textured);
    void ConfigureLights();
    void LoadBarTexture();

    // ---- what a list being compiled has not received yet (gl_list_compile.cpp) ----------
    // A list is being compiled in batches.
    bool Compiling() const { return listMode_ != 0 && batchLists; }
    // glBegin of a primitive. While a list is compiled, the noted switches, texture and
    // colour go into the list first; a pushed translation too, unless the primitive's
    // vertices come through EmitVertex, which adds it.
    void BeginPrimitive(unsigned mode, bool offsetVertices = false);
    // The vertex (x, y, z), or (x, y) in the plane z = 0, moved by the pushed translation
    // not compiled into the list.
    void EmitVertex(double x, double y, double z);
    void EmitVertex(double x, double y);
    // The pen of a circle's or an arc's outline about its centre: its vertices moved to the
    // centre rather than drawn in a frame pushed there, so that a floor of circles holds its
    // chords in the batch with the lines around them instead of drawing each circle apart.
    class CentredPen;
    // Which pushes SyncList compiles: none, those only when a translation is in force (for
    // vertices that do not add it), or all (before anything else that reads the matrix).
    enum class Frames { Keep, IfMoved, All };
    // Brings the list up to date with what is noted: the switches and the texture, the
    // colour when `colour`, and the pushes as `frames` says.
    void SyncList(bool colour, Frames frames);
    // The colour noted, when the list has not received it.
    void SyncColour();
    // Compiles the pushes not compiled yet, each with its translation.
    void CompileFrames();

    std::int32_t matrixDepth_ = 0;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC glrc_ = nullptr;
    int dpiX_ = 96;
    std::uint32_t stateBits_ = 0;
    double viewport_[4] = {0.0, 0.0, 0.0, 0.0};
    Matrix44 projection_;
    ViewTransform* viewTransform_ = nullptr;
    std::uint8_t color_[3] = {255, 255, 255};
    float light0Position_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float light1Position_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::uint8_t background_[4] = {0, 0, 0, 0};
    Point3d normal_{0.0, 0.0, 1.0};
    // While HashDrawing runs: where the drawing operations go instead.
    DrawStreamHash* streamHash_ = nullptr;
    std::uint64_t normalsSet_ = 0;
    std::uint64_t textKey_ = 0;
    InPlaceTextView* textEditor_ = nullptr;
    float dpiScale_ = 1.0f;
    std::uint32_t barTexture_ = 0;
    // While a list is compiled: its mode and the state bits before it.
    int listMode_ = 0;
    std::uint32_t listSavedBits_ = 0;
    float glColor_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Outside lists: glColor_ is OpenGL's current colour (set through SetGlColor since a list
    // was last called or an attribute popped, or as it starts).
    bool glColorKnown_ = true;
    // glColor_ is of whole bytes (each channel n / 255.0f), which the batch's colours hold.
    bool colourInBytes_ = true;
    PrimitiveBatch held_;
    // OpenGL's model-view matrix at depth 0 (the view's, with what was added there since), and
    // whether an overlay's projection is in force: a held fill may go before segments held
    // only where their pixels are known.
    Matrix44 root_;
    bool overlay_ = false;
    // The width of lines last set, in pixels.
    float lineWidth_ = 1.0f;
    std::vector<Point2d> stripScratch_;
    // Outside lists: OpenGL's blending is on, as far as the context switched it (a list called
    // may have switched it off).
    bool blendOn_ = false;
    // While a list is compiled: the bar texture asked for (stateBits_ holds the switches
    // asked for), and what the list itself has set so far.
    bool textureWanted_ = false;
    bool colourWanted_ = false; // a colour was set that the list has not received
    std::uint32_t listBits_ = 0;
    bool listTexture_ = false;
    bool listColourKnown_ = false;
    float listColour_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The pushes of the innermost levels that the list has not received, each with the
    // translation in force when it was made (the outermost first), and the translation in
    // force now; the translation is 0 while there is none.
    std::vector<Point3d> framesNotCompiled_;
    Point3d frameOffset_{0.0, 0.0, 0.0};
    // The tube's draw from its list when there is one, or its compilation into a new one;
    // false when it is to be drawn immediately. `sweep` draws it.
    template <typename Sweep> bool DrawTubeFromList(const Sweep& sweep);
    // Deletes the lists in `names` (the context is current).
    void DeleteTubeLists(std::vector<int>& names);
    TubeListCache tubeLists_;
    std::uint64_t tubesSwept_ = 0;
    TextStrokeCache textStrokes_;
    KeptFrame keptFrame_;
    // List names made by this context (NewListName) and not deleted through it.
    std::unordered_set<int> madeLists_;
};

} // namespace sys
