// GuJin_TuY: a stirrup or tie of a section detail on the editor canvas. It may follow the
// canvas's stirrup notation, or an annotation linked to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"

namespace sys {
class StrokeSink;
}

namespace pellimor {

class YinXianBZ_TuY;
struct QuickPick;

class GuJin_TuY : public Parent_Shapedata, public GuJin_Base {
public:
    GuJin_TuY() = default;
    explicit GuJin_TuY(const GuJin_Base& record) : GuJin_Base(record) {}

    using GuJin_Base::Clone;
    sys::QuickDraw::IShape* Clone(sys::QuickDraw::IShape* target) override { return CloneShape(*this, target); }
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    int ItemType() const override { return TypeCode(); }
    // Into a layout drawing's picture (detail_shape_images.cpp).
    void AddToImage(sys::VectorImage* image) override;
    // A grip at every path vertex (square, 1..n); for a line bar (kind 1) also at the
    // midpoint of every segment (round, n + 1..2n - 1). None for a circular stirrup.
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    // A vertex moves (by the typed length along the drag when one is typed), takes a bar dot
    // within 8 and snaps within 10 to its neighbours; a segment grip of a line bar inserts a
    // vertex. A finished drag is one undo step and drops the straight vertices.
    void MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    // Erases inner vertices on a straight run or repeating a point; the ends stay.
    void RemoveStraightVertices();

    // The fields of the texts the stirrup draws, which the canvas hands back when one is
    // edited in place: the legend's bar, spacing, label and star; a shaped-node bar's
    // notation at its longest leg, and the length of its leg i as kFirstLegField + i.
    static constexpr std::uint64_t kBarField = 1;
    static constexpr std::uint64_t kSpacingField = 2;
    static constexpr std::uint64_t kLabelField = 3;
    static constexpr std::uint64_t kStarField = 4;
    static constexpr std::uint64_t kShapedNotationField = 5;
    static constexpr std::uint64_t kFirstLegField = 100;
    // With a canvas one undo step, whatever the field. An empty bar or spacing takes the
    // drawing's notation, and so does a star that is not a notation. Unreadable text leaves
    // the notation as it is. A label with "=" holds fixed sizes. A typed leg length moves
    // the first vertex (leg 0) or every vertex after the leg.
    void SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;

    // The notation the stirrup carries. With a canvas, the text of the first annotation (in
    // canvas order, each leader end in order) whose leader end's box of +-8 the stirrup
    // passes through and whose text is a notation; a count notation gives its bar with the
    // count as the spacing. Otherwise its own notation when that is a whole notation, else
    // the drawing's (the owner's, or the canvas's when it has no owner).
    sys::RebarAltDenseSpacingSpec EffectiveNotation(const DaYang_Quick* canvas) const;
    // An annotation's text read into the notation: a spacing notation replaces it; a count
    // notation gives it its grade and whole-millimetre diameter (no second bar) and the count
    // as the densified spacing, normal spacing 0. False, and the notation as it was, for any
    // other text.
    static bool ApplyAnnotationText(const std::wstring& text, sys::RebarAltDenseSpacingSpec& notation);
    // The parts a pick renderer is told the stirrup is drawing (its kind query answers 2).
    static constexpr std::intptr_t kStartHookPart = 0x10000;
    static constexpr std::intptr_t kEndHookPart = 0x20000;
    // Draw with a pick report: the report is given the path before the stirrup is drawn and
    // an empty report after it; in between a pick renderer takes each part as its item: the
    // start hook, segment k (1 from the first vertex to the second), the end hook. On screen
    // a band (a line bar of a shaped-node drawing filled as a bar), then the legend, or in a
    // shaped-node drawing the leg texts. Nothing in the formwork edition.
    void DrawPicked(sys::QuickDraw::IRender* renderer, bool selected, const QuickPick* report);
    // The hit test's drawing (sys::QuickDraw::HitTestAt): user is the stirrup. Answers null.
    static void* PickCallback(void* stirrup, sys::QuickDraw::IRender* pick);
    // The straight tail of the hook at the first or the last end, bent by the path's turning
    // direction by the code's angle (2 90°, 3 135°, 4 180°); false when the end has none.
    bool HookTail(bool atStart, sys::Point2d& from, sys::Point2d& to) const;
    // Some drawn part crosses or lies in the box: the band with its width, which lies outside
    // the path through the bars' centres, or a line bar's centre line with its hooks.
    bool PassesThroughBox(const sys::Bound2d& box) const;
    // A leader end of the annotation has a box of +-8 that the stirrup passes through.
    bool IsTouchedBy(const YinXianBZ_TuY& annotation) const;
    // The first annotation of the canvas with a leader point whose box of +-8 the stirrup
    // passes through becomes the linked one, whatever its text; else none.
    void LinkAnnotation();

    // One length per path segment: a line bar's straight length rounded; any other leg
    // measured against the first outline with the covers of the canvas's mode.
    std::vector<int> LegLengths(bool outer, const std::vector<sys::PolyVertex>& path) const;
    // Neither a tie of two vertices nor a closed rectangle (five vertices, the last on the
    // first, right angles at the second and the fourth).
    bool IsIrregular() const;
    // A door-frame stirrup with hook tails: in a door sill or lintel drawing, six vertices
    // whose first and last legs lie level (less than 5 apart in y).
    bool HasHorizontalEndLegs() const;
    // The legend's label: the computed sizes after a star ("☆120x500", "☆L520",
    // "☆异形:...") or the typed fixed sizes after "☆=".
    void BuildLabel(std::wstring& text) const;
    // The legend row on the canvas (gu_jin_legend.cpp): a star when the notation shown is
    // the drawing's (the own notation is then cleared), else the bar and the spacing; then
    // the label. Nothing on a hidden canvas or for a circular stirrup.
    void DrawLegend(sys::QuickDraw::IRender* renderer);
    // The same row recorded into a layout drawing's picture: always the bar and spacing
    // texts and the label, never the star form, and the stirrup is left as it is.
    void DrawLegendToImage(sys::VectorImage* image) const;

    // Forgets the annotation when it is the linked one.
    void UnlinkAnnotation(const YinXianBZ_TuY* annotation) {
        if (linkedAnnotation == annotation)
            linkedAnnotation = nullptr;
    }

    // The annotation whose leader touches the stirrup; not owned.
    const YinXianBZ_TuY* linkedAnnotation = nullptr;
    // Typed by the user for the legend; not stored in the detail file.
    std::wstring labelText;

private:
    void ApplyTypedText(std::uint64_t field, const std::wstring& typed);
    // A shaped-node drawing's texts: each straight leg's length and, at the first longest
    // leg, the notation (gu_jin_leg_texts.cpp).
    void DrawLegTexts(sys::QuickDraw::IRender* renderer);
    // The centre line part by part, each part the pick item (start hook, legs 1.., end hook).
    void DrawParts(sys::QuickDraw::IRender* renderer) const;
    // The band outside the path through the bars' centres, with its hooks; a pick renderer
    // takes each part as its item.
    void DrawStirrupBand(sys::QuickDraw::IRender* renderer, double width) const;
    void StrokeBand(double width, sys::StrokeSink& sink) const;
    // The width of the band the stirrup draws; 0 for a line bar of a shaped-node drawing,
    // which draws its centred filled band instead.
    double BandWidth() const;

    struct LegendRowData {
        double x0 = 0;
        double y0 = 0;
        std::wstring label;
        sys::RebarAltDenseSpacingSpec notation;
    };
    // Where the row stands, its label without the star and the notation it shows; false
    // when no row is drawn.
    bool LegendRow(LegendRowData& row) const;
};

} // namespace pellimor
