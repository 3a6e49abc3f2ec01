// Placing shaped nodes along picked plan paths (the command the placement window starts),
// the drag previews, and "节点转弧" (JieDianZhuanHu), which turns one piece of a placed node's
// path into an arc or back into a straight piece.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class CZaoXingGouJian;
class ZaoXingDaYang;

// The preview of a node being placed: its path ends in a moving vertex that follows the
// cursor.
class CZXDaYang_Jig final : public sys::DrawJig {
public:
    explicit CZXDaYang_Jig(CZaoXingGouJian* node) : node(node) {}

    // The first point goes in twice (the fixed point and the moving end); later points fix
    // the moving end and start a new one.
    void AddPoint(const sys::Point2d& p);
    // The last fixed vertex; none before the first point.
    bool GetBasePoint(sys::Point3d& out) override;
    // After the first point: the node with its moving end at the cursor.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    std::int32_t started = 0;
    CZaoXingGouJian* node = nullptr; // the command's
};

// The preview of "节点转弧": the node's section band along the arc from the piece's start
// through the cursor to its end, as the command would store it.
class CZQGj_Jig final : public sys::DrawJig {
public:
    CZQGj_Jig(const sys::PolyVertex& a, const sys::PolyVertex& b, int minX, int maxX)
        : pieceStart(a), pieceEnd(b), sectionMinX(minX), sectionMaxX(maxX) {}
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    sys::PolyVertex pieceStart;
    sys::PolyVertex pieceEnd;
    std::int32_t sectionMinX = 0;
    std::int32_t sectionMaxX = 0;
};

// The detail of the placement window's building with exactly this name, or null.
using NodeDetailLookup = std::function<const ZaoXingDaYang*(const std::wstring& name)>;

// "没有找到名称为%s的节点" with the name, whole however long it is.
std::wstring NodeNotFoundMessage(const std::wstring& name);

// The placement command on the document's editor: by name, the detail named by a picked text
// of the imported drawing (asked again until one is found), else the given detail. Nodes
// are placed one per pass, each in a transaction of its own, on the current floor; a node
// with its bar-count mode off ends the command, bar-count nodes follow one another until
// cancelled. Answers the number of nodes placed.
int PlaceNodeCommand(bool byName, const ZaoXingDaYang* detail, const NodeDetailLookup& lookup);

// "节点转弧": pick a node, the piece under the pick point gets the bulge of the arc through
// a third point (snapped to quarter turns, nearly straight made straight); a cancelled or
// collinear answer straightens it, an arc of more than about 320° leaves it.
void JieDianZhuanHu();

} // namespace pellimor
