// AnnotationWindow: one of the six places along a drawn span where an in-situ annotation
// text is looked for, and the best text found for it.
#pragma once

namespace korvath {

struct CadTextPick;

struct AnnotationWindow {
    double from = 0.0;
    double to = 0.0;
    // Not owned; null when none.
    CadTextPick* best = nullptr;

    // Nearer texts to the beam win on the sides.
    void Consider(CadTextPick* text, bool below);
    // Along the beam the first text wins.
    void Update(CadTextPick* text);
    double Centre() const { return from + (to - from) / 2; }
};

} // namespace korvath
