"""The pictures of the lettering page and its layout dialogs: the font kinds, the nine baselines, alignment,
position against the baseline, letter direction, sewing order and the three styles. Letters are drawn as small
blocks standing on a line, so the pictures read at 16 pixels."""
import math
import os

from canvas import Canvas, save_bmp, strip

WHITE = (255, 255, 255)
INK = (0, 0, 0)
LINE = (200, 0, 0)
LETTER = (0, 0, 160)
ARROW = (0, 128, 0)


def blank(width, height):
    return Canvas(width, height, WHITE)


def block(c, x, y, w=3, h=5, colour=LETTER):
    """A letter: a filled block whose bottom-left is (x, y)."""
    c.fill_rect(x, y - h + 1, x + w, y + 1, colour)


def arrow(c, x0, y, x1):
    c.line(x0, y, x1, y, ARROW)
    step = 1 if x1 > x0 else -1
    c.line(x1, y, x1 - 2 * step, y - 2, ARROW)
    c.line(x1, y, x1 - 2 * step, y + 2, ARROW)


def down_arrow(c, x, y0, y1):
    step = 1 if y1 > y0 else -1
    c.line(x, y0, x, y1, ARROW)
    c.line(x, y1, x - 2, y1 - 2 * step, ARROW)
    c.line(x, y1, x + 2, y1 - 2 * step, ARROW)


def font_kinds():
    """16 x 16: picture 0 marks TrueType faces."""
    c = blank(16, 16)
    c.fill_rect(2, 2, 12, 4, (0, 0, 128))
    c.fill_rect(6, 2, 8, 13, (0, 0, 128))
    c.fill_rect(7, 6, 15, 8, (128, 128, 128))
    c.fill_rect(10, 6, 12, 15, (128, 128, 128))
    return c


def baseline(kind):
    """32 x 16 each, in type order."""
    c = blank(32, 16)
    if kind in (0, 1):
        c.line(2, 12, 29, 12, LINE)
        for x in (5, 10, 15):
            block(c, x, 11)
        if kind == 1:
            c.line(2, 10, 2, 14, LINE)
            c.line(29, 10, 29, 14, LINE)
    elif kind in (2, 3, 4, 5):
        cx, cy, r = 16, 8 if kind in (4, 5) else (13 if kind == 2 else 3), 6
        if kind in (4, 5):
            c.ellipse(cx - 10, cy - 6, cx + 11, cy + 7, LINE)
        else:
            sign = -1 if kind == 2 else 1
            points = [(int(round(cx + 11 * math.cos(a))), int(round(cy + sign * 9 * math.sin(a))))
                      for a in [math.pi * i / 12 for i in range(13)]]
            c.polyline(points, LINE)
        top = kind in (2, 4)
        y = (1 if kind == 4 else 4) + 5 if top else (15 if kind == 5 else 13)
        for x in (11, 15, 19):
            block(c, x, y, 3, 4)
    elif kind == 6:
        c.polyline([(2, 12), (8, 6), (14, 11), (20, 5), (29, 10)], LINE)
        block(c, 6, 9, 3, 4)
        block(c, 17, 8, 3, 4)
    else:
        c.line(16, 1, 16, 14, LINE)
        for y in (5, 10, 15):
            block(c, 14, y, 5, 4)
        if kind == 8:
            c.line(13, 1, 19, 1, LINE)
            c.line(13, 14, 19, 14, LINE)
    return c


def alignment(kind):
    c = blank(24, 16)
    widths = [18, 12, 16]
    for row, w in enumerate(widths):
        full = kind == 3 and row < 2
        w = 20 if full else w
        x = {0: 2, 1: (24 - w) // 2, 2: 22 - w, 3: 2}[kind]
        c.fill_rect(x, 3 + row * 4, x + w, 5 + row * 4, INK)
    return c


def position(kind):
    c = blank(24, 18)
    for x in (5, 10, 15):
        block(c, x, 12, 4, 7)
    y = {0: 13, 1: 9, 2: 5}[kind]
    c.line(1, y, 22, y, LINE)
    return c


def direction_design():
    c = blank(24, 18)
    c.line(2, 15, 21, 4, LINE)
    for x, y in ((5, 13), (10, 10), (15, 7)):
        block(c, x, y, 3, 5)
    return c


def order(kind):
    c = blank(24, 16)
    for x in (3, 9, 15):
        block(c, x, 9, 4, 6)
    if kind == 'forward':
        arrow(c, 2, 13, 21)
    elif kind == 'backward':
        arrow(c, 21, 13, 2)
    elif kind == 'middle_out':
        arrow(c, 11, 13, 21)
        arrow(c, 11, 13, 2)
    else:  # middle to end, then back to the start
        arrow(c, 11, 12, 21)
        arrow(c, 10, 14, 2)
    return c


def lines(kind):
    c = blank(24, 20)
    for row in range(3):
        c.fill_rect(3, 3 + row * 6, 16, 6 + row * 6, LETTER)
    if kind == 'down':
        down_arrow(c, 20, 2, 17)
    elif kind == 'up':
        down_arrow(c, 20, 17, 2)
    else:  # alternate: right, then left
        arrow(c, 2, 7, 20)
        arrow(c, 20, 13, 2)
    return c


def style(kind):
    c = blank(24, 16)
    if kind == 'bold':
        c.fill_rect(7, 2, 11, 14, INK)
        c.fill_rect(11, 2, 16, 5, INK)
        c.fill_rect(11, 7, 16, 9, INK)
        c.fill_rect(11, 11, 16, 14, INK)
        c.fill_rect(15, 4, 17, 12, INK)
    elif kind == 'italic':
        c.line(14, 2, 9, 13, INK)
        c.line(15, 2, 10, 13, INK)
        c.line(12, 2, 17, 2, INK)
        c.line(7, 13, 12, 13, INK)
    else:
        c.line(8, 2, 8, 10, INK)
        c.line(15, 2, 15, 10, INK)
        c.line(8, 10, 15, 10, INK)
        c.line(6, 13, 17, 13, INK)
    return c


def sign_view(kind):
    """How the symbol picker shows the symbols: four squares, a list, or squares with captions."""
    c = blank(20, 16)
    if kind == 'list':
        for row in range(4):
            c.fill_rect(3, 2 + row * 3, 5, 4 + row * 3, LETTER)
            c.line(7, 3 + row * 3, 16, 3 + row * 3, INK)
        return c
    size = 5 if kind == 'captions' else 6
    for row in range(2):
        for col in range(2):
            x, y = 3 + col * 8, 1 + row * 7
            c.rect(x, y, x + size, y + size, LETTER)
            if kind == 'captions':
                c.line(x, y + size + 1, x + size - 1, y + size + 1, INK)
    return c


def build(out_dir):
    def save(canvas, name):
        save_bmp(canvas, os.path.join(out_dir, name + '.bmp'))

    save(font_kinds(), 'font_kinds')
    save(strip([baseline(kind) for kind in range(9)]), 'baseline_types')
    for kind, name in enumerate(('left', 'centre', 'right', 'justify')):
        save(alignment(kind), 'align_' + name)
    for kind, name in enumerate(('on_line', 'through', 'above')):
        save(position(kind), 'position_' + name)
    save(direction_design(), 'direction_design')
    for name in ('forward', 'backward', 'middle_out', 'middle_to_end'):
        save(order(name), 'order_' + name)
    save(lines('down'), 'order_lines_down')
    save(lines('up'), 'order_lines_up')
    save(lines('alternate'), 'order_alternate')
    for name in ('bold', 'italic', 'underline'):
        save(style(name), 'style_' + name)
    for name in ('grid', 'list', 'captions'):
        save(sign_view(name), 'sign_' + name)
