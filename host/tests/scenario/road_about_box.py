"""The about box road: the picture button at the right end of the tabs' row, whose tip says 关于,
opens the box 关于 with the product line "Quarnel3D模板,3.0 版" and the release line
"发行时间：2025.12.01" (the program's release date); 确定 closes it. No project is open, so the
program ends without a question.
"""

import os

import steps

# The about button's picture: small image 38 of the ribbon's small strip.
ABOUT_PICTURE = 38
EXACT = 0.97


def about_button(u):
    """The about button's box, found by its picture at the right end of the tabs' row."""
    picture = u.picture_of_strip(os.path.join(steps.RESOURCES, "ribbon_small.bmp"), ABOUT_PICTURE, 16)
    screen = u.shot()
    row = (screen.width - 300, 0, 300, 60)
    return u.wait_for("the about button", lambda s: (u.find_picture(picture, screen=s, region=row) or [None])[0])


def tip_and_box(u):
    button = about_button(u)
    u.move(*button.centre)
    region = (button.x - 300, button.y + button.height, 340, 140)
    u.wait_text("关于", size=steps.RIBBON_TIP_SIZES, region=region, timeout=10)
    u.click(*button.centre)
    box = u.wait_placed(u.wait_window("关于"))
    # The box's texts are drawn as the finder draws them: a close score tells one character
    # from another ("发行日期" scores 0.85 against "发行时间", "2025.12.02" 0.93).
    for text in ("Quarnel3D模板,3.0 版", "发行时间：2025.12.01"):
        u.wait_text(text, region=box, threshold=EXACT)
    u.shot(keep_as="about-box")
    return box


def close_box(u, box):
    u.click_text("确定", region=box)
    u.wait_window_gone("关于")


def run(road):
    u = road.user
    road.program.start()
    window = road.step("started", steps.wait_main_window, u)
    box = road.step("about-box", tip_and_box, u)
    road.step("closed", close_box, u, box)
    status = road.step("quit", steps.close_program, u, road.program, window, road.window_manager)
    steps.expect(status == 0, "the program ended with status %d" % status)
