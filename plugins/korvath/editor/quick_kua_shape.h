// QuickKuaShape: one span of the beam on the editor canvas (kind 4), the span's plan outline
// straightened along the beam axis. Its serial number is its span index. It classifies the
// bar ends that fall on it for the names of written-back bars.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plugins/korvath/editor/quick_beam_shape.h"

namespace sys {
class QuickDraw;
}

namespace korvath {

class BeamSpanModel;

class QuickKuaShape final : public QuickBeamShape {
public:
    // Position codes of a bar end on a span.
    static constexpr int kCantileverEnd = 1;
    static constexpr int kNearLeft = 2;
    static constexpr int kMiddle = 3;
    static constexpr int kNearRight = 4;
    static constexpr int kInSupport = 5;
    // The width a span is drawn at when neither it nor its beam has a section.
    static constexpr int kUnknownSectionWidth = 300;

    QuickKuaShape() { colour = 0xFFFFFF; }
    explicit QuickKuaShape(int serialNumber) : QuickBeamShape(serialNumber) { colour = 0xFFFFFF; }

    IShape* Clone(IShape* target) override;
    int Kind() override { return kSpan; }
    // The outline and name, then the in-situ annotation items.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    void Describe(std::wstring& title, std::wstring& prompt) override;
    // An in-situ annotation item typed over (its tag is its item code): the working copy's
    // span takes it, and a section width it changes rebuilds the outline.
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    // White: the beam shape's layers (its outlines hold the profile outline in profile mode),
    // then the in-situ annotation items.
    bool ExportImage(sys::VectorImage& image) override;
    // The ends' extension lines, then the guide lines the 辅助线 dialog chose, from the band's
    // bottom down.
    void DrawExtensions(sys::QuickDraw::IRender* renderer, double bottom, int flags) const override;

    // The outline `width` wide about the own axis (the axis when it has none): the axis offset
    // by half the width to each side, the second line reversed; the ends are the axis's ends.
    // Moves the band of the editor state to hold it.
    void BuildOutline(int width);
    // The code of the start (or, with atEnd, the end) of a bar from startX to endX that
    // overlaps this span, measured from the span's left end: beyond the end (or before the
    // start) kInSupport; past 0.8 of the span kNearRight, or kCantileverEnd where the span
    // has no support there; past 0.4 kMiddle; past 10 mm kNearLeft. A start within 10 mm of
    // the left end is the free end or at the support's face. False (no code) for a bar
    // beside the span and for an end within 10 mm of its left end (the span before has it).
    bool ClassifyBarEnd(double startX, double endX, bool atEnd, int* code) const;
    // The span has no support at its start (or end): its calculator's support list there is
    // empty; without a calculation, the span is a cantilever on that side.
    bool SupportMissing(bool atStart) const;
    // Where a bar end at x, inside the span, snaps to when it is dragged: the nearer span end
    // (the left one when level), when the end lies 37 diameters or more from it; a start
    // also snaps to the left end of a span that begins free. A start left of the span snaps
    // to its left end; an end right of it gets out = the right end and false.
    bool SnapToEnd(double x, bool atBarStart, int diameter, double* out) const;
    // Profile mode: the span drawn along its top profile (points along the span and
    // elevations, placed at the offset), as deep as its smaller height, clipped to the
    // profile's end verticals; every point below the band pulls its bottom down. Nothing for
    // a profile of fewer than two points.
    void ApplyProfile(double offset, const std::vector<sys::Point2d>& source, int minHeight);
    // The axis as a profile whose highest point lies at y: its start carried out by a
    // negative start offset of the span model, its end drawn back by the calculator's end
    // remainder when that is more than 2; answers the shift in y.
    double ProfileAtHeight(std::vector<sys::Point2d>& out, double y, int startOffset, int endRemainder) const;

    // In-situ annotation items, by item code: 256 top middle, 512 bottom middle, 768 top left,
    // 1024 top right, 1280 bottom left, 1536 bottom right; 0 for any other code.
    static int AnnotationIndex(int code);
    static int AnnotationCode(std::size_t index) { return static_cast<int>(256 * (index + 1)); }
    // The span model's letter of an item ('l', 'm', 'n', 'o', 'p', 'q').
    static wchar_t AnnotationLetter(int code);
    // The items' texts as the span model holds them.
    void LoadAnnotations(const BeamSpanModel& span);
    // Each item that has a text at its place above or below the span, 150 high, drawn under
    // its item code so that the canvas's hit test answers it and it can be typed over.
    void DrawAnnotations(sys::QuickDraw::IRender* renderer) const;
    // The item under a point, 0 for none: the canvas's hit test on the display; without one,
    // the box each item's text takes.
    int AnnotationAt(sys::QuickDraw& canvas, const sys::Point2d& at) const;
    const std::wstring& AnnotationText(int code) const;

    // The axis in layout coordinates (first list), and the span's own when it continues over
    // joined segments.
    std::vector<sys::Point2d> axis;
    std::vector<sys::Point2d> ownAxis;
    // The span's outline along its top profile, in profile mode only.
    std::vector<sys::Point2d> profileOutline;
    int width = 0;
    bool leftCantilever = false;
    bool rightCantilever = false;
    // The outer edges of the supports at the span's ends (the span's own ends without one).
    double leftSupportEdge = 0.0;
    double rightSupportEdge = 0.0;
    // The in-situ annotation texts the span shows, by AnnotationIndex; the working copy's span
    // model is kept in step with them and the saved beam takes them.
    std::array<std::wstring, 6> annotations;

private:
    // Where item index's text stands and how it is anchored.
    bool AnnotationPlace(std::size_t index, sys::Point2d& at, int& alignment) const;
};

} // namespace korvath
