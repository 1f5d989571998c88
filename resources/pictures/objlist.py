"""The icons of the colour-object list and of the select-by-input-type dialog, 25 x 25 each, side by side:
the input methods (plain, with a padlock for locked objects, hatched for hidden ones, and both), the stitch
types, and the input methods of the selection dialog. Image 0 of the list's strips is a colour wheel. White
is the list's transparent colour, so no icon uses it."""
import math
import os

from canvas import Canvas, MASK_GREY, save_bmp, strip

SIZE = 25
INK = (0, 0, 128)
THREAD = (200, 30, 30)
FILL = (60, 120, 200)
POINT = (0, 0, 0)
LOCK = (150, 110, 20)
LOCK_DARK = (80, 60, 10)
HATCH = (96, 96, 96)
PAPER = (240, 240, 232)  # the light parts; never pure white
WHEEL = [(230, 40, 40), (240, 200, 30), (60, 180, 60), (40, 190, 210), (50, 70, 220), (200, 50, 200)]


def blank():
    return Canvas(SIZE, SIZE, MASK_GREY)


def colour_wheel():
    c = blank()
    cx = cy = (SIZE - 1) / 2.0
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            if r <= 10.5:
                sector = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * 6) % 6
                c.set(x, y, WHEEL[sector] if r > 3 else PAPER)
    return c


def needles(c, points):
    for (x, y) in points:
        c.fill_rect(x - 1, y - 1, x + 2, y + 2, POINT)


def manual():
    c = blank()
    points = [(3, 20), (8, 6), (12, 18), (17, 5), (21, 16)]
    c.polyline(points, THREAD)
    for (x, y) in points:
        c.line(x - 2, y - 2, x + 2, y + 2, POINT)
        c.line(x - 2, y + 2, x + 2, y - 2, POINT)
    return c


def auto_single():
    c = blank()
    c.polyline([(3, 19), (12, 6), (21, 19)], THREAD)
    needles(c, [(3, 19), (6, 15), (9, 10), (12, 6), (15, 10), (18, 15), (21, 19)])
    return c


def branch():
    c = blank()
    c.line(12, 22, 12, 3, THREAD)
    c.line(12, 14, 4, 7, THREAD)
    c.line(12, 10, 20, 4, THREAD)
    c.line(12, 18, 20, 13, THREAD)
    needles(c, [(12, 22), (4, 7), (20, 4), (20, 13)])
    return c


def satin_between(c, rail_a, rail_b, steps):
    for i in range(steps + 1):
        t = i / steps
        a = (round(rail_a[0][0] + (rail_a[1][0] - rail_a[0][0]) * t), round(rail_a[0][1] + (rail_a[1][1] - rail_a[0][1]) * t))
        b = (round(rail_b[0][0] + (rail_b[1][0] - rail_b[0][0]) * t), round(rail_b[0][1] + (rail_b[1][1] - rail_b[0][1]) * t))
        c.line(a[0], a[1], b[0], b[1], THREAD)


def centre():
    c = blank()
    satin_between(c, ((3, 8), (21, 8)), ((3, 16), (21, 16)), 9)
    for x in range(2, 23, 4):
        c.line(x, 12, x + 1, 12, INK)
    return c


def opposite():
    c = blank()
    satin_between(c, ((3, 4), (21, 4)), ((3, 20), (21, 20)), 8)
    c.line(3, 4, 21, 4, INK)
    c.line(3, 20, 21, 20, INK)
    return c


def double_edge():
    c = blank()
    for i in range(9):
        x = 3 + i * 2
        c.line(x, 6 + (i % 2) * 2, x + 2, 18 - (i % 2) * 2, THREAD)
    c.polyline([(3, 6), (12, 4), (21, 6)], INK)
    c.polyline([(3, 18), (12, 21), (21, 18)], INK)
    return c


def compound_fill():
    c = blank()
    outline = [(3, 4), (21, 3), (22, 21), (4, 21)]
    c.fill_polygon(outline, FILL)
    c.fill_rect(9, 9, 16, 15, MASK_GREY)
    for y in range(5, 21, 3):
        c.line(3, y, 22, y, PAPER)
    c.fill_rect(9, 9, 16, 15, MASK_GREY)
    c.polyline(outline, INK, closed=True)
    c.rect(9, 9, 16, 15, INK)
    return c


def star():
    c = blank()
    cx, cy = 12, 13
    points = []
    for k in range(10):
        r = 11 if k % 2 == 0 else 4.5
        a = -math.pi / 2 + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.fill_polygon(points, FILL)
    c.polyline([(round(x), round(y)) for x, y in points], INK, closed=True)
    return c


def ring():
    c = blank()
    c.ellipse(2, 2, 23, 23, THREAD)
    c.ellipse(7, 7, 18, 18, THREAD)
    return c


def outline_shape():
    c = blank()
    c.rect(4, 5, 21, 20, INK)
    c.line(4, 5, 20, 19, INK)
    return c


# Images of the list's input-type strips: 0 colour wheel, then types 7 (also 16), 8, 9, 12, 10, 11, 13, 14,
# 15 and one more for shapes.
INPUT_TYPES = [colour_wheel, manual, auto_single, branch, centre, opposite, double_edge, compound_fill, star, ring,
               outline_shape]
# Images of the selection dialog's list: types 8 (also 16), 7, 12, 10, 11, 13, 14, 9.
INPUT_METHODS = [auto_single, manual, centre, opposite, double_edge, compound_fill, star, branch]


def padlock(c):
    c.fill_rect(13, 14, 24, 24, LOCK)
    c.rect(13, 14, 24, 24, LOCK_DARK)
    c.rect(15, 9, 22, 15, LOCK_DARK)
    c.rect(16, 10, 21, 15, LOCK_DARK)
    c.fill_rect(18, 17, 19, 21, LOCK_DARK)
    return c


def hatched(c):
    for x in range(SIZE):
        for y in range(SIZE):
            if (x + y) % 4 == 0:
                c.set(x, y, HATCH)
    return c


def stitch_type(code):
    """Image code + 1 of the stitch-type strip; codes without a picture of their own show a plain run."""
    c = blank()
    if code == 3:  # satin
        for i in range(10):
            x = 3 + i * 2
            c.line(x, 4 if i % 2 == 0 else 20, x + 2, 20 if i % 2 == 0 else 4, THREAD)
    elif code == 4:  # tatami
        for row, y in enumerate(range(4, 22, 3)):
            for x in range(2 + (row % 2) * 3, 22, 6):
                c.line(x, y, x + 4, y, THREAD)
    elif code == 5:  # E-stitch
        c.line(3, 20, 21, 20, THREAD)
        for x in range(4, 22, 4):
            c.line(x, 20, x, 6, THREAD)
    elif code == 7:  # grid
        for k in range(4, 22, 4):
            c.line(k, 3, k, 21, THREAD)
            c.line(3, k, 21, k, THREAD)
    elif code == 10:  # motif
        for (x, y) in [(6, 6), (17, 6), (6, 17), (17, 17), (12, 12)]:
            c.polyline([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], THREAD, closed=True)
    elif code == 11:  # texture
        for y in range(5, 22, 5):
            c.polyline([(2, y), (6, y - 2), (10, y), (14, y - 2), (18, y), (22, y - 2)], THREAD)
    elif code == 12:  # line
        for y in range(4, 22, 4):
            c.line(3, y, 21, y, THREAD)
    elif code == 13:  # contour
        for inset in (2, 6, 10):
            c.rect(inset, inset, SIZE - inset, SIZE - inset, THREAD)
    elif code == 14:  # towel
        for x in range(4, 22, 6):
            c.ellipse(x - 2, 5, x + 3, 19, THREAD)
    else:  # run, and the kinds without a picture of their own
        for x in range(3, 21, 4):
            c.line(x, 12, x + 2, 12, THREAD)
        needles(c, [(3, 12), (7, 12), (11, 12), (15, 12), (19, 12)])
    return c


def build(out_dir):
    plain = [make() for make in INPUT_TYPES]
    save_bmp(strip(plain), os.path.join(out_dir, 'objlist_input_types.bmp'))
    save_bmp(strip([padlock(make()) for make in INPUT_TYPES]), os.path.join(out_dir, 'objlist_input_locked.bmp'))
    save_bmp(strip([hatched(make()) for make in INPUT_TYPES]), os.path.join(out_dir, 'objlist_input_hidden.bmp'))
    save_bmp(strip([padlock(hatched(make())) for make in INPUT_TYPES]),
             os.path.join(out_dir, 'objlist_input_locked_hidden.bmp'))
    save_bmp(strip([colour_wheel()] + [stitch_type(code) for code in range(15)]),
             os.path.join(out_dir, 'objlist_stitch_types.bmp'))
    save_bmp(strip([make() for make in INPUT_METHODS]), os.path.join(out_dir, 'select_input_methods.bmp'))
