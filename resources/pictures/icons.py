"""The program's icons at 16, 32 and 48 pixels: the program (an embroidery hoop with a needle and a
stitched line), the design document (a page with the same stitching) and the About box (the program
icon on a round plate)."""
import os

from canvas import Canvas, save_ico

CLEAR = (0xC0, 0xC0, 0xC0)
HOOP = (150, 96, 40)
HOOP_LIGHT = (214, 160, 90)
CLOTH = (250, 248, 236)
THREAD = (200, 30, 60)
THREAD_DARK = (120, 10, 30)
NEEDLE = (90, 96, 110)
PAGE = (255, 255, 255)
PAGE_EDGE = (70, 80, 100)
PLATE = (40, 90, 160)

SIZES = (16, 32, 48)


def _stitches(c, points, colour, width):
    """A run of stitches: short dashes along the polyline, a dot at each needle point."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for w in range(width):
            c.line(x0, y0 + w, x1, y1 + w, colour)
        c.set(x1, y1 - 1, THREAD_DARK)


def _needle(c, s, x, y):
    """A needle slanting down to (x, y), its eye at the top."""
    length = max(4, s // 3)
    c.line(x, y, x + length, y - length, NEEDLE)
    if s >= 32:
        c.line(x + 1, y, x + length + 1, y - length, NEEDLE)
    c.set(x + length - 1, y - length + 1, CLEAR if s < 32 else CLOTH)


def _zigzag(s, left, right, top, bottom, steps):
    points = []
    for i in range(steps + 1):
        x = left + (right - left) * i // steps
        points.append((x, top if i % 2 == 0 else bottom))
    return points


def program_icon(s):
    c = Canvas(s, s, CLEAR)
    ring = max(1, s // 12)
    c.ellipse(0, 0, s, s, HOOP, fill=CLOTH)
    for r in range(1, ring):
        c.ellipse(r, r, s - r, s - r, HOOP_LIGHT if r == ring - 1 else HOOP)
    m = s // 4
    width = 1 if s < 32 else s // 16
    _stitches(c, _zigzag(s, m, s - m, s // 2 - s // 8, s // 2 + s // 8, 4 if s < 32 else 6), THREAD, width)
    _needle(c, s, s - m, s // 2 - s // 8)
    return c


def document_icon(s):
    c = Canvas(s, s, CLEAR)
    left, right, top = s // 8, s - s // 8, 0
    fold = s // 4
    outline = [(left, top), (right - fold, top), (right - 1, top + fold), (right - 1, s - 1), (left, s - 1)]
    c.fill_polygon([(x + 0.5, y + 0.5) for x, y in outline], PAGE)
    c.polyline(outline, PAGE_EDGE, closed=True)
    c.line(right - fold, top, right - fold, top + fold, PAGE_EDGE)
    c.line(right - fold, top + fold, right - 1, top + fold, PAGE_EDGE)
    m = left + max(2, s // 8)
    width = 1 if s < 32 else s // 16
    for row in range(2):
        y = s // 2 - s // 10 + row * (s // 4)
        _stitches(c, _zigzag(s, m, right - max(2, s // 8), y, y + max(2, s // 8), 4), THREAD, width)
    return c


def about_icon(s):
    c = Canvas(s, s, CLEAR)
    c.ellipse(0, 0, s, s, PLATE, fill=PLATE)
    inner = program_icon(s - s // 4)
    c.blit(inner, s // 8, s // 8)
    # The inner icon's clear corners show the plate, not the mask colour.
    for y in range(s):
        for x in range(s):
            if c.get(x, y) == CLEAR and (x - s / 2 + 0.5) ** 2 + (y - s / 2 + 0.5) ** 2 < (s / 2 - 1) ** 2:
                c.set(x, y, PLATE)
    return c


def build(out_dir):
    for name, draw in (('app_program.ico', program_icon), ('app_document.ico', document_icon),
                       ('app_about.ico', about_icon)):
        save_ico([draw(s) for s in SIZES], os.path.join(out_dir, name))
