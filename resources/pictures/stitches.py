"""The pictures of the stitch pages' tip radios: how a satin column or the tatami rows end. Each is a column of
thread drawn from the left, its end to the right shaped as the radio says."""
import os

from canvas import Canvas, save_bmp

WHITE = (255, 255, 255)
FRAME = (128, 128, 128)
THREAD = (0, 0, 160)

SIZE = (32, 24)
TOP, BOTTOM = 5, 18
LEFT = 4


def framed():
    width, height = SIZE
    c = Canvas(width, height, WHITE)
    c.rect(0, 0, width, height, FRAME)
    return c


def satin(edges, right):
    """Satin rungs zig-zagging across the column up to x = right; edges(x) gives its top and bottom there."""
    c = framed()
    x, top = LEFT, True
    while x + 2 <= right:
        y0 = edges(x)[0 if top else 1]
        y1 = edges(x + 2)[1 if top else 0]
        c.line(x, y0, x + 2, y1, THREAD)
        x += 2
        top = not top
    return c


def square_column(x):
    return TOP, BOTTOM


def pointed_column(x):
    """The column closes to a point over its last 10 pixels."""
    mid = (TOP + BOTTOM) / 2.0
    taper = min(1.0, max(0.0, (x - 18) / 10.0))
    return int(round(TOP + (mid - TOP) * taper)), int(round(BOTTOM - (BOTTOM - mid) * taper))


def rows(end):
    """Tatami rows across the picture, each ending where end(y) says."""
    c = framed()
    for y in range(TOP, BOTTOM + 1, 2):
        c.line(LEFT, y, end(y), y, THREAD)
    return c


def square_end(y):
    return 24


def pointed_end(y):
    """A point in the middle of the column's height."""
    mid = (TOP + BOTTOM) / 2.0
    return int(round(28 - abs(y - mid) * 1.2))


def chisel_end(y):
    """A slanted cut across the rows."""
    return int(round(18 + (y - TOP) * 0.7))


def build(out_dir):
    save_bmp(satin(pointed_column, 28), os.path.join(out_dir, 'tip_sharp.bmp'))
    save_bmp(satin(square_column, 26), os.path.join(out_dir, 'tip_satin.bmp'))
    save_bmp(rows(pointed_end), os.path.join(out_dir, 'tip_tatami.bmp'))
    save_bmp(rows(chisel_end), os.path.join(out_dir, 'tip_chisel.bmp'))
    save_bmp(rows(square_end), os.path.join(out_dir, 'tip_square.bmp'))
