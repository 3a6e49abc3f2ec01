// Between a detail drawing and the canvas's shape list, both ways. A load followed by a
// save keeps every item, in canvas order within each list of the drawing.
#pragma once

namespace pellimor {

class DaYang;
class DaYang_Quick;

// Empties the canvas, then one shape per item of the drawing (by its type code; other codes
// skipped), then the horizontal and the vertical frame chain. A null drawing leaves the
// canvas empty, without chains.
void LoadDaYangShapes(DaYang_Quick& canvas, DaYang* drawing);

// Rebuilds the drawing's items from the canvas's shapes; the chains are not stored. A
// stirrup is stored with its effective notation; in the anchored shaped-node mode an
// outline also hands the canvas's stirrup notation to the drawing. With place set, a
// column or door detail is moved so that its first outline sits at the origin.
void SaveShapesToDaYang(const DaYang_Quick& canvas, DaYang* drawing, bool place);

} // namespace pellimor
