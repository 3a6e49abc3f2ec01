// ShxDraw: the stroke sink into which SHX glyphs draw, in output coordinates.
#pragma once

// Each drawing sink that shows, measures, picks or exports text has its own
// implementation. The table crosses module boundaries (a plug-in's sink is called back by
// the host's text style), so the order of the three operations is binding. Sinks are made
// and destroyed by their own type; the destructor is not part of the table.
class ShxDraw {
public:
    // The pen went down at (x, y): a stroke starts there.
    virtual void BeginStroke(float x, float y) = 0;
    // The pen went up: the current stroke ends.
    virtual void EndStroke() = 0;
    // The stroke goes on with a straight segment to (x, y).
    virtual void LineTo(float x, float y) = 0;

protected:
    ~ShxDraw() = default;
};
