"""The road of the system settings: the program started with nothing stored; 设置 at the foot
of the application menu opens 系统设置 with speech off (开 unticked), the volume slider at its
left end (0), the rate slider in the middle (10 of 0-20) and 下拉模式 chosen. 开 ticked, the
volume slider taken to 80 (End, then 20 times Left) and the rate slider to 13 (3 times Right),
展开模式 chosen, 确定. Opened again the dialog shows all of that; 开 unticked and 取消 keep it;
after the program is ended and started again the dialog still shows it.
"""

import time

import steps
from scenario_user import ScenarioError

TITLE = "系统设置"
PAPER_MAX = 200  # darker than this in every channel: a line or a mark, not the dialog's face


def run(road):
    u = road.user
    road.program.start()
    window = road.step("started", steps.wait_main_window, u)
    dialog = road.step("nothing-stored", open_dialog, u)
    expect_shown(u, dialog, speech=False, volume=0, rate=10, flat=False)
    seen = road.step("changed", change, u, dialog)
    dialog = road.step("shown-again", open_dialog, u)
    expect_shown(u, dialog, speech=True, volume=80, rate=13, flat=True, seen=seen)
    u.click(*check_label(u, dialog).centre)
    time.sleep(0.5)
    expect_shown(u, dialog, speech=False, volume=80, rate=13, flat=True, seen=seen)
    road.step("cancelled", close, u, dialog, "取消")
    dialog = road.step("kept-after-cancel", open_dialog, u)
    expect_shown(u, dialog, speech=True, volume=80, rate=13, flat=True, seen=seen)
    close(u, dialog, "取消")
    status = road.step("ended", steps.close_program, u, road.program, window, road.window_manager)
    steps.expect(status == 0, "the program ended with status %d" % status)
    road.program.start()
    window = road.step("started-again", steps.wait_main_window, u)
    dialog = road.step("kept-after-restart", open_dialog, u)
    expect_shown(u, dialog, speech=True, volume=80, rate=13, flat=True, seen=seen)
    close(u, dialog, "取消")
    status = road.step("ended-again", steps.close_program, u, road.program, window, road.window_manager)
    steps.expect(status == 0, "the program ended with status %d" % status)


def open_dialog(u):
    steps.application_menu(u, "设置")
    dialog = u.wait_placed(u.wait_window(TITLE))
    u.wait_text("语速", region=dialog)
    time.sleep(0.5)
    return dialog


def close(u, dialog, button):
    u.click_text(button, region=dialog)
    u.wait_window_gone(TITLE)


def check_label(u, dialog):
    return u.wait_text("开", region=(dialog[0], dialog[1] + 30, dialog[2] // 3, 60))


def dark(p):
    return max(p) < PAPER_MAX


def ticked(screen, label):
    """The box left of the label: its left edge the first solid dark column (at least ten dark
    pixels, which a dotted focus frame has not) going left; ticked when dark inside."""
    y = label.centre[1]
    for x in range(label.x - 3, label.x - 30, -1):
        if sum(1 for j in range(y - 7, y + 8) if dark(screen.pixel(x, j))) >= 10:
            inside = [(i, j) for i in range(x + 3, x + 10) for j in range(y - 4, y + 4)]
            return sum(1 for i, j in inside if dark(screen.pixel(i, j))) > 5
    raise ScenarioError("no check box left of %r" % (label,))


def chosen(screen, label):
    """A radio button's dot: black at the middle of its circle, left of the label."""
    y = label.centre[1]
    dots = [(i, j) for i in range(label.x - 16, label.x - 4) for j in range(y - 3, y + 4)]
    return sum(1 for i, j in dots if sum(screen.pixel(i, j)) < 3 * 60) >= 4


def slider_position(screen, label, count):
    """Where a slider's thumb stands, in steps of its range 0..count. Right of its label the
    slider has a black tick at each end of its range below its groove (the row darkest from
    end to end, lit white below); between the ticks, above the groove, the thumb's white face
    is all there is."""
    x0, y0 = label.x + label.width + 5, label.centre[1] - 16
    xs, ys = range(x0, x0 + 480), range(y0, y0 + 36)
    groove = max(ys, key=lambda j: sum(1 for i in xs if dark(screen.pixel(i, j))))
    ticks = [i for i in xs for j in ys if screen.pixel(i, j) == (0, 0, 0)]
    if len(ticks) < 2:
        raise ScenarioError("no slider right of %r" % (label,))
    left, right = min(ticks), max(ticks)
    face = [i for i in range(left - 8, right + 9) for j in range(groove - 6, groove)
            if screen.pixel(i, j) == (255, 255, 255)]
    if not face:
        raise ScenarioError("no thumb on the slider right of %r" % (label,))
    thumb = (min(face) + max(face)) / 2
    return (thumb - left) / (right - left) * count


def expect_shown(u, dialog, speech, volume, rate, flat, seen=None):
    """The dialog's controls show these values; with `seen`, the thumbs stand on the very
    pixels they stood on then (a slider one step off is about 3 pixels away on the volume's).
    Answers where the thumbs stand."""
    screen = u.shot()
    check = check_label(u, dialog)
    shown_speech = ticked(screen, check)
    volume_label = u.find_text("音量", screen=screen, region=dialog)[0]
    rate_label = u.find_text("语速", screen=screen, region=dialog)[0]
    shown_volume = slider_position(screen, volume_label, 100)
    shown_rate = slider_position(screen, rate_label, 20)
    drop_down = chosen(screen, u.find_text("下拉模式", screen=screen, region=dialog)[0])
    shown_flat = chosen(screen, u.find_text("展开模式", screen=screen, region=dialog)[0])
    shown = "speech %s, volume %.1f, rate %.1f, %s" % (
        "on" if shown_speech else "off", shown_volume, shown_rate,
        "both modes" if drop_down == shown_flat else "展开模式" if shown_flat else "下拉模式")
    steps.expect(shown_speech == speech and abs(shown_volume - volume) < 0.7 and abs(shown_rate - rate) < 0.3
                 and shown_flat == flat and drop_down != flat,
                 "the dialog shows %s, not speech %s, volume %d, rate %d, %s"
                 % (shown, "on" if speech else "off", volume, rate, "展开模式" if flat else "下拉模式"))
    if seen:
        steps.expect(abs(shown_volume - seen[0]) < 0.05 and abs(shown_rate - seen[1]) < 0.05,
                     "the thumbs stand at %.2f and %.2f, not where they stood before: %.2f and %.2f"
                     % (shown_volume, shown_rate, seen[0], seen[1]))
    return shown_volume, shown_rate


def change(u, dialog):
    """开 ticked, the volume and rate sliders moved from the keyboard (Tab goes on from 开 to
    each in turn), 展开模式 chosen; 确定. Answers where the thumbs stood."""
    u.click(*check_label(u, dialog).centre)
    time.sleep(0.3)
    u.key("Tab")
    u.key("End")
    for _ in range(20):
        u.key("Left")
    u.key("Tab")
    for _ in range(3):
        u.key("Right")
    u.click_text("展开模式", region=dialog)
    time.sleep(0.5)
    seen = expect_shown(u, dialog, speech=True, volume=80, rate=13, flat=True)
    close(u, dialog, "确定")
    return seen
