// Form_CT_LS: the drop-down list that "历史承台" opens under or over its button. It shows the
// numbers of the current floor's caps of the page's type, one row each; a click on a row
// copies that cap's record and number into the page and starts its one-point placement, so a
// cap already drawn is placed again with the same values. Any click, a pick or not, closes it.
#pragma once

#include <cstdint>

#include "plugins/haldric/placement/cap_history.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace haldric {

class Form_FZ_CT;

class Form_CT_LS final : public ui::DropDownHolder {
public:
    // Which page filled the list.
    static constexpr std::int32_t kThreePile = 4;
    static constexpr std::int32_t kHexagon = 2;
    static constexpr int kRowHeight = 30;

    explicit Form_CT_LS(Form_FZ_CT& dialog);
    ~Form_CT_LS() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void Close();

    // Empties the list for a page and fills it with that page's caps; ShowBelow/Above places
    // the window against the button.
    void Fill(std::int32_t pageKind);
    void ShowAgainst(ui::Control& button);

    RECT hotRect{0, 0, 0, kRowHeight};
    CapsByLabel caps;
    std::int32_t kind = -1;

private:
    struct Row {
        float left, top, width, height;
        bool Contains(int x, int y) const {
            return x > left - 1 && y > top - 1 && x < left + width && y < top + height;
        }
    };
    // Row i of the current window size; the rows share the window's height evenly.
    Row RowAt(int index) const;
    void Paint();
    void Pick(sys::Entity* cap);

    Form_FZ_CT& dialog_;
};

} // namespace haldric
