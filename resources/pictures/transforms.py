"""The pictures of the transform and offset dialogs: the two turning directions of the rotate dialog (bitmaps,
an arc with its arrow head), the seven icons of the mirror dialog, and the corner and end shapes of the offset
dialog (a band round a thin line, as the offset makes it). Each mirror icon shows a flag (blue), its
mirror image (orange) and the axis (red, dashed) where the dialog's mode really puts it: on screen the first
corner of the selection's rectangle is its top edge, the second its bottom edge."""
import math
import os

from canvas import Canvas, save_bmp, save_ico

CLEAR = (0xC0, 0xC0, 0xC0)
WHITE = (255, 255, 255)
ARROW = (0, 0, 160)
SHAPE = (30, 70, 200)
IMAGE = (240, 140, 30)
AXIS = (210, 0, 0)

ROTATE_SIZE = 24
ICON_SIZE = 32
# A flag in the unit square: pole on the left, the cloth pointing right, so every mirror shows.
FLAG = [(0.0, 0.0), (1.0, 0.3), (0.35, 0.55), (0.35, 1.0), (0.0, 1.0)]


def rotation(clockwise):
    """Three quarters of a circle and an arrow head at the end the turn goes to."""
    c = Canvas(ROTATE_SIZE, ROTATE_SIZE, WHITE)
    centre, radius = ROTATE_SIZE / 2 - 0.5, ROTATE_SIZE / 2 - 4
    start, end = -60, 210
    points = []
    for k in range(0, 41):
        a = math.radians(start + (end - start) * k / 40)
        points.append((round(centre + radius * math.cos(a)), round(centre - radius * math.sin(a))))
    if clockwise:
        points = [(ROTATE_SIZE - 1 - x, y) for x, y in points]
    for width in (0, 1):
        c.polyline([(x + width, y) for x, y in points], ARROW)
    # The arrow head at the last point, along the turn.
    (x0, y0), (x1, y1) = points[-4], points[-1]
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    tip = (x1 + ux * 3, y1 + uy * 3)
    left = (x1 - ux * 2 - uy * 4, y1 - uy * 2 + ux * 4)
    right = (x1 - ux * 2 + uy * 4, y1 - uy * 2 - ux * 4)
    c.fill_polygon([tip, left, right], ARROW)
    return c


def _flag(c, box, colour, flip_x=False, flip_y=False):
    left, top, right, bottom = box
    points = []
    for u, v in FLAG:
        u = 1.0 - u if flip_x else u
        v = 1.0 - v if flip_y else v
        points.append((left + u * (right - left), top + v * (bottom - top)))
    c.fill_polygon(points, colour)


def _dashed(c, x0, y0, x1, y1):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)))
    for k in range(steps + 1):
        if (k // 2) % 2 == 0:
            x = round(x0 + (x1 - x0) * k / steps)
            y = round(y0 + (y1 - y0) * k / steps)
            c.set(x, y, AXIS)


def reflect(mode, s):
    """The flag, its image and the axis of one mirror mode (0-6) at size s."""
    c = Canvas(s, s, CLEAR)
    m = s / 32.0
    lo, mid, hi = 3 * m, 16 * m, 29 * m
    if mode == 0:
        # An arbitrary axis: the diagonal from bottom-left to top-right.
        _flag(c, (lo, mid + m, mid - 2 * m, hi), SHAPE)
        _flag(c, (mid + 2 * m, lo, hi, mid - m), IMAGE, flip_x=True, flip_y=True)
        _dashed(c, 1, s - 2, s - 2, 1)
        return c
    if mode in (1, 2, 3):
        # A vertical axis: right edge, centre or left edge of the flag.
        flag = {1: (lo, 8 * m, mid - m, 24 * m), 2: (8 * m, 8 * m, 24 * m, 24 * m), 3: (mid + m, 8 * m, hi, 24 * m)}[mode]
        axis = {1: mid, 2: mid, 3: mid}[mode]
        image = {1: (mid + m, 8 * m, hi, 24 * m), 2: flag, 3: (lo, 8 * m, mid - m, 24 * m)}[mode]
        _flag(c, flag, SHAPE)
        _flag(c, image, IMAGE, flip_x=True)
        if mode == 2:
            _flag(c, (flag[0], flag[1], mid, flag[3]), SHAPE)
        _dashed(c, round(axis), 1, round(axis), s - 2)
        return c
    # A horizontal axis: mode 4 the lower edge, 5 the middle, 6 the upper edge of the flag on screen.
    flag = {4: (8 * m, lo, 24 * m, mid - m), 5: (8 * m, 8 * m, 24 * m, 24 * m), 6: (8 * m, mid + m, 24 * m, hi)}[mode]
    image = {4: (8 * m, mid + m, 24 * m, hi), 5: flag, 6: (8 * m, lo, 24 * m, mid - m)}[mode]
    _flag(c, flag, SHAPE)
    _flag(c, image, IMAGE, flip_y=True)
    if mode == 5:
        _flag(c, (flag[0], flag[1], flag[2], mid), SHAPE)
    _dashed(c, 1, round(mid), s - 2, round(mid))
    return c


JOIN_SIZE = (24, 20)
BAND = (30, 70, 200)
LINE = (210, 0, 0)


def corner(kind):
    """A band round a right-angled line, its outer corner mitred, rounded or bevelled."""
    c = Canvas(JOIN_SIZE[0], JOIN_SIZE[1], WHITE)
    x0, y0, w = 8, 8, 6  # the line's corner and the band's half width
    outer = {'mitre': [(x0 - w, 19), (x0 - w, y0 - w), (23, y0 - w)],
             'bevel': [(x0 - w, 19), (x0 - w, y0), (x0, y0 - w), (23, y0 - w)],
             'round': [(x0 - w, 19)] + [(x0 - w * math.cos(math.radians(a)), y0 - w * math.sin(math.radians(a)))
                                        for a in range(0, 91, 15)] + [(23, y0 - w)]}[kind]
    c.fill_polygon(outer + [(23, y0 + w), (x0 + w, y0 + w), (x0 + w, 19)], BAND)
    c.line(x0, 19, x0, y0, LINE)
    c.line(x0, y0, 23, y0, LINE)
    return c


def end(kind):
    """A band round a line's end: cut at the end, squared off beyond it, rounded or bevelled."""
    c = Canvas(JOIN_SIZE[0], JOIN_SIZE[1], WHITE)
    x1, y, w = 14, 10, 4
    cap = {'none': [(x1, y - w), (x1, y + w)],
           'mitre': [(x1 + w, y - w), (x1 + w, y + w)],
           'bevel': [(x1, y - w), (x1 + w, y), (x1, y + w)],
           'round': [(x1 + w * math.sin(math.radians(a)), y - w * math.cos(math.radians(a))) for a in range(0, 181, 15)]}[kind]
    c.fill_polygon([(1, y - w)] + cap + [(1, y + w)], BAND)
    c.line(1, y, x1, y, LINE)
    return c


JOINS = (('join_corner_round.bmp', corner, 'round'), ('join_corner_mitre.bmp', corner, 'mitre'),
         ('join_corner_bevel.bmp', corner, 'bevel'), ('join_end_round.bmp', end, 'round'),
         ('join_end_none.bmp', end, 'none'), ('join_end_mitre.bmp', end, 'mitre'),
         ('join_end_bevel.bmp', end, 'bevel'))

ICONS = (('reflect_arbitrary.ico', 0), ('reflect_x_right.ico', 1), ('reflect_x_centre.ico', 2),
         ('reflect_x_left.ico', 3), ('reflect_y_second_corner.ico', 4), ('reflect_y_centre.ico', 5),
         ('reflect_y_first_corner.ico', 6))


def build(out_dir):
    save_bmp(rotation(True), os.path.join(out_dir, 'rotate_clockwise.bmp'))
    save_bmp(rotation(False), os.path.join(out_dir, 'rotate_counter_clockwise.bmp'))
    for name, mode in ICONS:
        save_ico([reflect(mode, s) for s in (16, 32)], os.path.join(out_dir, name))
    for name, draw, kind in JOINS:
        save_bmp(draw(kind), os.path.join(out_dir, name))
