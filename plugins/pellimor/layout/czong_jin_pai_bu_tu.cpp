/*
 * Turns the bar lines of the picked columns into canvas shapes, hands them back for saving and
 * draws the floor levels behind them. BuildLayout comes first: it makes the stacks and sets the
 * floors that DrawBackground walks on each draw. Stacks picks the live stacks out of the canvas's
 * shapes, and StackSegments reads through it, so a deleted stack is not saved. Edits made
 * elsewhere raise changeCount; UndoEdit lowers it again.
 */
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"

#include <cstdio>
#include <memory>
#include <string>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/layout/zjpbt_elevation_mark.h"
#include "platform/windows.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/quick/quick_render.h"

#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/layout/zjpbt_lines.h"

namespace pellimor {

void CZongJinPaiBuTu::BuildLayout(const std::vector<const CZhuGouJian*>& columns) {
    std::vector<ZjpbtSegmentList> lists = CollectZjpbtLines(columns);
    // Merged before the stacks are placed, so n counts distinct stacks and StackX leaves no gap
    // for a duplicate.
    MergeEqualStacks(lists);
    for (std::size_t n = 0; n < lists.size(); ++n) {
        auto stack = std::make_unique<Zhu_Zjpbt>();
        stack->canvas = this;
        stack->x = StackX(n);
        // Copied, not moved: ZjpbtFloors still reads the lists after the loop.
        stack->segments = lists[n];
        AddShape(stack.release()); // the canvas owns its items
    }
    floors = ZjpbtFloors(lists);
}

std::vector<Zhu_Zjpbt*> CZongJinPaiBuTu::Stacks() const {
    std::vector<Zhu_Zjpbt*> out;
    for (ShapeIterator it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* stack = dynamic_cast<Zhu_Zjpbt*>(it.Shape()); stack != nullptr && stack->ItemType() == 0)
            out.push_back(stack);
    return out;
}

bool CZongJinPaiBuTu::UndoEdit() {
    if (!Undo()) return false;
    // Stops at 0, because the window takes any nonzero count, a negative one too, as unsaved
    // edits.
    if (changeCount > 0) --changeCount;
    return true;
}

std::vector<ZjpbtSegmentList> CZongJinPaiBuTu::StackSegments() const {
    std::vector<ZjpbtSegmentList> out;
    for (const Zhu_Zjpbt* stack : Stacks()) out.push_back(stack->segments);
    return out;
}

namespace {

constexpr int kLevelColour = 0xd2691e;
constexpr int kCurrentFloorColour = 0xff00ff;

void LevelText(sys::QuickDraw::IRender* r, const wchar_t* format, double value, double x, double y, int alignment) {
    wchar_t text[32];
    const int n = std::swprintf(text, sizeof text / sizeof text[0], format, value);
    // swprintf returns a negative number when the text does not fit the buffer; nothing is drawn
    // then.
    if (n <= 0) return;
    const sys::Point2d at(x, y);
    r->DrawText(text, static_cast<int>(n), at, 100, 0, alignment, 1.0);
}

// A level line across the window with its mark and elevation at the left of the stacks.
void Level(sys::QuickDraw::IRender* r, double xL, double xR, double level) {
    r->SetColor(kLevelColour);
    const sys::Point2d a(xL, level), b(xR, level);
    r->DrawLine(a, b);
    DrawZjpbtElevationMark(sys::Point2d(-700, level + 100), 100, r);
    // Levels are in millimetres and shown in metres: 3000 becomes "3.000m".
    LevelText(r, L"%0.3fm", level / 1000, -700, level + 120, 2);
}

} // namespace

void CZongJinPaiBuTu::DrawBackground(IRender* renderer) {
    if (renderer == nullptr) return;
    RECT client{};
    if (Window() != nullptr) GetClientRect(Window(), &client);
    sys::Point2d left(0, 0), right(client.right, 0);
    renderer->Command(10, &left);
    renderer->Command(10, &right);
    sys::Database* database = OpenDatabase();
    const std::uint64_t current = database != nullptr ? database->CurrentFloorId() : 0;
    bool first = true;
    for (std::uint64_t id : floors) {
        std::wstring name;
        int h = 0, e = 0;
        // A floor that cannot be read is skipped with first still set, so the lowest readable
        // floor draws its bottom line.
        if (!GetFloorInfo(id, &name, &h, &e)) continue;
        const double top = static_cast<double>(e) + h;
        Level(renderer, left.x, right.x, top);
        // The other floors need no bottom line where they start at the top of the one below. With
        // e = 0 and h = 3000 the first floor draws 3.000m and 0.000m; the next, with h = 3600,
        // adds only 6.600m.
        if (first) Level(renderer, left.x, right.x, e);
        first = false;
        renderer->SetColor(id == current ? kCurrentFloorColour : kLevelColour);
        // The height stands at mid-storey and the name 100 higher: for e = 0 and h = 3000 at 1500
        // and 1600.
        LevelText(renderer, L"%0.2fm", static_cast<double>(static_cast<float>(h) * 0.001f), -800, e + h / 2.0, 1);
        const std::wstring label = ZjpbtFloorLabel(name);
        const sys::Point2d at(-800, e + h / 2.0 + 100);
        renderer->DrawText(label.c_str(), static_cast<int>(label.size()), at, 100, 0, 1, 1.0);
    }
}

void CZongJinPaiBuTu::DrawUnder(IRender* renderer, bool forExtents) {
    // The level lines run across the whole window; they are no part of the drawing's extents.
    if (forExtents) return;
    DrawBackground(renderer);
}

} // namespace pellimor
