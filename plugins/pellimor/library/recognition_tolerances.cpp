/*
 * Keeps one set of recognition tolerances for the whole program, scaled from the text height of
 * the drawing, and sorts detail texts by their characters. The set stays in force until it is
 * scaled again or reset.
 */
#include "plugins/pellimor/library/recognition_tolerances.h"

#include <cmath>
#include <string>

#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

RecognitionTolerances& Tolerances() {
    static RecognitionTolerances tolerances;
    return tolerances;
}

bool HasChar(const std::wstring& text, wchar_t c) { return text.find(c) != std::wstring::npos; }

} // namespace

// The reference is to the shared object, so later changes show through it; copy a value that must
// stay fixed.
const RecognitionTolerances& CurrentRecognitionTolerances() { return Tolerances(); }

void ResetRecognitionTolerancesToInitial() { Tolerances() = RecognitionTolerances{}; }

void SetRecognitionTolerances(const std::vector<const sys::CadText*>& texts) {
    double h = 0.0;
    const sys::CadText* first = nullptr;
    for (const sys::CadText* text : texts) {
        if (text == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = text;
        }
        if (HasChar(text->Text(), L'@')) {
            h = text->Height();
            break;
        }
    }
    // A height below 1 gives way to that of the first text, or to 300 when there is none. A height
    // of 300 yields a point tolerance of 3 and a cluster distance of 1500.
    if (std::fabs(h) < 1.0) {
        h = first != nullptr ? first->Height() : 300.0;
    }
    // A zero height would make all the limits zero, so the previous ones are kept.
    if (h == 0.0) {
        return;
    }
    RecognitionTolerances& t = Tolerances();
    t.BarSizeLimit = 0.267 * h;
    t.StirrupGapLimit = 0.08 * h;
    t.LeaderReach = 0.61 * h;
    t.StirrupMinLength = 0.73 * h;
    t.DetailMargin = 0.93 * h;
    t.StirrupBarSnap = 0.67 * h;
    t.BarClusterDistance = 5.0 * h;
    t.PointTolerance = 0.01 * h;
}

// The order of the tests decides mixed texts: "A8@100" is a name by its first letter, and
// "8@100-200" an elevation range, because the dash is looked for before the @.
int ClassifyDetailText(const sys::CadText& text) {
    if (text.Rotation() > 0.001) {
        return kDetailTextNone;
    }
    const std::wstring& s = text.Text();
    if (!s.empty() && ((s[0] >= L'A' && s[0] <= L'Z') || (s[0] >= L'a' && s[0] <= L'z'))) {
        return kDetailTextName;
    }
    // The escaped character is the full-width tilde.
    if (HasChar(s, L'~') || HasChar(s, L'\xFF5E') || HasChar(s, L'-')) {
        return kDetailTextElevationRange;
    }
    if (HasChar(s, L'@')) {
        return kDetailTextStirrup;
    }
    return kDetailTextNone;
}

} // namespace pellimor
