"""The steps of the program's roads, as a user takes them: what to click, what to type and
what to wait for, in the program's own words.

A road (road_*.py) is a list of these steps. A step finds what it clicks on the screen by
its text (or, for a picture-only button, by its picture from the program's resources),
waits for the prompt or window it expects, and fails with a ScenarioError naming what it
did not see. The program is started and ended by Program.
"""

import os
import subprocess
import time

from scenario_user import Box, ScenarioError

MAIN_TITLE = "Quarnel3D模板"

# Where the texts of the program's parts are drawn, and at what pixel size.
RIBBON_SIZE = 12
GRID_SIZE = 13  # the floor list's grid: 10 points
GRID_THRESHOLD = 0.78  # its text is drawn at a fractional size, not quite as GDI draws it


class Program:
    """The program under test: started with its plug-ins, ended by the user or at the end."""

    def __init__(self, path, home, log_path, env):
        self.path = path
        self.home = home
        self.log_path = log_path
        self.env = env
        self.process = None

    def start(self, *args):
        log = open(self.log_path, "ab")
        self.process = subprocess.Popen([self.path, *args], cwd=self.home, env=self.env, stdout=log,
                                        stderr=subprocess.STDOUT)
        log.close()

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout=60):
        """The exit status once the program has ended by itself."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise ScenarioError("the program did not end within %d s" % timeout)

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()


# ---- what most roads share ----

def open_on_axis_grid(road, project="新工程", floor="1层"):
    """The opening of most roads: the program started, a new project in the road's folder
    "projects", the floor made current and an axis grid placed. Answers the main window."""
    u = road.user
    road.program.start()
    road.step("started", wait_main_window, u)
    window = road.step("new-project", new_project, u, road.path("projects"), project)
    road.step("floor-current", make_floor_current, u, floor)
    road.step("axis-grid", place_axis_grid, u, window)
    return window


def raise_property_pane(u, top=640):
    """The divider between the floor list and the property pane "属性表" dragged up, as a user
    makes room for a member's rows in the pane (it is made a fifth of the floor list's
    height): its caption then stands at `top`."""
    caption = u.wait_text("属性表", region=(0, 300, 370, 700))
    for above in (6, 3, 9, 12):
        u.drag(150, caption.y - above, 150, top)
        time.sleep(0.5)
        moved = u.find_text("属性表", region=(0, top - 20, 370, 60))
        if moved:
            return moved[0]
    raise ScenarioError("the property pane's divider does not move up to %d" % top)


def formwork_report(road, window, box_of, workbook, check, floor="1层", suffix="", read=None):
    """"计算模板" over the members in a box (as compute_formwork), then the floor's report
    exported to the workbook out/<workbook> and closed. `check(rows)` looks at the workbook's
    rows (read_report_workbook, or `read`) while the report is still shown, so that a failed
    look keeps the report in the screenshot. `suffix` follows each step's name ("-again")."""
    u = road.user
    road.step("formwork" + suffix, compute_formwork, u, window, box_of)
    report = road.step("report" + suffix, open_report, u)
    road.step("report-floor" + suffix, report_floor, u, report, floor)
    path = road.path("out", workbook)
    road.step("export" + suffix, export_report, u, report, path)
    check((read or read_report_workbook)(path))
    road.step("report-closed" + suffix, close_report, u, report)


def one_member_formwork(road, name, place, place_args, corners, margin, workbook, check, project="新工程",
                        floor="1层"):
    """A road of one member alone on the floor: opened on an axis grid (open_on_axis_grid),
    the member placed by `place(user, window, *place_args)` and kept as the shot `name`, its
    formwork computed over the box of the axis points `corners` (`margin` pixels wider) and
    the report's workbook looked at by `check` (formwork_report), and the program quit
    without saving."""
    u = road.user
    window = open_on_axis_grid(road, project, floor)
    road.step(name, place, u, window, *place_args)
    u.shot(keep_as=name.replace("-", "_"))
    first, second = corners
    formwork_report(road, window, lambda g: g.box(first, second, margin=margin), workbook, check, floor)
    quit_without_saving(road, window)


def expect_member_formwork(rows, label, value, tolerance, what, formula=None):
    """The workbook holds a row of the member whose value is within `tolerance` of the
    hand-worked `value` and, where given, whose formula is `formula`."""
    got_formula, got_value = rows.get(label, (None, None))
    expect(got_value is not None, "no row of %s in the workbook: %r" % (label, rows))
    if formula is not None:
        expect(got_formula == formula, "the workbook's row of %s: %r, not %r (all rows: %r)" % (label, rows.get(label),
                                                                                              formula, rows))
    expect(abs(got_value - value) < tolerance, "%s: %r (%r), not %r" % (what, got_value, got_formula, value))


def expect_report_row(rows, label, formula, value, what, total=True):
    """The workbook's row of a member shows the formula and its value, and with `total` the
    report's "总计" is that value too."""
    got_formula, got_value = rows.get(label, (None, None))
    expect(got_formula == formula, "the workbook's row of %s: %r, not %r" % (label, rows.get(label), formula))
    expect(abs((got_value or 0) - value) < 1e-6, "%s: %r, not %r" % (what, got_value, value))
    if total:
        expect(abs((rows.get("总计", (None, 0))[1] or 0) - value) < 1e-6,
               "the workbook's total: %r, not %r" % (rows.get("总计"), value))


def quit_without_saving(road, window, name="quit"):
    """The program closed as its user closes it, the save question answered "否"; it ends
    with status 0."""
    status = road.step(name, close_program, road.user, road.program, window, road.window_manager, "否")
    expect(status == 0, "the program ended with status %d" % status)


# ---- the main window ----

def wait_main_window(u, project=None, timeout=120):
    """The main window, with the project's name in its title when one is named."""
    title = MAIN_TITLE if project is None else "%s--%s" % (MAIN_TITLE, project)
    return u.wait_window(title, timeout)


# The ribbon's tabs and buttons: below the caption, which the program draws itself on a bare
# display and the window manager's frame holds under one.
TAB_ROW = (0, 0, 1000, 60)
RIBBON = (0, 25, 1600, 115)
# The ribbon's rows of buttons without the row of group names below them, nor the side panel's
# title just under the ribbon (a panel can bear the name of the group that opened it).
RIBBON_BUTTONS = (0, 25, 1600, 80)


def ribbon_tab(u, name):
    u.click_text(name, size=RIBBON_SIZE, region=TAB_ROW)


def ribbon_button(u, caption, tab=None, panel=None):
    """A button on the ribbon; `panel` names the group that holds it, which the ribbon folds
    into a single drop-down button when the window is too narrow for all its groups."""
    if tab:
        ribbon_tab(u, tab)
    if panel:
        # A click on the tab draws the ribbon anew, and a busy program draws it late: a shot
        # without the caption does not yet mean a folded group. A folded group draws only the
        # button that opens it, named after the group, among the buttons. The group's name is
        # often also inside a caption ("视图" of "三维视图", "节点" of "节点库"), so the
        # name counts only with plain paper on both sides; and a look taken while the ribbon
        # is drawn may hold a group's first button without the rest: only a ribbon seen
        # folded on two looks in a row counts.
        folded_looks = 0

        def button_or_folded(screen):
            nonlocal folded_looks
            box = (u.find_text(caption, screen=screen, size=RIBBON_SIZE, region=RIBBON) or [None])[0]
            if box:
                return box
            names = u.find_text(panel, screen=screen, size=RIBBON_SIZE, region=RIBBON_BUTTONS, every=True)
            folded_looks = folded_looks + 1 if any(_alone(screen, b) for b in names) else 0
            return "folded" if folded_looks >= 2 else None

        found = u.wait_for("the button %r or its group %r folded" % (caption, panel), button_or_folded)
        if found == "folded":
            u.click_text(panel, size=RIBBON_SIZE, region=RIBBON_BUTTONS)
            u.click_text(caption, size=RIBBON_SIZE)
            return
        u.click(*found.centre)
        return
    u.click_text(caption, size=RIBBON_SIZE, region=RIBBON)


def _alone(screen, box, gap=5):
    """Nothing drawn within `gap` pixels left and right of a text's box: a word on its own,
    not inside a longer one (the characters of a caption stand a pixel or two apart)."""
    paper = screen.pixel(max(0, box.x - 1), box.y)
    for x in list(range(box.x - gap, box.x)) + list(range(box.x + box.width, box.x + box.width + gap)):
        for y in range(box.y, box.y + box.height):
            if not (0 <= x < screen.width) or _differs(screen.pixel(x, y), paper) > 40:
                return False
    return True


# The ribbon shows the tip of the button under the pointer just below the bar, over the top
# of the view, from the button's left edge.
RIBBON_TIP_SIZES = (12, 13)
TIP_WAIT = 1.5  # the bar's hover time is half a second: a tip still to come has come by then


def ribbon_tip(u, caption, button, screen=None):
    """The box of the tip that names `caption` below its button (the caption's box on the
    ribbon), or None. The region starts under the caption, so the caption itself is not seen."""
    region = (max(0, button.x - 60), button.y + button.height + 2, 400, 140)
    return (u.find_text(caption, screen=screen, size=RIBBON_TIP_SIZES, region=region) or [None])[0]


def expect_ribbon_tip_on_hover(u, caption, tab=None):
    """The pointer rests on a ribbon button: its tip comes below the bar, clear of the
    status bar at the foot of the screen where the prompts are read. Answers the caption's box."""
    if tab:
        ribbon_tab(u, tab)
    box = u.wait_text(caption, size=RIBBON_SIZE, region=RIBBON)
    u.move(*box.centre)
    tip = u.wait_for("the tip of %r below the ribbon" % caption, lambda s: ribbon_tip(u, caption, box, s),
                     timeout=10)
    screen = u.shot()
    expect(tip.y + tip.height < screen.height - 40,
           "the tip of %r at %r reaches the status bar" % (caption, tip))
    return box


def expect_no_tip_after_pointer_left(u, caption, button):
    u.wait_for("the tip of %r gone with the pointer" % caption, lambda s: not ribbon_tip(u, caption, button, s),
               timeout=10)


def expect_no_ribbon_tip(u, caption, button):
    """No tip of `caption` below its button, past the time it would take to come."""
    time.sleep(TIP_WAIT)
    tip = ribbon_tip(u, caption, button)
    expect(tip is None, "the tip of %r stays at %r after its button was clicked" % (caption, tip))


def application_menu(u, item):
    """The round button at the left end of the tabs' row, then an item of its menu."""
    tab = u.wait_text("开始", size=RIBBON_SIZE, region=TAB_ROW)
    u.click(18, tab.centre[1])
    u.click_text(item, size=RIBBON_SIZE)


def wait_status(u, text, timeout=60):
    """A word of the program on its status bar (the prompt line)."""
    screen = u.shot()
    return u.wait_text(text, timeout=timeout, region=(0, screen.height - 40, screen.width, 40))


# ---- projects ----

def new_project(u, folder, name="新工程"):
    application_menu(u, "新建工程")
    u.wait_window("新建工程")
    place = u.wait_text("位置:")
    u.click(place.x + place.width + 150, place.centre[1])
    u.type(folder)
    u.click_text("确定")
    u.wait_window_gone("新建工程")
    return wait_main_window(u, name)


def open_project(u, zaz_path, name):
    application_menu(u, "打开工程")
    answer_file_dialog(u, zaz_path)
    return wait_main_window(u, name, timeout=120)


def save_project(u):
    """"保存": a save that went well says nothing; it holds the program until the project is
    written, so the program answering again is its end."""
    application_menu(u, "保存")
    wait_program_answering(u, "the save")


def close_program(u, program, window, window_manager, save_answer=None):
    """Ends the program as a user does: the window manager's Alt+F4 under one, else the close
    box the program draws on its own caption; answers the save question when it comes."""
    if window_manager:
        u.activate(window)
        u.key("alt+F4")
    else:
        x, y, w, _ = u.geometry(window)
        u.click(x + w - 12, y + 11)
    if save_answer:
        answer_message(u, "保存工程", save_answer)
    return program.wait_exit()


def answer_message(u, title, answer):
    """Clicks a button of a message box: the lowest place its caption is seen in the box, as
    the question above the buttons may hold the same word ("是否保存" and "否")."""
    window = u.wait_window(title)
    # The button is looked for where the box is now, each time: the box may be drawn before
    # it is framed and moved, and a click at the place it left lands on the window below.
    # A click that comes while the box is still being set up may not reach its button: the
    # box is clicked again while it stays.
    for attempt in range(3):
        if attempt and not u.windows(title):
            return
        region = u.wait_placed(window)
        boxes = u.wait_for("the button %s" % answer,
                           lambda s: u.find_text(answer, screen=s, region=region, every=True))
        button = max(boxes, key=lambda b: b.y)
        u.log("scenario: %s: %s at %d,%d in the box at %s" % (title, answer, *button.centre, region))
        u.click(*button.centre)
        try:
            u.wait_window_gone(title, timeout=10)
            return
        except ScenarioError:
            if attempt == 2:
                raise


def expect(condition, what):
    if not condition:
        raise ScenarioError(what)


FILE_DIALOG_TITLES = ("打开", "另存为", "打开工程", "打印输出另存为")


def answer_file_dialog(u, path, titles=FILE_DIALOG_TITLES, timeout=30):
    """Types the whole path into the name field of the file dialog that opened, and confirms."""
    deadline = time.monotonic() + timeout
    while True:
        shown = [(t, w) for t in titles for w in u.windows(t)]
        if shown:
            break
        if time.monotonic() > deadline:
            raise ScenarioError("no file dialog (%s) within %d s" % ("/".join(titles), timeout))
        time.sleep(0.2)
    title, window = shown[0]
    x, y, w, h = u.geometry(window)
    field = u.wait_text("文件名", region=(x, y, w, h))
    parts = path.split("/")
    ascii_parts = 0
    while ascii_parts < len(parts) and all(ord(c) < 127 for c in parts[ascii_parts]):
        ascii_parts += 1
    u.click(field.x + field.width + 100, field.centre[1])
    u.key("ctrl+a")
    if ascii_parts == len(parts):
        u.type(path)
        u.key("Return")
        _wait_window_gone(u, title, window)
        return
    # Only ASCII is typed: the folder up to the first name that is not, then the rest by
    # double clicks on the dialog's lists, as a user picks them.
    u.type("/".join(parts[:ascii_parts]) + "/")
    u.key("Return")
    for name in parts[ascii_parts:-1]:
        u.click_text(name, double=True, region=(x, y, w, h))
    u.click_text(parts[-1], double=True, region=(x, y, w, h))
    try:
        _wait_window_gone(u, title, window, timeout=10)
    except ScenarioError:
        u.key("Return")
        _wait_window_gone(u, title, window)


def _wait_window_gone(u, title, window, timeout=30):
    """That window gone: what the choice opens next may bear the dialog's title (the message
    "导入成功！" of 导入设置)."""
    deadline = time.monotonic() + timeout
    while window in u.windows(title):
        if time.monotonic() > deadline:
            raise ScenarioError("the window %r is still there after %d s" % (title, timeout))
        time.sleep(0.2)


# ---- floors ----

def make_floor_current(u, floor):
    """A double click on the floor's row header, at the left end of its row in the list."""
    box = u.wait_text(floor, size=GRID_SIZE, threshold=GRID_THRESHOLD, region=(0, 120, 420, 700))
    screen = u.shot()
    y = box.centre[1]
    paper = screen.pixel(box.x - 3, y)
    x = box.x - 3
    while x > 0 and _differs(screen.pixel(x, y), paper) < 60:
        x -= 1
    u.click(x - 10, y, double=True)
    u.wait_for("the floor %s current" % floor, lambda s: _row_is_current(s, x - 10, y))


def expect_floor_current(u, floor):
    """The floor's row header shows the current floor's arrow."""
    box = u.wait_text(floor, size=GRID_SIZE, threshold=GRID_THRESHOLD, region=(0, 120, 420, 700))
    screen = u.shot()
    y = box.centre[1]
    paper = screen.pixel(box.x - 3, y)
    x = box.x - 3
    while x > 0 and _differs(screen.pixel(x, y), paper) < 60:
        x -= 1
    if not _row_is_current(screen, x - 10, y):
        raise ScenarioError("the floor %s is not the current one" % floor)


def _row_is_current(screen, x, y):
    # The current floor's row header shows an arrow: a few dark-blue pixels in the cell.
    return any(_blue_arrow(screen.pixel(x + dx, y)) for dx in range(-6, 7))


def _blue_arrow(p):
    r, g, b = p
    return b > 150 and r < 120 and b - r > 60


# ---- the view ----

class AxisGrid:
    """Where the lines of an axis grid lie on the screen: columns left to right ("1", "2",
    ...), rows bottom to top ("A", "B", ...)."""

    def __init__(self, columns, rows):
        self.columns, self.rows = columns, rows

    def point(self, name):
        """The screen point of an intersection named like "2/A"."""
        column, row = name.split("/")
        try:
            return self.columns[int(column) - 1], self.rows[ord(row.upper()) - ord("A")]
        except IndexError:
            raise ScenarioError("no axis point %s on the screen (columns %s, rows %s)" % (name, self.columns,
                                                                                     self.rows))

    def box(self, corner, other, margin=0):
        """Two screen corners around two intersections, the first upper left."""
        (x0, y0), (x1, y1) = self.point(corner), self.point(other)
        return ((min(x0, x1) - margin, min(y0, y1) - margin), (max(x0, x1) + margin, max(y0, y1) + margin))


# The axes' dark red by channel, a byte a value: 70 to 160 red, under 40 green and blue.
_AXIS_RED_R = bytes(int(70 <= v <= 160) for v in range(256))
_AXIS_RED_GB = bytes(int(v < 40) for v in range(256))


def _axis_red_row(screen, y, x0, w):
    """The row's w pixels from x0, a byte each: 1 where drawn in the axes' red, else 0."""
    start = 3 * (y * screen.width + x0)
    row = screen.pixels[start:start + 3 * w]
    red = int.from_bytes(row[0::3].translate(_AXIS_RED_R), "big")
    green = int.from_bytes(row[1::3].translate(_AXIS_RED_GB), "big")
    blue = int.from_bytes(row[2::3].translate(_AXIS_RED_GB), "big")
    return (red & green & blue).to_bytes(w, "big")


def find_axis_grid(u, region):
    """The axis lines in the region of the screen (x, y, width, height), by their dark red."""
    screen = u.shot()
    x0, y0, w, h = region
    if x0 < 0 or y0 < 0 or w <= 0 or h <= 0 or x0 + w > screen.width or y0 + h > screen.height:
        raise ScenarioError("the region %r is not on the screen" % (region,))
    step = 4
    # Each pixel of a line weighs in a python loop otherwise: the view's region is looked at
    # a row at a time, a byte a pixel. A column's count over every fourth row adds up in its
    # byte of one number, 255 rows at a time so that no byte carries into the next.
    marks = [_axis_red_row(screen, y, x0, w) for y in range(y0, y0 + h)]
    counts = [0] * w
    sampled = marks[::step]
    for first in range(0, len(sampled), 255):
        total = sum(int.from_bytes(m, "big") for m in sampled[first:first + 255])
        counts = [c + t for c, t in zip(counts, total.to_bytes(w, "big"))]
    # Beams cover parts of the lines, and nothing else is drawn in that red.
    columns = _runs([x0 + i for i, c in enumerate(counts) if c * step > h * 0.08])
    rows = _runs([y0 + i for i, m in enumerate(marks) if m[::step].count(1) * step > w * 0.08])
    return AxisGrid(columns, sorted(rows, reverse=True))


def _runs(values):
    """The middles of the runs of neighbouring values."""
    out, run = [], []
    for v in values:
        if run and v != run[-1] + 1:
            out.append(run[len(run) // 2])
            run = []
        run.append(v)
    if run:
        out.append(run[len(run) // 2])
    return out


def view_region(u, window, timeout=30):
    """The 3D view of the main window: its black area, found as the widest run of columns
    (and the tallest of rows) that are mostly black, whatever is drawn in it. A screenshot
    taken while the window lays itself out again (a side panel opening, the frame being
    drawn anew) can be black from the top: the area counts once two shots in a row agree
    on it and the window's own rows show above it."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            region, top = _black_area(u, window)
        except ScenarioError:  # a shot with no black area at all: the window is being drawn
            region, top = None, None
        if region is not None and region == last and region[1] > top:
            return region
        if time.monotonic() > deadline:
            raise ScenarioError("no view at rest within %d s (last seen %r)" % (timeout, region))
        last = region
        time.sleep(0.3)


def _black_area(u, window):
    """The widest black area of the window in one screenshot, and the window's top row."""
    x, y, w, h = u.geometry(window)
    screen = u.shot()
    # A window manager's frame may push a window's edges past the screen's.
    x, y = max(x, 0), max(y, 0)
    w, h = min(w, screen.width - x), min(h, screen.height - y)
    rows = range(y + h // 4, y + 3 * h // 4, max(1, h // 40))
    columns = [c for c in range(x, x + w) if sum(screen.pixel(c, r) == (0, 0, 0) for r in rows) * 2 > len(rows)]
    left, right = _widest(columns)
    cols = range(left, right, max(1, (right - left) // 40))
    lines = [r for r in range(y, y + h) if sum(screen.pixel(c, r) == (0, 0, 0) for c in cols) * 2 > len(cols)]
    top, bottom = _widest(lines)
    return (left, top, right - left, bottom - top), y


def _widest(values, gap=4):
    """The widest run of values with holes of at most `gap`, as (first, last + 1)."""
    best, start, last = (0, 0), None, None
    for v in values:
        if start is None or v - last > gap:
            start = v
        last = v
        if last + 1 - start > best[1] - best[0]:
            best = (start, last + 1)
    if best == (0, 0):
        raise ScenarioError("no view seen")
    return best


# The view ends a box at the button's release only when it takes the release more than 200 ms
# after it took the press, as it reads them from its queue; a user who holds on till the box is
# drawn and a moment more always lets go later than that.
BOX_HELD_AFTER_SEEN = 0.3


def drag_box(u, start, end, timeout=30):
    """A selection box dragged in the view from `start` to `end` as a user drags one: the
    button held until the view draws the box (its fill over the plan, blue for a window dragged
    to the right, green for a crossing to the left) just inside the far corner, and a moment
    more. On a loaded machine the view may take the press and a quick release from its queue
    together: the box then stays open for a second click, and a right click closes it with
    nothing picked."""
    (x0, y0), (x1, y1) = start, end
    u.move(x0, y0)
    before = u.shot()
    sx, sy = (1 if x0 > x1 else -1), (1 if y0 > y1 else -1)
    # Along the diagonal into the box, clear of the cursor's pick box round the pointer and of
    # the lines through the start and the end.
    reach = min(abs(x1 - x0), abs(y1 - y0)) - 3
    inside = [(x1 + sx * d, y1 + sy * d) for d in (15, 20, 25, 30, 35) if d < reach]
    expect(inside, "a box of %r to %r is too small to be seen drawn" % (start, end))
    fill = (0, 0, 255) if x1 >= x0 else (0, 255, 0)

    def drawn(screen):
        shown = sum(1 for p in inside if _under_box_fill(before.pixel(*p), screen.pixel(*p), fill))
        return shown * 2 > len(inside) or None

    def held():
        u.wait_for("the selection box drawn to %d,%d" % end, drawn, timeout)
        time.sleep(BOX_HELD_AFTER_SEEN)

    u.drag(x0, y0, x1, y1, held=held)


def _under_box_fill(was, now, fill):
    """`now` is `was` seen through the box's fill, a third opaque (0.3)."""
    return all(abs(0.7 * w + 0.3 * f - n) <= 8 for w, f, n in zip(was, fill, now))


def zoom_extents(u, region):
    """A double click of the middle button shows the whole floor."""
    x, y, w, h = region
    u.click(x + w // 2, y + h // 2, button=2, double=True)


PROMPT_SIZE = 16  # the prompt beside the pointer


def wait_prompt(u, text, near, timeout=30, inside=None):
    """The prompt that the view shows beside the pointer. The command asks on the command
    thread, a moment after the input that led to it, and the view shows the prompt once the
    pointer moves after that: a pointer that came before the prompt comes again (at `inside`
    first when given, then `near`), every two seconds, until the prompt shows."""
    deadline = time.monotonic() + timeout
    while True:
        if inside:
            u.move(*inside)
        u.move(*near)
        try:
            return u.wait_text(text, timeout=2, size=PROMPT_SIZE)
        except ScenarioError:
            if time.monotonic() > deadline:
                raise ScenarioError("no prompt %r beside the pointer within %d s" % (text, timeout))


def wait_first_prompt(u, text, near, inside, timeout=30):
    """A command's first prompt: the pointer comes in over the view (at `inside`) and then to
    `near` until the prompt shows there."""
    return wait_prompt(u, text, near, timeout, inside=inside)


def place_axis_grid(u, window):
    ribbon_button(u, "放置轴网", tab="工具")
    region = view_region(u, window)
    x, y, w, h = region
    at = (x + w // 5, y + h * 4 // 5)
    wait_prompt(u, "指定插入点", at)
    u.click(*at)
    ribbon_tab(u, "开始")
    zoom_extents(u, region)
    return u.wait_for("the axis grid", lambda s: _grid_if_whole(u, region))


def _grid_if_whole(u, region):
    grid = find_axis_grid(u, region)
    return grid if len(grid.columns) >= 6 and len(grid.rows) >= 3 else None


def member_family(u, name):
    """A member family's button on the floor list's bar ("梁", "基础", "板"): its panel joins
    the ribbon."""
    u.click_text(name, size=RIBBON_SIZE, region=(0, 140, 420, 80))


def draw_beams(u, window, beams):
    """Draws beams by clicks on grid points: `beams` lists (notation, [spans]), each span a
    pair of intersections ("1/A", "3/A"), each clicked once the view snaps to the crossing
    there (zoomed in over it while a beam drawn before has its corner beside it). Answers the
    axis grid as it lay while drawing."""
    member_family(u, "梁")
    ribbon_button(u, "绘制梁")
    u.wait_text("拾取绘制", size=11)
    region = view_region(u, window)
    zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: _grid_if_whole(u, region))
    u.click_text("拾取绘制", size=11)
    away = (region[0] + region[2] // 2, region[1] + 20)
    for notation, spans in beams:
        wait_prompt(u, "选择集中标注", away)
        u.type(notation)
        u.key("Return")
        for start, end in spans:
            wait_prompt(u, "指定梁跨起点", away)
            click_snapped(u, grid.point(start))
            wait_prompt(u, "指定梁跨终点", away)
            click_snapped(u, grid.point(end))
        wait_prompt(u, "指定梁跨起点", away)
        u.click(*away, button=3)
    wait_prompt(u, "选择集中标注", away)
    u.key("Escape")
    return grid


# The snaps that land on an axis point: the lines' crossing, the foot from the last point,
# the middle of a line, an end. Not "最近点", the point of a line nearest the pointer.
SNAP_LABELS = ("交点", "垂足", "中点", "端点")


# Notches of the wheel a user turns at most to bring the snap onto the point aimed at: 1.5
# times as large a notch, 11 times at six.
MOST_ZOOM_NOTCHES = 6
SNAP_MARKER = (255, 127, 0)  # the snap's marker, 13 pixels across, centred on its point


def click_snapped(u, point):
    """A click on a grid point once the view shows that it snaps there: the label beside the
    pointer names the snap instead of the prompt, and the snap's marker lies on the point.
    The search runs beside the view and may answer seconds after the pointer came; a click
    before that takes the point under the pointer cut to the whole millimetre toward zero,
    and an axis point that the pixel gives back as 2999.9999 mm becomes 2999: a beam drawn so
    comes out a millimetre off.

    At an axis crossing the label may be any of SNAP_LABELS: "交点", "垂足" from a last point
    on one of the axes, "中点" of a beam's end lying across the other, "端点" of a corner
    placed there. A marker beside the point says that the view snaps elsewhere: at the
    floor's scale the corner of a member drawn there lies a few pixels off, and an end point
    wins over a crossing at one depth. The wheel then zooms in over the point, a notch at a
    time, until the marker is on it; after each notch the pointer goes aside and back, so
    that the snap shown lets go and the view searches again. After the click the wheel zooms
    out as many notches over the same pixel: the point under the pointer stays where it is,
    and the view is as it was."""
    notches = 0
    while True:
        # The pixel of an axis point is the middle of its lines' pixels, within a pixel of the
        # point, which a notch moves away from the pointer 1.5 times as far as before.
        near = 1.5 + 1.5 ** notches
        shown, centre = shown_snap(u, point, 16 + near)
        if ((centre[0] - point[0]) ** 2 + (centre[1] - point[1]) ** 2) ** 0.5 <= near:
            break
        if notches == MOST_ZOOM_NOTCHES:
            raise ScenarioError("at %d,%d the view snaps to %s marked at %r, not on the point, even %d notches of "
                                "the wheel in" % (point[0], point[1], shown, centre, notches))
        print("scenario: %s marked at %r, not at %d,%d: a notch of the wheel in" % (shown, centre, point[0], point[1]),
              flush=True)
        u.wheel(1)
        notches += 1
        u.move(point[0] + 40, point[1] + 40)
    u.press()
    if notches:
        u.wheel(-notches)


def shown_snap(u, point, reach):
    """The snap that the view shows with the pointer resting on `point`, once it shows: its
    label, one of SNAP_LABELS (drawn 20 pixels right of the pointer and 50 below it), and the
    middle of its marker, looked for within `reach` of the point. The label's place shows the
    prompt until the search answers."""
    # The search gives up, without a word, while a command holds the model (the one that just
    # took the last click, on a busy machine): a pointer that brings no label comes again.
    x, y = point
    near = (x, y + 30, 220, 90)

    def snap(screen):
        found = [(box.score, text) for text in SNAP_LABELS
                 for box in u.find_text(text, screen=screen, region=near, size=PROMPT_SIZE)]
        centre = found and _snap_marker_centre(screen, point, reach)
        return (max(found)[1], centre) if centre else None

    deadline = time.monotonic() + 30
    while True:
        u.move(*point)
        try:
            return u.wait_for("a snap at %d,%d" % point, snap, timeout=3)
        except ScenarioError:
            if time.monotonic() > deadline:
                raise ScenarioError("no snap at %d,%d within 30 s" % point)


def _snap_marker_centre(screen, point, reach):
    """The middle of the snap marker's pixels within `reach` of the point, or None."""
    x0, y0, r = point[0], point[1], int(reach)
    xs, ys = [], []
    for y in range(max(0, y0 - r), min(screen.height, y0 + r + 1)):
        for x in range(max(0, x0 - r), min(screen.width, x0 + r + 1)):
            if screen.pixel(x, y) == SNAP_MARKER:
                xs.append(x)
                ys.append(y)
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2) if xs else None


def expect_beams(u, window, beams):
    """Every span of the beams shows its grey body between its two axis points."""
    region = view_region(u, window)
    zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: _grid_if_whole(u, region))
    screen = u.shot()
    missing = []
    for notation, spans in beams:
        for start, end in spans:
            (x0, y0), (x1, y1) = grid.point(start), grid.point(end)
            across = (0, 3) if y0 == y1 else (3, 0)
            for f in (0.2, 0.8):
                x, y = int(x0 + (x1 - x0) * f) + across[0], int(y0 + (y1 - y0) * f) + across[1]
                if not _beam_grey(screen.pixel(x, y)):
                    missing.append("%s %s-%s at %d,%d %s" % (notation, start, end, x, y, screen.pixel(x, y)))
    if missing:
        raise ScenarioError("beams not seen: " + "; ".join(missing))


def _beam_grey(p):
    r, g, b = p
    return 140 <= r <= 215 and max(r, g, b) - min(r, g, b) < 20


# ---- formwork ----

def compute_formwork(u, window, box_of):
    """"计算模板": the members in a box (box_of(axis grid) gives its corners), then its dialog.
    The box is taken once the view has settled."""
    ribbon_button(u, "计算模板")
    region = view_region(u, window)
    wait_prompt(u, "选择要计算的构件", (region[0] + 20, region[1] + 20))
    grid = whole_grid(u, region)
    (x0, y0), (x1, y1) = box_of(grid)
    drag_box(u, (x0, y0), (x1, y1))
    u.click(x1, y1, button=3)
    dialog = u.wait_placed(u.wait_window("模板计算"))
    # The dialog comes over the middle of the main window, not over the ribbon.
    mx, my, mw, mh = u.geometry(window)
    dx, dy, dw, dh = dialog
    expect(abs(dx + dw // 2 - (mx + mw // 2)) < mw // 4 and abs(dy + dh // 2 - (my + mh // 2)) < mh // 4,
           "the dialog 模板计算 at %r, not over the middle of the window at %r" % (dialog, (mx, my, mw, mh)))
    u.click_text("确定")
    u.wait_window_gone("模板计算")
    wait_formwork_run_ended(u)


def wait_program_answering(u, what, timeout=120):
    """After a step that holds the program until it ends: the pointer resting on "查看报表"
    brings that button's tip only once the program answers again. The pointer then leaves the
    ribbon and the tip goes. Answers the screen with the tip, whose prompt line is read to see
    that the step said nothing."""
    box = u.wait_text("查看报表", size=RIBBON_SIZE, region=RIBBON)
    u.move(*box.centre)
    screen = u.wait_for("the program answering after %s (the tip of 查看报表)" % what,
                        lambda s: s if ribbon_tip(u, "查看报表", box, s) else None, timeout=timeout)
    u.move(900, 12)  # the tabs' row, clear of every button
    expect_no_tip_after_pointer_left(u, "查看报表", box)
    return screen


def wait_formwork_run_ended(u, timeout=120):
    """The run says nothing when it ends: it holds the program from the dialog's 确定 to
    its end."""
    screen = wait_program_answering(u, "the formwork run", timeout)
    status = (0, screen.height - 40, screen.width, 40)
    said = u.find_text("模板计算完成", screen=screen, region=status)
    expect(not said, "the prompt line speaks of the finished run at %r" % (said,))


def whole_grid(u, region):
    """The whole axis grid once the view has settled; when part of it lies outside the view,
    the whole floor shown, then turns of the wheel away."""
    x, y, w, h = region
    for attempt in range(4):
        grid = settled_grid(u, region)
        if len(grid.columns) >= 6 and len(grid.rows) >= 3:
            return grid
        # Lines cut off at the right or the top still name the rest rightly: axis 1 and A,
        # counted from the left and the bottom, are seen clear of the view's edges.
        if (len(grid.columns) >= 3 and len(grid.rows) >= 3 and grid.columns[0] > x + 30 and
                grid.rows[0] < y + h - 30):
            return grid
        if attempt == 0:
            zoom_extents(u, region)
            continue
        u.move(region[0] + region[2] // 2, region[1] + region[3] // 2)
        u.wheel(-1)
    raise ScenarioError("the whole axis grid is not seen in the view")


def settled_grid(u, region, timeout=30):
    """The axis lines seen once two looks a moment apart find them in the same place."""
    last = None

    def probe(screen):
        nonlocal last
        grid = find_axis_grid(u, region)
        same = last and grid.columns and grid.columns == last.columns and grid.rows == last.rows
        last = grid
        return grid if same else None

    return u.wait_for("the axis grid at rest", probe, timeout)


def open_report(u):
    ribbon_button(u, "查看报表")
    window = u.wait_window("报表")
    return window


def show_concrete_report(u, window, floor):
    """The floor's "砼量", the row under its "模板量" in the report's tree, which the floor's
    formwork report left open (report_floor looks only at the first row under the node and
    would close it again)."""
    x, y, w, h = u.geometry(window)
    node = u.wait_text(floor, region=(x, y, w // 4, h))
    u.click_text("砼量", region=(x, node.y + node.height, w // 4, 60))
    # Its title is drawn bold and large, which the finder does not read: the exported
    # workbook's first row shows which report it was.
    time.sleep(2)
    return True


def report_floor(u, window, floor, report="模板量"):
    """Shows a floor's report: its node in the report's tree opened, then the report."""
    x, y, w, h = u.geometry(window)
    tree = (x, y, w // 4, h)
    u.wait_text(floor, region=tree)
    # A node opened before (for another of its reports) would close again on a double click.
    # The tree is read once it is drawn whole: a window that has just come up can show the node before
    # the rows under it. Only the row right under the node counts: a floor opened further
    # down shows its reports too.
    screen = region_at_rest(u, tree)
    node = (u.find_text(floor, screen=screen, region=tree) or [None])[0]
    expect(node is not None, "the node %r in the report's tree once it is at rest" % floor)
    below = (x, node.y + node.height, w // 4, 60)
    if not u.find_text(report, screen=screen, region=(x, node.y + node.height, w // 4, node.height + 10)):
        u.click(*node.centre, double=True)
    u.click_text(report, region=below)


def region_at_rest(u, region, timeout=30):
    """A screenshot on which the region (x, y, width, height) shows the same pixels as on the
    one before it."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        screen = u.shot()
        x, y, w, h = region
        x, y = max(x, 0), max(y, 0)
        w, h = min(w, screen.width - x), min(h, screen.height - y)
        stride = 3 * screen.width
        pixels = b"".join(screen.pixels[r * stride + 3 * x:r * stride + 3 * (x + w)] for r in range(y, y + h))
        if pixels == last:
            return screen
        if time.monotonic() > deadline:
            raise ScenarioError("the region %r not at rest within %d s" % (region, timeout))
        last = pixels
        time.sleep(0.3)


RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
REPORT_PRINT, REPORT_EXPORT = 1, 2  # pictures of the report toolbar's strip


def report_picture(u, index):
    return u.picture_of_strip(os.path.join(RESOURCES, "report_toolbar.bmp"), index, 16)


def export_report(u, window, path):
    """"导出Excel文件": the report as a workbook at the path."""
    report_toolbar_button(u, window, report_picture(u, REPORT_EXPORT), FILE_DIALOG_TITLES)
    answer_file_dialog(u, path)
    u.wait_for("the workbook " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)


def print_report(u, window, path):
    """"打印" on the PDF printer, which asks where the document goes."""
    report_toolbar_button(u, window, report_picture(u, REPORT_PRINT), ("打印设置",))
    u.wait_window("打印设置")
    u.click_text("确定")
    u.wait_window_gone("打印设置")
    answer_file_dialog(u, path)
    u.wait_for("the printed document " + path, lambda s: os.path.isfile(path) and os.path.getsize(path) > 0)


def close_report(u, window):
    u.key("Escape")
    u.wait_window_gone("报表")


def read_report_workbook(path):
    """The member rows of an exported report: label -> (formula, value), and "总计"."""
    return {label: (formula, value) for label, formula, value in read_report_rows(path)}


def read_report_rows(path):
    """The rows of an exported report in their order, as (label, formula, value): two
    members of one label (a slab and the lowered slab cut from it) keep a row each."""
    import openpyxl

    book = openpyxl.load_workbook(path, data_only=True)
    rows = []
    for row in book.active.iter_rows(values_only=True):
        cells = [c for c in row if c is not None]
        if len(cells) < 2 or not isinstance(cells[0], str):
            continue
        # Detail rows hold the formula as text and the quantity as a number; summary rows
        # their sum as a number too.
        numbers, texts = [], []
        for c in cells[1:]:
            if isinstance(c, (int, float)):
                numbers.append(float(c))
                continue
            try:
                numbers.append(float(c))
            except ValueError:
                texts.append(c)
        rows.append((cells[0], texts[0] if texts else None, numbers[-1] if numbers else None))
    return rows


def pdf_text(path):
    out = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise ScenarioError("pdftotext cannot read %s: %s" % (path, out.stderr.strip()))
    return out.stdout


def report_toolbar_button(u, window, picture, opens):
    """A picture-only button of the report's toolbar, found by its picture (a PPM), clicked
    until a window titled one of `opens` shows: a click that comes while a window manager
    still sets the report up may not reach it."""
    x, y, w, _ = u.geometry(window)
    box = u.wait_for("the toolbar button", lambda s: (u.find_picture(picture, screen=s, region=(x, y, w, 80)) or
                                                      [None])[0])
    for _ in range(3):
        u.click(*box.centre)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if any(u.windows(t) for t in opens):
                return
            time.sleep(0.2)
    raise ScenarioError("the toolbar button opened none of %s" % "/".join(opens))


def _differs(a, b):
    return sum(abs(p - q) for p, q in zip(a, b))


def open_slab_panel(u, window):
    """The family "板" and its "绘制板": the slab panel beside the view, the whole floor shown.
    Answers the view's region and the axis grid as it lies beside the panel."""
    member_family(u, "板")
    ribbon_button(u, "绘制板")
    u.wait_text("板编号")
    region = view_region(u, window)
    zoom_extents(u, region)
    return region, u.wait_for("the axis grid", lambda s: _grid_if_whole(u, region))


def slab_panel_button(u, window, caption):
    """A button of the slab panel, below its title (which is also "绘制板")."""
    x, y, w, h = view_region(u, window)
    u.click_text(caption, region=(x + w, y + 60, 1600 - x - w, h - 60))


def draw_slab(u, window, first, second):
    """The slab panel opened (open_slab_panel) and its "绘制板" (draw_slab_on). Answers the
    axis grid."""
    region, grid = open_slab_panel(u, window)
    return draw_slab_on(u, region, grid, first, second)


def draw_slab_on(u, region, grid, first, second):
    """The open slab panel's "绘制板": two diagonal corners at axis points of the grid as it
    lies in the view's region, and a right click. Answers the axis grid."""
    x, y, w, h = region
    # Only the top row of buttons: "绘制板洞" further down begins with the same words.
    u.click_text("绘制板", region=(x + w, y + 60, 420, 120))
    draw_by_corners(u, grid, first, second, (x + w // 2, y + 20))
    return grid


def pick_axis_points(u, grid, points, prompts, away):
    """Each axis point clicked at its prompt in turn; the prompts are looked for near `away`."""
    for point, prompt in zip(points, prompts):
        wait_prompt(u, prompt, away)
        u.click(*grid.point(point))


def open_project_settings(u, page):
    """工程设置, the first button of the floor pane's bar, opened on its page `page`; its box."""
    found = u.wait_text("基础", region=(0, 100, 320, 120))
    u.click(found.x - 30, found.centre[1])
    dialog = u.wait_placed(u.wait_window("工程设置"))
    x, y, w, h = dialog
    u.click_text(page, region=(x, y, w, 100))
    return dialog


def draw_by_corners(u, grid, first, second, away):
    """An outline tool given two diagonal corners at axis points ("指定起始点", "指定下一点"),
    closed by a right click, and left with Escape when it asks for the next start."""
    pick_axis_points(u, grid, (first, second), ("指定起始点", "指定下一点"), away)
    wait_prompt(u, "指定下一点", away)
    u.click(*away, button=3)
    wait_prompt(u, "指定起始点", away)
    u.key("Escape")


def place_by_corners(u, window, button, first, second):
    """A member of the 基础构件 group placed by its panel's "对角矩形": two diagonal corners at
    axis points and a right click. The tool says on the prompt line what it waits for. Answers
    the axis grid."""
    member_family(u, "基础")
    ribbon_button(u, button, panel="基础构件")
    u.wait_text("对角矩形")
    region = view_region(u, window)
    x, y, w, h = region
    zoom_extents(u, region)
    grid = u.wait_for("the axis grid", lambda s: _grid_if_whole(u, region))
    u.click_text("对角矩形", region=(x + w, y, 420, 200))
    away = (x + w // 2, y + 20)
    wait_status(u, "点取矩形的对角点")
    pick_axis_points(u, grid, (first, second), ("指定起点", "指定终点"), away)
    wait_prompt(u, "指定起点", away)
    u.click(*away, button=3)
    u.wait_no_text("指定起点", size=PROMPT_SIZE)
    return grid


# ---- the network project store ----

def start_project_store(road):
    """The roads' own store on 127.0.0.1 (project_store.py), its files in the road's folder
    "store", started; the road stops it."""
    from project_store import ProjectStore

    return ProjectStore(road.path("store")).start()


def new_network_project(u, location, name):
    """开始 ▸ 新建工程 with the project's name typed over the one proposed and a location on
    the network store ("IP:\\<address>:<port>\\"). Whatever the program says next (the user id
    asked for, a failure) is the road's to take: the main window is not waited for."""
    application_menu(u, "新建工程")
    u.wait_window("新建工程")
    field = u.wait_text("工程名称:")
    # The field takes no selection from the keyboard: the proposed name goes character by
    # character from the end.
    u.click(field.x + field.width + 300, field.centre[1])
    for _ in range(8):
        u.key("BackSpace")
    u.type(name)
    place = u.wait_text("位置:")
    u.click(place.x + place.width + 150, place.centre[1])
    u.type(location)
    u.click_text("确定")
    u.wait_window_gone("新建工程")


def give_user_id(u, text):
    """The dialog "用户编号": the text typed into its field, then "确定"."""
    window = u.wait_window("用户编号")
    x, y, w, h = u.wait_placed(window)
    u.click(x + w // 2, y + h // 2 - 4)
    u.key("ctrl+a", "BackSpace")
    u.type(text)
    u.click_text("确定", region=(x, y, w, h))


def open_from_network(u, location):
    """开始 ▸ the arrow of 打开工程 ▸ 从网络打开, the location typed over the example (which
    comes selected) and "确定"."""
    tab = u.wait_text("开始", size=RIBBON_SIZE, region=TAB_ROW)
    u.click(18, tab.centre[1])
    item = u.wait_text("打开工程", size=RIBBON_SIZE)
    # The item's arrow at the right end of the menu's column opens its sub-items.
    u.click(item.x + 158, item.centre[1])
    u.click_text("从网络打开", size=RIBBON_SIZE)
    window = u.wait_window("从网络打开")
    region = u.wait_placed(window)
    u.wait_text("工程路径", region=region)
    u.type(location)
    u.click_text("确定", region=region)


def expect_message(u, title, texts, answer="确定", keep_as=None):
    """A message box titled `title` that says each of `texts`; answered with `answer`."""
    window = u.wait_window(title, timeout=60)
    region = u.wait_placed(window)
    screen = u.shot(keep_as=keep_as)
    missing = [t for t in texts if not u.find_text(t, screen=screen, region=region)]
    expect(not missing, "the message box %r does not say %r" % (title, missing))
    answer_message(u, title, answer)
