"""The picture of the property bar's object-properties button: a property sheet, its tabs on top and lines of
parameters below."""
import os

from canvas import Canvas, save_bmp

WHITE = (255, 255, 255)
FACE = (212, 208, 200)
DARK = (64, 64, 64)
NAVY = (0, 0, 128)
BLUE = (0, 80, 208)

SIZE = 16


def properties_picture():
    c = Canvas(SIZE, SIZE, FACE)
    c.fill_rect(2, 4, 14, 15, WHITE)
    c.rect(2, 4, 14, 15, DARK)
    c.fill_rect(2, 1, 7, 5, WHITE)
    c.rect(2, 1, 7, 5, DARK)
    c.rect(7, 2, 11, 5, DARK)
    c.line(3, 4, 5, 4, WHITE)
    for y in (7, 10, 13):
        c.line(4, y, 6, y, NAVY)
        c.line(8, y, 12, y, BLUE)
    return c


def build(out_dir):
    save_bmp(properties_picture(), os.path.join(out_dir, 'propbar_properties.bmp'))
