"""The report window's road: a new project, 1层 made current, an axis grid, one beam KL1
300x600 along axis A from 1 to 3, "计算模板" over it, then "查看报表".

The report comes up half the main window's size, a quarter in from its corner, with the
floors closed in its tree and no report shown: a double click on 1层 opens it, its "模板量"
then right under it. Export and print propose the text of the report's first cell, the family
heading its summary ("梁"): the file dialog's name field says "梁", and so does the printed
document's title.

KL1's formwork, in m²: 0.6*(0.3+0.3+6.0+6.0)+0.3*6.0 = 9.36 (two sides 0.6 high and the
bottom 0.3 wide over the 6.0 m run, the two ends 0.3x0.6).

In the report, KL1's formula is typed over with "1+2" and Enter ends the edit (the report
stays open): the workbook then says 1+2 = 3 for KL1 and 3 in all. "撤销" brings the formula
back, and with it 9.36.

With "查看模板" shown and KL1 picked in the view, the 模板量 pane lists KL1, its formula and
9.360.

Before the report, "查看模板" shows and hides the docked 模板量 pane; its tip, shown while
the pointer rests on it, does not come back over the view after either click.
"""

import os
import subprocess
import time

import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("1/A", "3/A")])]
# The report's first cell: its summary's first family, KL1's.
FIRST_CELL = "梁"


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beam", steps.draw_beams, u, window, BEAMS)
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/A", "3/B", margin=40))
    road.step("mold-pane-without-tip", mold_pane_without_tip, u)
    road.step("mold-pane-rows", mold_pane_rows, u, window)
    report = road.step("report", steps.open_report, u)
    road.step("report-size", expect_report_size, u, window, report)
    road.step("report-floors-closed", expect_floor_closed, u, report)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", "report.xlsx")
    road.step("export-proposes-first-cell", export_with_proposed_name, u, report, workbook)
    rows = steps.read_report_workbook(workbook)
    steps.expect_report_row(rows, "KL1", "0.6*(0.3+0.3+6.0+6.0)+0.3*6.0", 9.36, "KL1's formwork")
    road.step("formula-typed", type_formula, u, report, "KL1", "1+2", "9.36")
    edited = road.path("out", "edited.xlsx")
    road.step("export-edited", steps.export_report, u, report, edited)
    # 1+2 = 3 m², and KL1 is the floor's only member.
    steps.expect_report_row(steps.read_report_workbook(edited), "KL1", "1+2", 3.0, "KL1's typed formwork")
    road.step("undo", click_undo, u, report)
    undone = road.path("out", "undone.xlsx")
    road.step("export-undone", steps.export_report, u, report, undone)
    steps.expect_report_row(steps.read_report_workbook(undone), "KL1", "0.6*(0.3+0.3+6.0+6.0)+0.3*6.0", 9.36,
                            "KL1's formwork after 撤销")
    pdf = road.path("out", "report.pdf")
    road.step("print-proposes-first-cell", print_with_proposed_name, u, report, pdf)
    road.step("pdf-title", expect_pdf_title, pdf)
    road.step("tree-focused", focus_tree, u, report)
    road.step("report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window)


def mold_pane_without_tip(u):
    box = steps.expect_ribbon_tip_on_hover(u, "查看模板")
    u.move(900, 12)  # the tabs' row, clear of every button
    steps.expect_no_tip_after_pointer_left(u, "查看模板", box)
    for _ in ("shown", "hidden"):
        u.click(*box.centre)
        steps.expect_no_ribbon_tip(u, "查看模板", box)


def mold_pane_rows(u, window):
    """"查看模板" shown again and KL1 picked in the view: the pane lists KL1, its formula and
    its formwork, 9.36 m² as worked above, written with three decimals; then the pane is
    hidden and the pick dropped."""
    steps.ribbon_button(u, "查看模板")
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    (x0, y0), (x1, y1) = grid.point("1/A"), grid.point("2/A")
    u.click((x0 + x1) // 2, (y0 + y1) // 2)
    u.wait_text("KL1", timeout=20)
    u.wait_text("0.6*(0.3+0.3+6.0+6.0)+0.3*6.0", timeout=20)
    u.wait_text("9.360", timeout=20)
    steps.ribbon_button(u, "查看模板")
    u.key("Escape")


def type_formula(u, report, label, text, old_total):
    """The member's formula cell clicked (the column right of its label), the text typed over
    it and Enter pressed: the editor closes at once, the "总计" row no longer says the old
    total, and the report stays."""
    x, y, w, h = u.geometry(report)
    grid = (x + w // 6, y, w - w // 6, h)
    total = u.wait_text("总计", region=grid, bold=True)
    beside = (total.x + total.width, total.y - 6, w // 2, total.height + 12)
    u.wait_text(old_total, region=beside, bold=True)
    name = u.wait_text(label, region=grid)
    # The label is centred in its column, 100 wide; the formula column starts 50 past its middle.
    cx, cy = name.centre
    u.click(cx + 90, cy)
    time.sleep(0.3)
    u.type(text)
    u.key("Return")
    u.wait_for("the total without %s after Enter" % old_total,
               lambda s: not u.find_text(old_total, screen=s, region=beside, bold=True), timeout=10)
    steps.expect(u.windows("报表"), "Enter closed the report")


def click_undo(u, report):
    """"撤销": the button right of "导出Excel文件" past the separator. Its picture is an arrow in
    one colour, which the picture search cannot tell from a plain patch, so the arrow's own
    blue (34,72,140 in the strip) is looked for along the toolbar right of the export button."""
    x, y, w, _ = u.geometry(report)
    export = u.wait_for("the export button", lambda s: (u.find_picture(steps.report_picture(u, steps.REPORT_EXPORT),
                                                                       screen=s, region=(x, y, w, 80)) or [None])[0])

    def arrow(screen):
        for px in range(export.x + export.width + 2, min(export.x + export.width + 80, screen.width)):
            for py in range(export.y, export.y + export.height):
                r, g, b = screen.pixel(px, py)
                if abs(r - 34) < 24 and abs(g - 72) < 24 and abs(b - 140) < 24:
                    return px, py
        return None

    at = u.wait_for("the 撤销 button's arrow", arrow)
    u.click(at[0] + 4, export.y + export.height // 2)
    time.sleep(0.5)


def focus_tree(u, report):
    """A click on the tree's empty part below its items: the table, clicked for the edit,
    keeps Escape for its own editor, the tree does not."""
    x, y, w, h = u.geometry(report)
    u.click(x + w // 12, y + h - 30)
    time.sleep(0.3)


def expect_report_size(u, main, report):
    """Half the main window's size, a quarter of it in from its corner (a frame of a window
    manager around it allowed for)."""
    _, _, mw, mh = u.geometry(main)
    _, _, w, h = u.wait_placed(report)
    steps.expect(w >= mw // 2 - 20 and h >= mh // 2 - 40,
                 "the report is %dx%d, not half the main window's %dx%d" % (w, h, mw, mh))


def expect_floor_closed(u, report):
    """Before a click, the current floor's node is closed like the others: no "模板量" or
    "砼量" right under it."""
    x, y, w, h = u.geometry(report)
    tree = (x, y, w // 4, h)
    u.wait_text(FLOOR, region=tree)
    screen = steps.region_at_rest(u, tree)
    node = (u.find_text(FLOOR, screen=screen, region=tree) or [None])[0]
    steps.expect(node is not None, "the node %r in the report's tree once it is at rest" % FLOOR)
    below = (x, node.y + node.height, w // 4, 2 * node.height + 20)
    for report_name in ("模板量", "砼量"):
        steps.expect(not u.find_text(report_name, screen=screen, region=below),
                     "%r shows under %s before the node was opened" % (report_name, FLOOR))


def _dialog_shows(u, titles, text):
    """Waits for a file dialog of one of the titles whose window shows the text."""
    window = None

    def shown(screen):
        nonlocal window
        for t in titles:
            for w in u.windows(t):
                window = w
                return w
        return None

    u.wait_for("a file dialog", shown)
    region = u.wait_placed(window)
    u.wait_text(text, region=region)


def export_with_proposed_name(u, report, path):
    """"导出Excel文件": the dialog proposes the report's first cell as the file's name."""
    steps.report_toolbar_button(u, report, steps.report_picture(u, steps.REPORT_EXPORT), steps.FILE_DIALOG_TITLES)
    _dialog_shows(u, steps.FILE_DIALOG_TITLES, FIRST_CELL)
    steps.answer_file_dialog(u, path)
    u.wait_for("the workbook " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)


def print_with_proposed_name(u, report, path):
    """"打印" on the PDF printer: the document it asks a place for is called after the first
    cell."""
    steps.report_toolbar_button(u, report, steps.report_picture(u, steps.REPORT_PRINT), ("打印设置",))
    u.wait_window("打印设置")
    u.click_text("确定")
    u.wait_window_gone("打印设置")
    _dialog_shows(u, ("打印输出另存为",), FIRST_CELL)
    steps.answer_file_dialog(u, path)
    u.wait_for("the printed document " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)


def expect_pdf_title(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, timeout=60).stdout
    title = next((line.split(":", 1)[1].strip() for line in out.splitlines() if line.startswith("Title:")), "")
    steps.expect(title.endswith(FIRST_CELL),
                 "the printed document is titled %r, not after the report's first cell %r" % (title, FIRST_CELL))
