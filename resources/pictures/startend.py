"""The start-and-end dialog's pictures: four 16 x 16 arrows (up, down, left, right) on the mask grey, and a
sample motif of 94 x 90 pixels behind the position grids, in colour and greyed."""
import os

from canvas import MASK_GREY, Canvas, greyed, save_bmp

ARROW = (0, 0, 160)
SIZE = 16


def arrow(direction):
    """A filled arrow head with a shaft, pointing up, down, left or right."""
    c = Canvas(SIZE, SIZE, MASK_GREY)
    head = [(8, 2), (2, 8), (14, 8)]
    shaft = (6, 8, 10, 14)
    c.fill_polygon(head, ARROW)
    c.fill_rect(shaft[0], shaft[1], shaft[2], shaft[3], ARROW)
    turn = {'up': lambda x, y: (x, y), 'down': lambda x, y: (x, SIZE - 1 - y),
            'left': lambda x, y: (y, x), 'right': lambda x, y: (SIZE - 1 - y, x)}[direction]
    out = Canvas(SIZE, SIZE, MASK_GREY)
    for y in range(SIZE):
        for x in range(SIZE):
            tx, ty = turn(x, y)
            out.set(tx, ty, c.get(x, y))
    return out


def motif():
    """A flower: five petals around a centre and a stem with two leaves, on a light frame."""
    c = Canvas(94, 90, (250, 250, 240))
    c.rect(0, 0, 93, 89, (170, 170, 170))
    petal = (220, 60, 90)
    for (x, y) in [(47, 18), (66, 32), (59, 54), (35, 54), (28, 32)]:
        c.ellipse(x - 11, y - 11, x + 11, y + 11, (150, 30, 60), petal)
    c.ellipse(38, 28, 56, 46, (160, 120, 0), (250, 200, 40))
    c.fill_rect(46, 62, 49, 86, (40, 130, 50))
    c.fill_polygon([(48, 76), (66, 66), (58, 78)], (60, 160, 70))
    c.fill_polygon([(47, 72), (28, 64), (36, 76)], (60, 160, 70))
    return c


def build(out_dir):
    for name in ('up', 'down', 'left', 'right'):
        save_bmp(arrow(name), os.path.join(out_dir, 'arrow_%s.bmp' % name))
    colour = motif()
    save_bmp(colour, os.path.join(out_dir, 'startend_sample.bmp'))
    save_bmp(colour.mapped(greyed), os.path.join(out_dir, 'startend_sample_grey.bmp'))
