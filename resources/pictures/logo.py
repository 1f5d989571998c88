"""The work sheet's default logo, Sorvane.bmp beside the program (8:5, as the logo box of the default template):
the program's hoop on white with the program's name beside it."""
import os

from canvas import Canvas, MASK_GREY, save_bmp
from icons import HOOP, program_icon

WHITE = (255, 255, 255)
WIDTH, HEIGHT = 160, 100


def _on_white(canvas):
    out = Canvas(canvas.width, canvas.height, WHITE)
    out.pixels = [[WHITE if p == MASK_GREY else p for p in row] for row in canvas.pixels]
    return out


def _enlarged(canvas, factor):
    out = Canvas(canvas.width * factor, canvas.height * factor, WHITE)
    out.pixels = [[p for p in row for _ in range(factor)] for row in canvas.pixels for _ in range(factor)]
    return out


def logo():
    c = Canvas(WIDTH, HEIGHT, WHITE)
    hoop = 84
    c.blit(_on_white(program_icon(hoop)), 6, (HEIGHT - hoop) // 2)
    name = 'SORVANE'
    label = Canvas(4 * len(name) - 1, 5, WHITE)
    label.text(0, 0, name, HOOP)
    label = _enlarged(label, 2)
    c.blit(label, 6 + hoop + (WIDTH - 6 - hoop - label.width) // 2, (HEIGHT - label.height) // 2)
    return c


def build(out_dir):
    save_bmp(logo(), os.path.join(out_dir, 'Sorvane.bmp'))
