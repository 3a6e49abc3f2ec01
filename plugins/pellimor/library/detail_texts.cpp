/*
 * Sorts the mark, the elevation range and the stirrup notation out of one detail's texts in a
 * single pass in list order. A text holding Z is tried as the name first, and only what follows
 * the name can go on to the range and stirrup tests. Each target pointer may be null; its value is
 * then not stored.
 */
#include "plugins/pellimor/library/detail_texts.h"

#include <limits>

namespace pellimor {

bool ParseStirrupNotation(const std::wstring& text, sys::RebarAltDenseSpacingSpec& notation) {
    // Parsing into a local keeps a failed attempt from disturbing the caller's notation.
    sys::RebarAltDenseSpacingSpec parsed;
    if (parsed.Parse(text.c_str()) == nullptr) return false;
    notation = parsed;
    return true;
}

namespace {

// The position of the range separator: the first ASCII tilde, else the first full-width
// one, else the first hyphen.
std::size_t RangeSeparator(const std::wstring& s) {
    // The kind of separator counts before its position: in "-0.050~3.600" the tilde at 6 wins over
    // the hyphen at 0, so the minus sign stays with the lower elevation.
    for (wchar_t c : {L'~', L'～', L'-'}) {
        const std::size_t g = s.find(c);
        if (g != std::wstring::npos) return g;
    }
    return std::wstring::npos;
}

} // namespace

void AssignDetailTexts(std::vector<const sys::CadText*>& texts, const DetailTextTarget& target,
                       const sys::Point2d& reference, const sys::Matrix44& offset) {
    double best = std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    bool haveRange = false;
    bool haveStirrup = false;
    for (std::size_t i = 0; i < texts.size();) {
        if (texts[i] == nullptr) {
            ++i;
            continue;
        }
        std::wstring s = texts[i]->Text();
        bool remove = false;
        bool finished = false;
        const std::size_t z = s.find(L'Z');
        if (z != std::wstring::npos) {
            const sys::Point2d at = offset.TransformPoint2d(texts[i]->Position());
            const double dx = at.x - reference.x;
            const double dy = at.y - reference.y;
            const double d = dx * dx + dy * dy;
            // A Z text no nearer than the best so far is passed over whole and stays in the list;
            // on a tie the earlier one keeps the name.
            if (!(d < best)) {
                ++i;
                continue;
            }
            best = d;
            const std::size_t space = s.find(L' ');
            if (space == std::wstring::npos) {
                if (target.name != nullptr) *target.name = s;
                finished = true;
            } else if (space > z) {
                if (target.name != nullptr) *target.name = s.substr(0, space);
                finished = true;
            } else {
                // The name is the word after the first space: in "3 KZ1 0~3" the space is at 1, Z
                // at 3 and next at 5, which gives "KZ1" and leaves " 0~3" for the tests below.
                const std::size_t next = s.find(L' ', z);
                if (target.name != nullptr) {
                    *target.name = s.substr(space + 1, next == std::wstring::npos ? std::wstring::npos
                                                                                  : next - space - 1);
                }
                if (next == std::wstring::npos) {
                    finished = true;
                } else {
                    s = s.substr(next);
                    finished = s.find(L'Z') != std::wstring::npos;
                }
            }
        }
        if (!finished) {
            const std::size_t g = RangeSeparator(s);
            // Only the first range counts; a later text with a separator is still tried as a
            // stirrup notation.
            if (g != std::wstring::npos && !haveRange) {
                haveRange = true;
                if (target.fields != nullptr) {
                    target.fields->SetBottomFromText(s.substr(0, g));
                    target.fields->SetTopFromText(s.substr(g + 1));
                }
                remove = true;
            } else if (texts[i]->Position().y < lowest && target.stirrup != nullptr &&
                       ParseStirrupNotation(s, *target.stirrup)) {
                // Each lower match overwrites the one before: with notations at y 120, 80 and 100,
                // the second replaces the first and the third is not parsed.
                lowest = texts[i]->Position().y;
                haveStirrup = true;
                remove = true;
            }
        }
        if (remove) {
            // Erasing brings the next text to index i, so i must not advance.
            texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (!haveStirrup && target.stirrup != nullptr) {
        target.stirrup->Parse(L"C1@200");
    }
}

sys::Point2d DetailTextReference(const sys::Point2d& boxMin, const sys::Point2d& boxMax,
                                 double drawingScale) {
    const double cx = (boxMin.x + boxMax.x) / 2.0;
    const double cy = (boxMin.y + boxMax.y) / 2.0;
    // A scale of zero, below zero or NaN leaves the centre undivided. Otherwise a centre at 250
    // with scale 0.25 becomes 1000.
    if (!(drawingScale > 0.0)) return {cx, cy};
    return {cx / drawingScale, cy / drawingScale};
}

} // namespace pellimor
