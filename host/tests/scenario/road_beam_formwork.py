"""The beams' formwork road: a new project, 1层 made current, an axis grid, four beams drawn
by clicks on its points, "计算模板", the report ("查看报表") exported and printed, the project
saved, the program ended and started again, the project opened: the beams, their formulas
and the floor are back. Before the save, the project's settings (工程设置, page 梁): the row
型钢柱 shows its picture, a click on the picture's mark 面筋 connects the top bars to steel
columns, and the saved 梁设置.xml says so while the bottom and side bars stay 断开.

The layout: KL1 along axis A and KL2 along axis B from 1 to 3, L1 on axis 2 between them,
KL3(2) along C from 1 to 3 in two spans. Their formwork, in m²:
  KL1 0.6*(0.3+0.3+6.0+6.0)+0.3*6.0-0.2*0.4 = 9.280 (L1 meets it: its end comes off)
  KL2 0.5*(0.25+0.25+6.0+6.0)+0.25*6.0-0.2*0.4 = 7.670
  L1  2.725*(0.2+0.4+0.4) = 2.725
  KL3 0.6*(0.25+0.25+6.0+6.0)+0.25*6.0 = 9.000
28.675 in all (19.675 without KL3).
Before the calculation, "拾取绘制" once more with the notation KL9 typed: it holds no section and
no beam of that name stands on the floor, so the prompt asks again for a notation and the prompt
line says nothing of it; Esc. Then "打断" on KL3(2) with its start point in the first span and its
end point in the second: two spans, so nothing is broken, the prompt asks for the next member and
the prompt line says nothing more; Esc. KL3 stays whole, as its row of the report says.

Then the same beams in a project of their own, drawn in the worst order (L1 before the two
beams it stops at, KL2 last). Before the floor is measured, one beam at a time is chosen by a
box that holds it alone, and is measured as its share of the floor: KL1 still loses L1's end,
9.280, and L1 still stops at the sides of KL1 and KL2, 2.725, although no neighbour is chosen;
the report lists what was measured, 12.005 in all, and names above its rows the beams it has no
figures for (KL2, KL3, L1; then KL2, KL3). Then the whole floor gives the same report
as in the best order: every beam's cuts are made again when "计算模板" measures. KL2 undone after the calculation: the report leaves it out, and L1, which
stopped at its side, runs to axis B as a free end with nothing of KL2 deducted:
  L1  3.0 - 0.15 = 2.85 long: 2 * 2.85 * 0.4 + 2.85 * 0.2 + 0.2 * 0.4 = 2.930
  KL1 9.280 and KL3 9.000 as before: 21.210 in all.
"""

import os
import time
import xml.etree.ElementTree as ElementTree

import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [
    ("KL1 300x600", [("1/A", "3/A")]),
    ("KL2 250x500", [("1/B", "3/B")]),
    ("L1 200x400", [("2/A", "2/B")]),
    ("KL3(2) 250x600", [("1/C", "2/C"), ("2/C", "3/C")]),
]
FORMULAS = {
    "KL1": "0.6*(0.3+0.3+6.0+6.0)+0.3*6.0-0.2*0.4",
    "KL2": "0.5*(0.25+0.25+6.0+6.0)+0.25*6.0-0.2*0.4",
    "KL3": "0.6*(0.25+0.25+6.0+6.0)+0.25*6.0",
    "L1": "2.725*(0.2+0.4+0.4)",
}
TOTAL = 28.675
WORST_ORDER = [BEAMS[2], BEAMS[0], BEAMS[3], BEAMS[1]]
# "计算模板" over one member chosen by a box that holds it alone: (label, box corners, m²).
CHOSEN_ALONE = [("KL1", "1/A", "3/A", 9.28), ("L1", "2/A", "2/B", 2.725)]
AFTER_UNDO = {"KL1": 9.28, "L1": 2.93, "KL3": 9.0}


def run(road):
    u, program = road.user, road.program
    header = "%s/%s/%s.zaz" % (road.path("projects"), PROJECT, PROJECT)

    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("beams-seen", steps.expect_beams, u, window, BEAMS)
    road.step("notation-without-section", notation_without_section, u, window)
    road.step("break-over-two-spans", break_over_two_spans, u, window)
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/A", "3/C", margin=40))
    first = report_road(road, "first")
    road.step("steel-column-top-bars", connect_steel_column_top_bars, u)
    road.step("save", steps.save_project, u)
    road.step("steel-column-saved", expect_steel_column_connections, road,
              {"面筋": "连接", "底筋": "断开", "腰筋": "断开"})
    steps.quit_without_saving(road, window)

    program.start()
    road.step("started-again", steps.wait_main_window, u)
    window = road.step("open-project", steps.open_project, u, header, PROJECT)
    # The project opens on its first floor, as every project does; the user goes back to
    # the floor the members are on.
    road.step("first-floor-current", steps.expect_floor_current, u, "基础层")
    road.step("floor-back", steps.make_floor_current, u, FLOOR)
    road.step("beams-back", steps.expect_beams, u, window, BEAMS)
    again = report_road(road, "again")
    steps.expect(again == first, "the report after reopening differs: %r against %r" % (again, first))
    steps.quit_without_saving(road, window, "quit-again")

    os.makedirs(road.path("worst"), exist_ok=True)
    program.start()
    road.step("started-worst", steps.wait_main_window, u)
    window = road.step("new-project-worst", steps.new_project, u, road.path("worst"), PROJECT)
    road.step("floor-current-worst", steps.make_floor_current, u, FLOOR)
    road.step("axis-grid-worst", steps.place_axis_grid, u, window)
    road.step("beams-worst", steps.draw_beams, u, window, WORST_ORDER)
    # Before the floor is measured as a whole: one beam chosen at a time, so that the report
    # holds only what those calculations measured.
    total, measured = 0.0, []
    for label, corner, other, value in CHOSEN_ALONE:
        road.step("formwork-%s-alone" % label, steps.compute_formwork, u, window,
                  lambda g, c=corner, o=other: g.box(c, o, margin=40))
        report, rows = exported_report(road, label + "-alone")
        total += value
        measured.append(label)
        road.step(label + "-alone-unmeasured", expect_unmeasured_named, u, report,
                  sorted(k for k in FORMULAS if k not in measured))
        road.step(label + "-alone-report-closed", steps.close_report, u, report)
        steps.expect_report_row(rows, label, FORMULAS[label], value,
                                "%s chosen alone, its share of the floor" % label, total=False)
        listed = sorted(k for k in FORMULAS if k in rows)
        steps.expect(listed == sorted(measured), "with %s chosen alone the report lists %s" % (label, listed))
        steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - total) < 1e-6,
                     "with %s chosen alone the total: %r, not %r" % (label, rows.get("总计"), total))
    road.step("formwork-worst", steps.compute_formwork, u, window, lambda g: g.box("1/A", "3/C", margin=40))
    report, worst = exported_report(road, "worst")
    road.step("worst-all-measured", expect_unmeasured_named, u, report, [])
    road.step("worst-report-closed", steps.close_report, u, report)
    steps.expect(worst == first, "the beams drawn in the worst order report %r, not %r" % (worst, first))

    road.step("undo-KL2", undo_last_beam, u, window)
    rows = report_rows(road, "undone")
    steps.expect("KL2" not in rows, "the undone KL2 is still in the report: %r" % (rows.get("KL2"),))
    for label, value in AFTER_UNDO.items():
        got = rows.get(label, (None, None))[1]
        steps.expect(got is not None and abs(got - value) < 1e-6,
                     "after KL2 was undone, %s: %r, not %r" % (label, rows.get(label), value))
    total = sum(AFTER_UNDO.values())
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - total) < 1e-6,
                 "after KL2 was undone, the total: %r, not %r" % (rows.get("总计"), total))
    steps.quit_without_saving(road, window, "quit-worst")


def status_line(u):
    screen = u.shot()
    return screen, (0, screen.height - 40, screen.width, 40)


def expect_status_without(u, words, what):
    """The prompt line, a moment after the step, holds none of the words."""
    time.sleep(1)
    screen, status = status_line(u)
    for word in words:
        steps.expect(not u.find_text(word, screen=screen, region=status), "the prompt line says %r %s" % (word, what))


def notation_without_section(u, window):
    """"拾取绘制" with KL9 typed at "选择集中标注": no section, no beam KL9 on the floor; the
    prompt comes again and the prompt line says nothing of it; Esc ends the command."""
    # The panel 绘制梁 stays in the side pane from the drawing before; its caption there, which
    # the ribbon's region reaches, is not the ribbon button.
    if not u.find_text("拾取绘制", size=11):
        steps.ribbon_button(u, "绘制梁")
    u.wait_text("拾取绘制", size=11)
    region = steps.view_region(u, window)
    away = (region[0] + region[2] // 2, region[1] + 20)
    u.click_text("拾取绘制", size=11)
    steps.wait_prompt(u, "选择集中标注", away)
    u.type("KL9")
    u.key("Return")
    # The prompt asks again, now without the last notation as its default.
    u.move(away[0] + 40, away[1])
    steps.wait_prompt(u, "选择集中标注", away)
    u.shot(keep_as="notation-without-section")
    steps.wait_status(u, "连续左键拾取跨点", timeout=20)
    expect_status_without(u, ("截面尺寸", "同名"), "of a notation without a section")
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)


def break_over_two_spans(u, window):
    """"打断" on KL3(2) along C: the member picked a quarter of the way from 1/C, the start point
    there, in its first span, the end point three quarters of the way from 2/C to 3/C, in its
    second: nothing is broken, the command asks for the next member, and the prompt line shows
    its hint alone; Esc."""
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    away = (region[0] + region[2] // 2, region[1] + 20)
    (x1, y1), (x2, y2), (x3, y3) = grid.point("1/C"), grid.point("2/C"), grid.point("3/C")
    first = ((3 * x1 + x2) // 4, (3 * y1 + y2) // 4 + 2)
    second = ((x2 + 3 * x3) // 4, (y2 + 3 * y3) // 4 + 2)
    steps.ribbon_button(u, "打断", panel="梁构件")
    steps.wait_first_prompt(u, "请选择要打断的梁构件", away, first)
    u.click(*first)
    steps.wait_prompt(u, "选择指定打断起点", away, inside=first)
    u.click(*first)
    steps.wait_prompt(u, "选择指定打断终点", away, inside=second)
    u.click(*second)
    steps.wait_prompt(u, "请选择要打断的梁构件", away, inside=second)
    u.shot(keep_as="break-over-two-spans")
    steps.wait_status(u, "选择需要打断的梁构件", timeout=20)
    expect_status_without(u, ("梁未打断", "同一跨内"), "of a break over two spans")
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("请选择要打断的梁构件", size=steps.PROMPT_SIZE)


def expect_unmeasured_named(u, report, labels):
    """The report's title row names the floor's members it has no figures for: "未计算模板：" and
    their labels in order; with none, no such words."""
    x, y, w, h = u.geometry(report)
    title = (x + w // 4, y, w - w // 4, 160)
    if labels:
        notice = u.wait_text("未计算模板", region=title)
        line = (notice.x, notice.y - 4, x + w - notice.x, notice.height + 8)
        # The finder tells KL1 from KL3 only loosely: the names it must find are looked for.
        for label in labels:
            steps.expect(bool(u.find_text(label, region=line)), "the report's notice does not name " + label)
    else:
        time.sleep(1)
        steps.expect(not u.find_text("未计算模板", region=title), "the report names members as not measured")


def connect_steel_column_top_bars(u):
    """工程设置 (the first button of the floor pane's bar), page 梁: the row 型钢柱, far down
    the grid, shows its picture; a click on the picture's mark 面筋 sets it, 确定 takes it."""
    dialog = steps.open_project_settings(u, "梁")
    x, y, w, h = dialog
    first = u.wait_text("直锚附加长度", region=dialog)
    # The grid scrolls under the wheel once it has the focus; a value row shows no picture.
    u.click(*first.centre)
    u.move(first.x + 40, first.centre[1] + 100)
    u.wheel(-25)
    row = u.wait_text("型钢柱", region=dialog, bold=True)
    u.click(*row.centre)
    picture = (row.x + 250, y + 40, x + w - row.x - 260, h - 100)
    mark = u.wait_text("面筋", region=picture)
    u.click(*mark.centre)
    # The canvas draws the mark set as it takes the click.
    time.sleep(0.5)
    u.shot(keep_as="steel-column-picture")
    u.click_text("确定", region=(x, y + h - 60, w, 60))
    u.wait_window_gone("工程设置")


def expect_steel_column_connections(road, expected):
    """The project's 楼层/梁设置.xml (code page 936), element 型钢柱: each bar's connection word."""
    path = os.path.join(road.path("projects"), PROJECT, "楼层", "梁设置.xml")
    with open(path, "rb") as f:
        root = ElementTree.fromstring(f.read().decode("gbk"))
    element = root.find("型钢柱")
    steps.expect(element is not None, "梁设置.xml holds no 型钢柱")
    got = {bar: element.get(bar) for bar in expected}
    steps.expect(got == expected, "型钢柱 in 梁设置.xml: %r, not %r" % (got, expected))


def undo_last_beam(u, window):
    """"撤销" takes back the last drawn member, KL2: its body between axes 1 and 3 on B goes."""
    steps.ribbon_button(u, "撤销")
    region = steps.view_region(u, window)
    grid = steps.whole_grid(u, region)
    (x0, y0), (x1, _) = grid.point("1/B"), grid.point("3/B")
    x, y = int(x0 + (x1 - x0) * 0.2), y0 + 3
    u.wait_for("KL2 gone from the view", lambda s: not steps._beam_grey(s.pixel(x, y)))


def exported_report(road, name):
    """The floor's report shown and exported: the report's window and what the workbook says."""
    u = road.user
    report = road.step(name + "-report", steps.open_report, u)
    road.step(name + "-report-floor", steps.report_floor, u, report, FLOOR)
    workbook = road.path("out", name + ".xlsx")
    road.step(name + "-export", steps.export_report, u, report, workbook)
    return report, steps.read_report_workbook(workbook)


def report_rows(road, name):
    """What the floor's report says, the report closed again."""
    report, rows = exported_report(road, name)
    road.step(name + "-report-closed", steps.close_report, road.user, report)
    return rows


def report_road(road, name):
    """The report of the floor exported and printed; what the workbook says."""
    u = road.user
    report, rows = exported_report(road, name)
    for label, formula in FORMULAS.items():
        steps.expect(rows.get(label, (None,))[0] == formula,
                     "the workbook's row of %s: %r, not %r" % (label, rows.get(label), formula))
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - TOTAL) < 1e-6,
                 "the workbook's total: %r, not %r" % (rows.get("总计"), TOTAL))
    pdf = road.path("out", name + ".pdf")
    road.step(name + "-print", steps.print_report, u, report, pdf)
    text = steps.pdf_text(pdf)
    steps.expect("模板量" in text and "KL1" in text, "the printed report lacks its title or rows:\n" + text[:400])
    road.step(name + "-report-closed", steps.close_report, u, report)
    return rows
