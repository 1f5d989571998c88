"""The two point markers of the design window and their background, 19 x 19 pixels, 24 bits. The background
colour is the markers' transparent colour (COLORREF 0xFCFB96)."""
import os

from canvas import Canvas, save_bmp

SIZE = 19
CENTRE = SIZE // 2
TRANSPARENT = (0x96, 0xFB, 0xFC)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
GRID = (96, 96, 96)


def outlined_cross():
    """A white cross three pixels wide, outlined in black."""
    c = Canvas(SIZE, SIZE, TRANSPARENT)
    c.fill_rect(CENTRE - 2, 1, CENTRE + 3, SIZE - 1, BLACK)
    c.fill_rect(1, CENTRE - 2, SIZE - 1, CENTRE + 3, BLACK)
    c.fill_rect(CENTRE - 1, 2, CENTRE + 2, SIZE - 2, WHITE)
    c.fill_rect(2, CENTRE - 1, SIZE - 2, CENTRE + 2, WHITE)
    return c


def cross_over_grid():
    """A red cross over a small square grid."""
    c = Canvas(SIZE, SIZE, TRANSPARENT)
    for step in range(3, SIZE - 3, 3):
        c.line(step, 3, step, SIZE - 4, GRID)
        c.line(3, step, SIZE - 4, step, GRID)
    c.fill_rect(CENTRE - 1, 0, CENTRE + 2, SIZE, RED)
    c.fill_rect(0, CENTRE - 1, SIZE, CENTRE + 2, RED)
    return c


def build(out_dir):
    save_bmp(outlined_cross(), os.path.join(out_dir, 'marker_cross.bmp'))
    save_bmp(cross_over_grid(), os.path.join(out_dir, 'marker_grid.bmp'))
    save_bmp(Canvas(SIZE, SIZE, TRANSPARENT), os.path.join(out_dir, 'marker_back.bmp'))
