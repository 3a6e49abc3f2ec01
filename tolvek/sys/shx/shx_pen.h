// sys::ShxPen: the pen state while one SHX glyph runs, and its moves and arcs.
#pragma once

#include <vector>

#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

// Positions are single precision font units scaled by the glyph's own scale factor
// (codes 3 and 4); an output point is origin + position * output scale. Without a sink
// the pen only measures how far right it reaches (the extent).
//
// A font from outside can drive the position or the scale factor out of the finite
// range; the pen then stops (Stopped()), lifts itself and emits nothing further, so no
// sink ever sees a non-finite coordinate.
class ShxPen {
public:
    ShxPen(ShxDraw* sink, float originX, float originY, float scaleX, float scaleY);

    // Consumes the skip-next flag: false when this command is to be passed over.
    bool TakeCommand();
    // Code 14 (vertical-only): skips the next command, since the text is horizontal.
    void SkipNext() {
        if (!vertical_) skipNext_ = true;
    }

    void PenDown();
    void PenUp();
    void DivideScale(int n);
    void MultiplyScale(int n);
    void Push();
    void Pop();
    void MoveBy(float dx, float dy);
    // An arc of radius r (font units, before the scale factor) that starts at the current
    // point, whose start lies at angle a0 about the centre, turning through `sweep`
    // (counter-clockwise positive).
    void ArcBy(float r, float a0, float sweep);
    void OctantArc(int radius, int octant);
    void FractionalArc(int startOffset, int endOffset, int radius, int octant);
    void BulgeBy(float dx, float dy, int bulge);
    // Ends an open stroke; called when the glyph ends, normally or by an error, so that
    // every BeginStroke a sink sees is matched by an EndStroke.
    void Finish();
    void Stop();

    bool Stopped() const { return stopped_; }
    float Extent() const { return extent_; }
    float X() const { return x_; }
    float Y() const { return y_; }
    float ScaleFactor() const { return scaleFactor_; }
    bool IsDown() const { return penDown_; }

private:
    // Emits the position (x, y): a segment with a sink while the pen is down, the extent
    // without a sink.
    void Emit(float x, float y);
    void Measure(float x);
    bool Finite(float x, float y);

    ShxDraw* sink_;
    bool penDown_ = false;
    bool skipNext_ = false;
    bool vertical_ = false;
    bool stopped_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float scaleX_;
    float scaleY_;
    float originX_;
    float originY_;
    float extent_ = 0.0f;
    struct Saved {
        float x, y;
    };
    std::vector<Saved> stack_;
};

} // namespace sys
