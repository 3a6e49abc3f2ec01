// sys::PrimitiveBatch: the line segments and filled triangles a context draws outside display
// lists, gathered into two vertex arrays and handed to OpenGL in few calls. The software
// renderer spends far more on a vertex handed to it call by call than on one read from an
// array, and on every switch between lines and triangles; a floor's labels alone are millions
// of segments a frame, and each of its members fills its outline before drawing its lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

// What is drawn is what the calls drew one by one. Positions are the floats immediate mode
// keeps of the same doubles; a segment's colour is taken only when it is of whole bytes (the
// owner draws through immediate mode otherwise), a triangle's as it is.
//
// The primitives come in groups: one fill, or the segments that came between two fills. Each
// group goes into a layer, and the layers are drawn in turn, the fills of a layer before its
// segments, the groups of a kind in a layer in the order they came. A group goes into the
// lowest layer that keeps it after every group before it whose pixels it may share: the same
// layer or a later one, and for a fill after segments a later one. Which pixels a group may
// light is told by the cells of a grid over the window (kCellPixels square) that its box in
// view space, grown by a margin of pixels, meets; each cell keeps the highest layer of the
// fills and of the segments that met it. So every pixel sees its primitives in their order,
// while members apart from each other draw their fills and their lines in one call each. The
// owner draws what is held before anything else reaches OpenGL (another primitive, a change of
// state or of the matrix), and tells the view with every fill.
class PrimitiveBatch {
public:
    // Drawn when this full, so that the arrays stay within about a megabyte each and the
    // groups few enough to be compared with each other.
    static constexpr std::size_t kMaxVertices = std::size_t{1} << 16;
    static constexpr std::size_t kMaxGroups = 4096;
    static constexpr int kCellPixels = 32;

    struct LineVertex {
        float position[3];
        std::uint8_t colour[4];
    };
    struct FillVertex {
        float position[3];
        float colour[4];
    };
    // A buffer object the vertices are copied into to be drawn, made at the first draw.
    struct Buffer {
        std::uint32_t name = 0;
        std::size_t capacity = 0; // vertices
    };

    // The colour of the segments added from now on.
    void SetColour(const std::uint8_t colour[4]) {
        for (int i = 0; i < 4; ++i) colour_[i] = colour[i];
    }
    void AddSegment(double ax, double ay, double az, double bx, double by, double bz) {
        LineVertex* v = AppendLineVertices(2);
        v[0] = {{static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az)},
                {colour_[0], colour_[1], colour_[2], colour_[3]}};
        v[1] = {{static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bz)},
                {colour_[0], colour_[1], colour_[2], colour_[3]}};
        Extend(Point3d(std::min(ax, bx), std::min(ay, by), std::min(az, bz)),
               Point3d(std::max(ax, bx), std::max(ay, by), std::max(az, bz)));
    }
    // Room for n more segment vertices, to be written by the caller with the colour (Colour),
    // who tells the box of their points (Extend).
    LineVertex* AppendLineVertices(std::size_t n) {
        if (lineCount_ + n > lines_.size()) lines_.resize(std::max(lines_.size() * 2, lineCount_ + n));
        LineVertex* out = lines_.data() + lineCount_;
        lineCount_ += n;
        return out;
    }
    const std::uint8_t* Colour() const { return colour_; }
    void Extend(const Point3d& low, const Point3d& high) {
        openLow_ = Point3d(std::min(openLow_.x, low.x), std::min(openLow_.y, low.y), std::min(openLow_.z, low.z));
        openHigh_ =
            Point3d(std::max(openHigh_.x, high.x), std::max(openHigh_.y, high.y), std::max(openHigh_.z, high.z));
    }
    // Where the fills are seen: the model-view matrix, a pixel in units of view space, the
    // window's size in pixels (view space (0, 0) in its middle), and the margin in pixels
    // that holds what a primitive lights beyond its box.
    struct Window {
        Matrix44 view;
        double pixel = 1.0;
        double width = 0.0;
        double height = 0.0;
        double margin = 0.0;
    };
    // A fill begins whose points lie in `box` (model space, z = 0); its triangles follow
    // (AddTriangle). False, nothing begun, when the groups held are too many or the window
    // tells nothing: the owner draws what is held.
    bool BeginFill(const Bound2d& box, const Window& window);
    // A triangle of 2D points (z = 0) in the colour, of the fill begun.
    void AddTriangle(const Point2d& a, const Point2d& b, const Point2d& c, const float colour[4]);

    bool Empty() const { return lineCount_ == 0 && fills_.empty(); }
    bool Full() const { return lineCount_ >= kMaxVertices || fills_.size() >= kMaxVertices; }
    std::size_t Segments() const { return lineCount_ / 2; }
    std::size_t Triangles() const { return fills_.size() / 3; }
    // Layers the held groups take so far (for the tests).
    int Layers() const { return layers_; }
    // Draws what is held, layer by layer, from vertex buffers on the current context in the
    // state in force, and forgets it; OpenGL's current colour is undefined afterwards (the
    // owner sets it again).
    void Draw();
    // Forgets what is held without drawing it (a frame begun anew).
    void Clear();
    // The vertex buffers go (the context is current, or going with it).
    void Release();

private:
    struct Group {
        bool fill;
        int layer;
        std::size_t first;
        std::size_t count;
    };
    // The highest layers of the fills and of the segments that met a cell; -1 none.
    struct Cell {
        int fills = -1;
        int lines = -1;
    };
    // The segments added since the last group as a group of their own.
    void CloseLines();
    // A group of the kind whose points lie in the model box: its layer, marked in its cells.
    int Place(const Point3d& low, const Point3d& high, bool fill);

    std::vector<LineVertex> lines_; // the first lineCount_ are held
    std::size_t lineCount_ = 0;
    std::vector<FillVertex> fills_;
    std::vector<Group> groups_;
    std::size_t linesClosed_ = 0;
    // The box of the segments since linesClosed_.
    Point3d openLow_{kNone, kNone, kNone};
    Point3d openHigh_{-kNone, -kNone, -kNone};
    static constexpr double kNone = 1e300;
    int layers_ = 0;
    // The window of the fills held, and its grid (columns x rows, a border of cells round the
    // window taking what lies beyond it).
    Window window_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::uint8_t colour_[4] = {255, 255, 255, 255};
    Buffer lineBuffer_;
    Buffer fillBuffer_;
};

} // namespace sys
