"""The typed numbers of the lists and pages a formwork user reaches outside the panels: each
reads what is typed as its list or page does, and says nothing where it says nothing.

A new project (基础层, 1层, 2层 and 3层, each 3000 high, 基础层 from 0.0). In the floor list,
3层's 层数 rejects 51 without a word, its levels still 9.0～12.0 (three storeys of 3.0 m below
it, one of its own); 2.7 storeys are truncated to 2, and its levels become 9.0～15.0
(9.0 + 2 × 3.0). Its 层高 rejects 50 (50 mm is not above 100), the levels kept. 1层's 标高 (the
row above the bottom floor) takes "x" as no number, 0: 1层 then starts at 0.0 (0.0～3.0); 3.0m
typed there puts it back at 3.0～6.0. No message box comes.

The project's settings, page 柱墙 (only its colours in the formwork edition): 透明度 takes the
leading whole number of what is typed, without a message box: 101 (past a percentage, whose
alpha would go below nothing) leaves the row at 10, 30.5 is 30, each edit ended by a click on
the row 默认 (the dialog keeps Enter from its pages); the dialog is cancelled.

Last a double-flight stair placed over 1/A-2/B on 1层, picked: its row 顶标高(m), read as the
stair reads it, the metres at its front, takes 0.5abc as 0.5, showing 0.5(6.5), and "abc", a
text that begins with no number, as 0, putting it back on its floor, showing 随层(6); the prompt
line names neither (it once refused both). Then it is opened in its editor "楼梯编辑": its
"梯段" is the whole number at the front of its text: "abc" and 2.6 (2, the count it has) change
nothing and the editor's status bar stays empty, still one falling (blue) flight of the two
shown; 3x is 3 flights, also without a word: a third flight, TD3, is drawn above them running
to the right as TD1 does.

Last a partition drawn on 1层 by "放置分区"'s "对角线两点绘制矩形分区": "0,0" typed at "指定起点"
ends it without a partition; picked from 1/A to 2/B it makes one. "管理分区" opens "分区管理"
showing 分区1. With "后浇带中，宽" chosen, the strip width 5000 is held at the most a width is,
2000, without a word, and "确定" closes the form: opened again it shows the strip's centre with
2000; 1500 then typed and "确定" is shown the next time.

Last "打印图纸" over 1/A-3/B opens the print form "打印" (the PDF printer chosen). Its 份数
typed as "abc" (no number, 0) is refused by "打印" in a message box titled "打印" as the form
is ("份数不能为0"), and 101 the same way ("份数不能大于100"), the form staying open and nothing
printed; "2x" (its whole number 2) prints the sheet.
"""

import os
import time

import road_raft_pit
import road_stair
import steps
from road_raft_formwork import type_in_row

PROJECT = "新工程"
FLOOR_LIST = (0, 120, 420, 700)


def floor_cell(u, floor, column):
    """The centre of the floor's cell under the column's header in the floor list."""
    row = u.wait_text(floor, size=steps.GRID_SIZE, threshold=steps.GRID_THRESHOLD, region=FLOOR_LIST)
    header = u.wait_text(column, size=steps.GRID_SIZE, threshold=steps.GRID_THRESHOLD, region=FLOOR_LIST)
    return header.centre[0], row.centre[1]


def type_in_cell(u, floor, column, text):
    """The cell clicked, the text typed (its first character opens the cell's editor) and
    Return, which ends the edit."""
    u.click(*floor_cell(u, floor, column))
    time.sleep(0.5)
    u.type(text)
    u.key("Return")


def expect_levels(u, floor, levels):
    """The floor's row shows its levels `levels` in the column 标高."""
    x, y = floor_cell(u, floor, "标高")
    u.wait_text(levels, size=steps.GRID_SIZE, threshold=steps.GRID_THRESHOLD, region=(x - 60, y - 14, 140, 28))


def expect_no_box(u, title, what):
    time.sleep(1.5)
    steps.expect(not u.windows(title), "a message box %r came for %s" % (title, what))


def floor_list_numbers(u):
    expect_levels(u, "3层", "9.0～12.0")
    type_in_cell(u, "3层", "层数", "51")
    expect_no_box(u, "层数", "51 storeys")
    expect_levels(u, "3层", "9.0～12.0")
    type_in_cell(u, "3层", "层数", "2.7")
    expect_levels(u, "3层", "9.0～15.0")
    expect_no_box(u, "层数", "2.7 storeys")
    type_in_cell(u, "3层", "层高", "50")
    expect_no_box(u, "层高", "a height of 50")
    expect_levels(u, "3层", "9.0～15.0")
    type_in_cell(u, "1层", "标高", "x")
    expect_levels(u, "1层", "0.0～3.0")
    expect_no_box(u, "标高", "the level x")
    u.shot(keep_as="floor-elevation-x")
    type_in_cell(u, "1层", "标高", "3.0m")
    expect_levels(u, "1层", "3.0～6.0")


def transparency_row(u):
    """The page 柱墙 of 工程设置: 透明度's value (right of its name) typed over, and the row 默认
    clicked, which ends the edit (the dialog keeps Enter from its pages)."""
    dialog = steps.open_project_settings(u, "柱墙")
    x, y, w, h = dialog
    row = u.wait_text("透明度", region=dialog)
    value = (row.x + row.width + 20, row.y - 4, 100, row.height + 8)
    u.wait_text("10", region=value)
    for typed, shown in (("101", "10"), ("30.5", "30")):
        u.click(value[0] + 20, row.centre[1])
        time.sleep(0.5)
        u.key("ctrl+a")
        u.type(typed)
        u.click_text("默认", region=dialog)
        expect_no_box(u, "透明度", "the transparency " + typed)
        u.shot(keep_as="transparency-" + typed)
        u.wait_text(shown, region=value)
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def editor_status(u, form, text):
    """The editor's status bar, along its foot, says `text`."""
    x, y, w, h = form
    u.wait_text(text, region=(x, y + h - 40, w, 40))


def brown_bands(screen, form):
    """Bands of rows of the editor's canvas, apart by more than 20 rows, that hold brown: the
    flights drawn running to the right, and the plan of the landing below them."""
    x, y, w, h = form
    rows = [row for row in range(y + 80, y + h - 40, 2)
            if any(road_stair._brown(screen.pixel(col, row)) for col in range(x + 8, x + w - 8, 2))]
    return sum(1 for k, row in enumerate(rows) if k == 0 or row - rows[k - 1] > 20)


def flight_count(u, form):
    x, y, w, h = form
    foot = (x, y + h - 40, w, 40)
    for typed in ("abc", "2.6"):
        road_stair.choose_flight_count(u, typed)
        time.sleep(1)
        screen = u.shot(keep_as="flight-count-" + typed)
        steps.expect(not u.find_text("梯段", screen=screen, region=foot), "the status bar says nothing of " + typed)
        bands, clear = road_stair.flight_bands(screen, form)
        steps.expect(bands == 1 and clear, "after 梯段 %s still one blue flight: %d, %s" % (typed, bands, clear))
    before = brown_bands(screen, form)
    road_stair.choose_flight_count(u, "3x")
    # TD3, copied from TD2 and placed as TD1 is, runs to the right: one more brown band.
    after = u.wait_for("a third flight on the canvas",
                       lambda s: (lambda n: n if n > before else None)(brown_bands(s, form)), timeout=10)
    screen = u.shot(keep_as="flight-count-3x")
    steps.expect(not u.find_text("梯段", screen=screen, region=foot), "the status bar says nothing of 3x")
    return before, after


def stair_top_row(u, window, grid):
    """The stair picked by a click on its first flight; its row 顶标高(m) typed over in the
    property pane: 0.5abc is taken as 0.5, the row then showing 0.5(6.5), and "abc" as 0, the row
    showing 随层(6); the prompt line names neither."""
    (x0, y0), (x1, y1) = grid.point("1/A"), grid.point("2/B")
    on_flight = (x0 + (x1 - x0) // 4, y0 + (y1 - y0) // 4)
    for typed, shown in (("0.5abc", "0.5(6.5)"), ("abc", "随层(6)")):
        u.click(*on_flight)
        type_in_row(u, window, "顶标高(m)", typed, shown, "stair-top-" + typed)
        screen = u.shot()
        steps.expect(not u.find_text("顶标高(m)", screen=screen, region=(0, screen.height - 40, screen.width, 40)),
                     "the prompt line names no level after " + typed)


def draw_partition(u, window):
    """"放置分区" opens its list; "对角线两点绘制矩形分区": "0,0" typed at "指定起点" ends it with no
    partition; then the rectangle from two picked corners, 1/A and 2/B."""
    x, y, w, h = steps.view_region(u, window)
    away = (x + w // 2, y + 20)
    for typed in (True, False):
        steps.ribbon_button(u, "放置分区", tab="工具")
        u.click_text("对角线两点绘制矩形分区", size=steps.RIBBON_SIZE)
        steps.wait_first_prompt(u, "指定起点", away, (x + w // 2, y + h // 2))
        if typed:
            u.type("0,0")
            u.key("Return")
            u.wait_no_text("指定起点", size=steps.PROMPT_SIZE)
            time.sleep(2)
            u.move(*away)
            steps.expect(not u.find_text("指定下一点", size=steps.PROMPT_SIZE),
                         "a typed text was taken as the partition's first corner")
            continue
        grid = steps.whole_grid(u, steps.view_region(u, window))
        steps.click_snapped(u, grid.point("1/A"))
        steps.wait_prompt(u, "指定下一点", away)
        steps.click_snapped(u, grid.point("2/B"))
        u.wait_no_text("指定下一点", size=steps.PROMPT_SIZE)
    steps.ribbon_tab(u, "开始")


def open_partition_form(u):
    steps.ribbon_button(u, "管理分区", tab="工具")
    dialog = u.wait_placed(u.wait_window("分区管理"))
    u.wait_text("分区1", region=dialog)
    return dialog


def type_strip_width(u, dialog, shown, typed):
    """The width's box, found by the width it shows, typed over; "确定" pressed."""
    x, y, w, h = dialog
    box = u.wait_text(shown, region=dialog)
    u.click(*box.centre)
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(typed)
    u.click_text("确定", region=(x, y + h - 60, w, 60))


def partition_strip_width(u, window):
    dialog = open_partition_form(u)
    u.click_text("后浇带中，宽", region=dialog)
    time.sleep(0.5)
    type_strip_width(u, dialog, "800", "5000")
    u.wait_window_gone("分区管理")
    steps.expect(not u.windows("宽"), "a message box came for the width 5000")
    dialog = open_partition_form(u)
    u.wait_text("2000", region=dialog)
    u.shot(keep_as="strip-width-5000")
    type_strip_width(u, dialog, "2000", "1500")
    u.wait_window_gone("分区管理")
    dialog = open_partition_form(u)
    u.wait_text("1500", region=dialog)
    u.shot(keep_as="strip-width-1500")
    x, y, w, h = dialog
    u.click_text("取消", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("分区管理")


def copies_box(u, bar, text):
    """The box right of the label 份数 on the print form's toolbar, its text replaced."""
    label = u.wait_text("份数", region=bar)
    u.click(label.x + label.width + 14, label.centre[1])
    time.sleep(0.5)
    u.key("ctrl+a")
    u.type(text)


def press_print(u, form, bar):
    """The print button, its picture found on the toolbar."""
    picture = steps.report_picture(u, steps.REPORT_PRINT)
    box = u.wait_for("the print button", lambda s: (u.find_picture(picture, screen=s, region=bar) or [None])[0])
    u.click(*box.centre)


def expect_copies_refused(u, form, bar, text, words, path):
    """份数 typed as `text` and the print button pressed: a message box, titled "打印" as the
    form is, says each of `words`; answered, the form stays and nothing was printed."""
    copies_box(u, bar, text)
    press_print(u, form, bar)
    boxes = u.wait_for("the message box over the print form",
                       lambda s: [w for w in u.windows("打印") if w != form] or None)
    region = u.wait_placed(boxes[0])
    screen = u.shot(keep_as="print-copies-" + text)
    missing = [t for t in words if not u.find_text(t, screen=screen, region=region)]
    steps.expect(not missing, "the message box over the print form does not say %r" % missing)
    button = max(u.wait_for("the button 确定", lambda s: u.find_text("确定", screen=s, region=region, every=True)),
                 key=lambda b: b.y)
    u.click(*button.centre)
    u.wait_for("the message box answered", lambda s: u.windows("打印") == [form] or None)
    steps.expect(not os.path.exists(path), "the print form printed after 份数 %r" % text)


def print_copies(road, window):
    u = road.user
    region = steps.view_region(u, window)
    x, y, w, h = region
    grid = steps.whole_grid(u, region)
    away = (x + w // 2, y + 20)
    first, second = grid.box("1/A", "3/B", margin=30)
    steps.application_menu(u, "打印图纸")
    steps.wait_first_prompt(u, "选择打印范围", away, (x + w // 2, y + h // 2))
    u.move(*second)
    before = u.shot()
    u.move(*first)
    time.sleep(0.5)
    u.press()
    road_raft_pit.wait_range_box(u, before, first, second)
    u.press()
    form = u.wait_window("打印")
    fx, fy, fw, _ = u.wait_placed(form)
    bar = (fx, fy, fw, 80)
    if not u.find_text(road_raft_pit.PDF_PRINTER, region=bar):
        label = u.wait_text("打印机", region=bar)
        u.click(label.x + label.width + 60, label.centre[1])
        u.click_text(road_raft_pit.PDF_PRINTER)
    u.wait_text(road_raft_pit.PDF_PRINTER, region=bar)
    path = road.path("out", "copies.pdf")
    expect_copies_refused(u, form, bar, "abc", ["份数不能为0"], path)
    expect_copies_refused(u, form, bar, "101", ["份数不能大于100"], path)
    copies_box(u, bar, "2x")
    press_print(u, form, bar)
    steps.answer_file_dialog(u, path)
    u.wait_for("the printed sheet " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)
    if road.window_manager:
        u.activate(form)
        u.key("alt+F4")
    else:
        u.click(fx + fw - 12, fy + 11)
    u.wait_window_gone("打印")


def run(road):
    u = road.user
    road.program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("floor-list", floor_list_numbers, u)
    road.step("transparency", transparency_row, u)
    road.step("floor-current", steps.make_floor_current, u, "1层")
    road.step("axis-grid", steps.place_axis_grid, u, window)
    grid, _ = road.step("stair", road_stair.place_stair, u, window, "1/A", "2/B")
    road.step("property-pane", steps.raise_property_pane, u)
    road.step("stair-top-row", stair_top_row, u, window, grid)
    form = road.step("stair-editor", road_stair.open_stair_editor, u, grid, "1/A", "2/B")
    road.step("flight-count", flight_count, u, form)
    road.step("stair-editor-closed", road_stair.close_stair_editor, u, road.window_manager)
    road.step("partition", draw_partition, u, window)
    road.step("partition-strip-width", partition_strip_width, u, window)
    road.step("print-copies", print_copies, road, window)
    steps.quit_without_saving(road, window)
