"""The stale report's road: what the formwork report says of members moved or drawn after
"计算模板" holds across a save and a reopen, and goes into the exported workbook and onto the
printed page.

A new project, 1层 made current, an axis grid (axes 3000 apart); the beams KL1 300x600 along
A from 1 to 2 and KL2 250x500 along C from 1 to 2, the column-walls Q1 filling 3/A-4/B and Q2
filling 5/A-6/B, and a secondary wall 200 wide along C from 3 to 4 (none touches another; the
secondary walls are numbered apart, so it is called Q1 too); "计算模板" over the whole floor.
Then "移动" takes Q2 from 5/A to 5/B (it fills 5/B-6/C) and KL1 from 1/A to 1/B (along B from
1 to 2), and KL3 250x500 is drawn along A from 5 to 6. The project is saved, the program closed
and started again, the project opened and 1层 made current: "查看报表" shows the floor's
report, whose notice under the title says

  计算后已修改：KL1、Q2，其模板量已过期，请选中这些构件重新“计算模板”；未计算模板：KL3，请选中这些构件“计算模板”

naming the two members moved since the calculation and the one drawn after it, and no other:
KL2, the column-wall Q1 and the secondary wall Q1, left as they were, are not named (their
records, saved and read back, are the ones measured). The workbook exported holds the same
words in its second row, under the title, in red, and the rows below with every figure a
number; the printed document (the PDF printer) holds them too, between its title and the
project's name.

The figures, as the calculation made them (GB 50854: the contact faces of each member; the top
of a beam and the top and bottom of a wall take none):
  KL1 0.6*(0.3+0.3+3.0+3.0)+0.3*3.0 = 0.6*6.6+0.9 = 4.860 (two sides 0.6 high and the bottom
      0.3 wide over its 3.0 m, the two ends 0.3x0.6)
  KL2 0.5*(0.25+0.25+3.0+3.0)+0.25*3.0 = 0.5*6.5+0.75 = 4.000
  Q1, Q2 3.0*(3.0+3.0+3.0+3.0) = 36.000 each (four sides 3.0 wide, 3.0 high)
  the secondary wall 3.0*(0.2+0.2+3.0+3.0) = 19.200 (two faces 3.0 long and two ends 0.2
      wide, 3.0 high)
so the summary reads 墙 36+36+19.2 = 91.200, 梁 8.860 and 总计 100.060.
"""

import road_beam_move
import road_column_wall
import road_secondary_wall
import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [("KL1 300x600", [("1/A", "2/A")]), ("KL2 250x500", [("1/C", "2/C")])]
LATER = [("KL3 250x500", [("5/A", "6/A")])]
NOTICE = ("计算后已修改：KL1、Q2，其模板量已过期，请选中这些构件重新“计算模板”；"
          "未计算模板：KL3，请选中这些构件“计算模板”")
COLUMN_WALL = "3.0*(3.0+3.0+3.0+3.0)"
# The members' rows: label, formula, figure (the two called Q1 told apart by their formulas).
MEMBERS = sorted([("KL1", "0.6*(0.3+0.3+3.0+3.0)+0.3*3.0", 4.86), ("KL2", "0.5*(0.25+0.25+3.0+3.0)+0.25*3.0", 4.0),
                  ("Q1", COLUMN_WALL, 36.0), ("Q2", COLUMN_WALL, 36.0), ("Q1", "3.0*(0.2+0.2+3.0+3.0)", 19.2)])
SUMMARY = {"墙": 91.2, "梁": 8.86, "总计": 100.06}


def run(road):
    u, program = road.user, road.program
    header = "%s/%s/%s.zaz" % (road.path("projects"), PROJECT, PROJECT)
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("column-wall-Q1", road_column_wall.draw_column_wall, u, window, "3/A", "4/B")
    road.step("column-wall-Q2", road_column_wall.draw_column_wall, u, window, "5/A", "6/B")
    road.step("secondary-wall", road_secondary_wall.draw_secondary_wall, u, window, "3/C", "4/C", whole=True)
    road.step("formwork", steps.compute_formwork, u, window, lambda g: g.box("1/A", "6/C", margin=40))
    road.step("move-Q2", move_column_wall, u, window, ("5/A", "6/B"), "5/A", "5/B")
    grid = road.step("grid", settled, u, window)
    road.step("move-KL1", road_beam_move.move_beam, u, grid, ("1/A", "2/A"), "1/A", "1/B")
    road.step("beam-after", steps.draw_beams, u, window, LATER)
    road.step("save", steps.save_project, u)
    steps.quit_without_saving(road, window)

    program.start()
    road.step("started-again", steps.wait_main_window, u)
    window = road.step("open-project", steps.open_project, u, header, PROJECT)
    road.step("floor-back", steps.make_floor_current, u, FLOOR)
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, FLOOR)
    road.step("notice-shown", expect_notice_shown, u, report)
    workbook = road.path("out", "stale.xlsx")
    road.step("export", steps.export_report, u, report, workbook)
    road.step("workbook", expect_workbook, workbook)
    pdf = road.path("out", "stale.pdf")
    road.step("print", steps.print_report, u, report, pdf)
    road.step("printed", expect_printed, pdf)
    road.step("report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window, "quit-again")


def settled(u, window):
    region = steps.view_region(u, window)
    steps.zoom_extents(u, region)
    return steps.whole_grid(u, region)


def move_column_wall(u, window, corners, base, target):
    """"移动" ("开始") of the column-wall filling the box of the two axis points, taken alone by
    a window dragged round it and its name (which stands past its upper right corner): base
    point `base`, next point `target`; the view then shows its fill at the new place."""
    grid = settled(u, window)
    (x0, y0), (x1, y1) = grid.point(corners[0]), grid.point(corners[1])
    left, right = min(x0, x1), max(x0, x1)
    top, bottom = min(y0, y1), max(y0, y1)
    steps.ribbon_button(u, "移动", tab="开始")
    away = ((left + right) // 2, top - 120)
    steps.wait_prompt(u, "选择要移动的构件", away)
    steps.drag_box(u, (left - 20, top - 45), (right + 70, bottom + 20))
    u.click(right + 70, bottom + 20, button=3)
    steps.wait_prompt(u, "指定基点", away)
    steps.click_snapped(u, grid.point(base))
    steps.wait_prompt(u, "指定下一点", away)
    steps.click_snapped(u, grid.point(target))
    u.move(*away)
    (bx, by), (tx, ty) = grid.point(base), grid.point(target)
    box = ((left + tx - bx, top + ty - by), (right + tx - bx, bottom + ty - by))
    u.wait_for("the column-wall's fill at its new place",
               lambda s: road_column_wall.filled_in_box(s, box) > 1000 or None, timeout=30)


def expect_notice_shown(u, report):
    """The notice under the report's title, in the report's window: the members out of date
    and those not measured. (Which ones exactly, the workbook and the print say: the finder
    tells KL1 from KL2 and KL3 only loosely.)"""
    x, y, w, h = u.geometry(report)
    title = (x + w // 6, y, w - w // 6, 180)
    changed = u.wait_text("计算后已修改", region=title)
    line = (x, changed.y - 4, w, changed.height + 8)
    u.wait_text("未计算模板", region=line)
    steps.expect(bool(u.find_text("Q2", region=line)), "the report's notice does not name Q2")


def expect_workbook(path):
    """Row 1 the title, row 2 the notice, whole and in red; the summary's and the members'
    figures are number cells with the figures worked above, and no row holds a figure as
    text."""
    import openpyxl

    sheet = openpyxl.load_workbook(path).active
    title = sheet.cell(row=1, column=1).value
    steps.expect(title == FLOOR + "模板量", "the workbook's title: %r" % (title,))
    notice = sheet.cell(row=2, column=1)
    steps.expect(notice.value == NOTICE, "the workbook's second row: %r, not %r" % (notice.value, NOTICE))
    colour = notice.font.color.rgb if notice.font.color is not None else None
    steps.expect(colour == "FFFF0000", "the notice's colour in the workbook: %r" % (colour,))
    summary, members = {}, []
    for row in sheet.iter_rows(min_row=3):
        cells = [c.value for c in row if c.value is not None]
        if not cells or cells[0] in ("构件",):
            continue
        name, rest = cells[0], cells[1:]
        figures = [float(c) for c in rest if not isinstance(c, str)]
        texts = [c for c in rest if isinstance(c, str)]
        for text in texts:
            try:
                float(text)
            except ValueError:
                continue
            raise steps.ScenarioError("the row of %s holds a figure as text: %r" % (name, cells))
        steps.expect(len(figures) == 1, "the row of %s holds no number cell: %r" % (name, cells))
        if name in SUMMARY:
            summary[name] = figures[0]
        else:
            members.append((name, texts[0] if texts else None, figures[0]))
    for name, value in SUMMARY.items():
        got = summary.get(name)
        steps.expect(got is not None and abs(got - value) < 1e-6, "%s in the workbook: %r, not %r" % (name, got, value))
    members.sort()
    steps.expect(len(members) == len(MEMBERS) and
                 all(a[:2] == b[:2] and abs(a[2] - b[2]) < 1e-6 for a, b in zip(members, MEMBERS)),
                 "the members' rows in the workbook: %r, not %r" % (members, MEMBERS))


def expect_printed(path):
    """The printed report holds the notice (its lines joined: the page wraps it) between its
    title and the project's name."""
    text = steps.pdf_text(path)
    joined = "".join(line.strip() for line in text.splitlines())
    at = joined.find(NOTICE)
    steps.expect(at >= 0, "the printed report lacks the notice:\n" + text[:1200])
    steps.expect(joined.find(FLOOR + "模板量") < at < joined.find("工程名称"),
                 "the notice is not between the title and the project's name:\n" + text[:1200])
    steps.expect("KL2" in joined and "Q2" in joined, "the printed report lacks its rows:\n" + text[:1200])
