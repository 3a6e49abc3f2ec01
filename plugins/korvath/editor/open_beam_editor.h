// Hands the beam editing form's opener to the beams, whose edit action (a double click) opens
// nothing until then; the module does it when it loads, and so does every test program that
// opens the form through the beam.
#pragma once

namespace korvath {

void RegisterBeamEditor();

} // namespace korvath
