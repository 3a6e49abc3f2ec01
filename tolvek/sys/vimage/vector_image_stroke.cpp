// sys::VectorImage: stroked outlines of bar paths, recorded through the offset-polyline stroker.
#include <vector>

#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/vimage/polyline_stroker.h"

namespace sys {

namespace {

// Receives the stroker's lines and arcs and records them in the image, narrowing their doubles to
// the floats that items hold.
class ImageSink final : public StrokeSink {
public:
    explicit ImageSink(VectorImage& image) : image_(image) {}
    // The image's current line width applies to every primitive.
    void Line(double x1, double y1, double x2, double y2) override {
        image_.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2));
    }
    void Arc(double cx, double cy, double radius, double startAngle, double sweep) override {
        image_.AddArc(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(radius),
                      static_cast<float>(startAngle), static_cast<float>(sweep));
    }

private:
    // Held by reference, so the sink must not outlive its image; AddStrokedPath keeps it as a
    // local.
    VectorImage& image_;
};

} // namespace

void VectorImage::AddStrokedPath(const float* xy, const float* bulges, int n, int startStyle, int endStyle,
                                 float width) {
    std::vector<StrokeVertex> vertices;
    // A null path leaves the list empty, and the stroker is still called with it. Null bulges make
    // each edge straight.
    for (int i = 0; xy != nullptr && i < n; ++i)
        vertices.push_back({xy[2 * i], xy[2 * i + 1], bulges != nullptr ? bulges[i] : 0.0});
    ImageSink sink(*this);
    // Colour 0 applies to the recorded outline and remains the image's current colour afterwards.
    // The width below goes to the stroker and does not change the image's line width.
    SetColor(0);
    StrokePolyline(vertices, startStyle, endStyle, width, 1.0, sink);
}

} // namespace sys
