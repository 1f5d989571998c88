"""The pictures of the texture page's type radios and of the flexible-split page's split types: stitch rows
crossing a square shape, with the needle points each rule gives."""
import os

from canvas import Canvas, save_bmp

WHITE = (255, 255, 255)
FRAME = (128, 128, 128)
THREAD = (0, 0, 160)
SHAPE = (0, 128, 0)
NEEDLE = (200, 0, 0)

SIZE = (40, 28)
ROWS = (7, 14, 21)
LEFT, RIGHT = 3, 36
SHAPE_LEFT, SHAPE_RIGHT = 14, 26
SHAPE_TOP, SHAPE_BOTTOM = 4, 24


def base():
    width, height = SIZE
    c = Canvas(width, height, WHITE)
    c.rect(0, 0, width, height, FRAME)
    c.rect(SHAPE_LEFT, SHAPE_TOP, SHAPE_RIGHT + 1, SHAPE_BOTTOM + 1, SHAPE)
    for y in ROWS:
        c.line(LEFT, y, RIGHT, y, THREAD)
    return c


def needle(c, x, y):
    c.fill_rect(x - 1, y - 1, x + 2, y + 2, NEEDLE)


def picture(xs):
    """Needle points at the given x on every row."""
    c = base()
    for y in ROWS:
        for x in xs:
            needle(c, x, y)
    return c


GRID = (LEFT, 9, 20, 31, RIGHT)
MIDDLE = (SHAPE_LEFT + SHAPE_RIGHT) // 2


def build(out_dir):
    pictures = {
        # Texture types: 0 edge points only, 1 no points inside, 2 all points.
        'texture_edges.bmp': picture((LEFT, SHAPE_LEFT, SHAPE_RIGHT, RIGHT)),
        'texture_outside.bmp': picture((LEFT, 9, SHAPE_LEFT, SHAPE_RIGHT, 31, RIGHT)),
        'texture_all.bmp': picture(GRID + (SHAPE_LEFT, SHAPE_RIGHT)),
        # Split types: 0 at every crossing, 1 entering, 2 leaving, 3 crossings and the middle inside.
        'split_cross.bmp': picture((SHAPE_LEFT, SHAPE_RIGHT)),
        'split_enter.bmp': picture((SHAPE_LEFT,)),
        'split_leave.bmp': picture((SHAPE_RIGHT,)),
        'split_middle.bmp': picture((SHAPE_LEFT, MIDDLE, SHAPE_RIGHT)),
    }
    for name, canvas in pictures.items():
        save_bmp(canvas, os.path.join(out_dir, name))
