"""Toolbar pictures and toolbar resources.

TOOLBARS below is the one table of the command toolbars: for each bar its id, its bitmap ids (normal, hot,
disabled) and its buttons in resource order, each with the pictogram drawn for it.
build() draws every pictogram 16 x 16 on the mask grey, lays them out as the normal strip, a lighter hot
strip and a grey disabled strip, and writes toolbar_resources.rc: the toolbar resources (type 241, 16-bit
words: version 1, width 16, height 16, item count, command ids with 0 for a separator), the strips, the
bitmap of each bar's own id that the bar loader checks for, the colour bar's strips, the envelope pictures
(28 x 14) of the envelope menu and the function-code pictures (20 x 20) of the property bar's buttons.
Toolbars.rc includes that file.
"""
import math
import os

from canvas import Canvas, MASK_GREY, greyed, lighter, save_bmp, strip

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (64, 64, 64)
GREY = (128, 128, 128)
NAVY = (0, 0, 128)
BLUE = (0, 80, 208)
SKY = (120, 176, 240)
RED = (208, 0, 0)
GREEN = (0, 136, 0)
YELLOW = (248, 208, 0)
ORANGE = (240, 128, 0)
BROWN = (144, 88, 32)
GOLD = (216, 168, 0)
CYAN = (0, 176, 200)
PURPLE = (136, 0, 160)
PAPER = (255, 255, 240)


def avoid_mask(colour):
    """A picture pixel must never turn into the mask colour, or it would show through."""
    return (193, 193, 193) if colour == MASK_GREY else colour


# --- drawing helpers ------------------------------------------------------------------------------

def thick_line(c, x0, y0, x1, y1, colour):
    c.line(x0, y0, x1, y1, colour)
    if abs(x1 - x0) >= abs(y1 - y0):
        c.line(x0, y0 + 1, x1, y1 + 1, colour)
    else:
        c.line(x0 + 1, y0, x1 + 1, y1, colour)


def arrow_head(c, x, y, dx, dy, colour, size=3):
    """A filled head pointing along (dx, dy) with its tip at (x, y)."""
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    bx, by = x - ux * size, y - uy * size
    c.fill_polygon([(x + ux * 0.9 + 0.5, y + uy * 0.9 + 0.5), (bx - uy * size + 0.5, by + ux * size + 0.5),
                    (bx + uy * size + 0.5, by - ux * size + 0.5)], colour)


def arrow(c, x0, y0, x1, y1, colour, size=3):
    c.line(x0, y0, x1, y1, colour)
    arrow_head(c, x1, y1, x1 - x0, y1 - y0, colour, size)


def arc(c, cx, cy, r, start, end, colour, steps=24):
    """Polyline arc, angles in degrees, y downwards, counter-clockwise on screen."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append((int(round(cx + r * math.cos(a))), int(round(cy - r * math.sin(a)))))
    c.polyline(pts, colour)
    return pts


def page(c, left, top, right, bottom, colour=PAPER, outline=BLACK):
    c.fill_polygon([(left, top), (right - 3, top), (right, top + 3), (right, bottom), (left, bottom)], colour)
    c.polyline([(left, top), (right - 3, top), (right, top + 3), (right, bottom), (left, bottom)], outline, True)
    c.line(right - 3, top, right - 3, top + 3, outline)
    c.line(right - 3, top + 3, right, top + 3, outline)


def magnifier(c, left=1, top=1, size=10):
    c.ellipse(left, top, left + size, top + size, BLACK, fill=WHITE)
    thick_line(c, left + size - 2, top + size - 2, 14, 14, BROWN)
    c.line(left + size - 1, top + size, 15, 15 - 1, BROWN)


def stitch_path(c, points, colour, mark=BLACK):
    c.polyline(points, colour)
    for x, y in points:
        c.fill_rect(x, y, x + 2, y + 2, mark)


def label(c, x, y, text, colour=BLACK):
    c.text(x, y, text, colour)


def box_shape(c, left, top, right, bottom, fill, outline=BLACK):
    c.fill_rect(left, top, right, bottom, fill)
    c.rect(left, top, right, bottom, outline)


def triangle(c, points, fill, outline=BLACK):
    c.fill_polygon(points, fill)
    c.polyline([(int(x), int(y)) for x, y in points], outline, True)


def star_points(cx, cy, outer, inner, count=5):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(90 + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


# --- standard bar ---------------------------------------------------------------------------------

def draw_new(c):
    page(c, 3, 1, 13, 14)


def draw_open(c):
    c.fill_polygon([(1, 4), (6, 4), (7, 6), (13, 6), (13, 14), (1, 14)], YELLOW)
    c.polyline([(1, 4), (6, 4), (7, 6), (13, 6), (13, 14), (1, 14)], BROWN, True)
    c.fill_polygon([(3, 9), (15, 9), (13, 14), (1, 14)], ORANGE)
    c.polyline([(3, 9), (15, 9), (13, 14), (1, 14)], BROWN, True)
    arrow(c, 9, 5, 13, 1, GREEN, 2)


def draw_save(c):
    box_shape(c, 1, 1, 15, 15, NAVY)
    box_shape(c, 4, 1, 12, 7, WHITE)
    c.fill_rect(5, 10, 11, 15, SKY)
    c.fill_rect(8, 11, 10, 14, NAVY)


def draw_cut(c):
    c.ellipse(1, 9, 7, 15, RED)
    c.ellipse(9, 9, 15, 15, RED)
    c.line(5, 10, 11, 1, DARK)
    c.line(11, 10, 5, 1, DARK)
    c.line(6, 10, 11, 2, DARK)
    c.line(10, 10, 5, 2, DARK)


def draw_copy(c):
    page(c, 1, 1, 9, 11)
    page(c, 6, 5, 14, 15)
    for y in (9, 11, 13):
        c.line(8, y, 12, y, BLUE)


def draw_paste(c):
    box_shape(c, 1, 2, 12, 15, BROWN)
    box_shape(c, 4, 1, 9, 4, GREY)
    page(c, 6, 6, 15, 15)
    for y in (9, 11, 13):
        c.line(8, y, 13, y, BLUE)


def draw_delete(c):
    for d in range(3):
        c.line(2 + d, 2, 13, 13 - d, RED)
        c.line(2, 2 + d, 13 - d, 13, RED)
        c.line(13 - d, 2, 2, 13 - d, RED)
        c.line(13, 2 + d, 2 + d, 13, RED)


def draw_undo(c):
    for r in (5, 6):
        arc(c, 8, 9, r, 180, -60, BLUE)
    arrow_head(c, 2, 7, 0, -1, BLUE, 3)


def draw_redo(c):
    for r in (5, 6):
        arc(c, 7, 9, r, 0, 240, BLUE)
    arrow_head(c, 13, 7, 0, -1, BLUE, 3)


# --- stitch types ---------------------------------------------------------------------------------

def draw_satin(c):
    for x in range(2, 14, 2):
        c.line(x, 2, x + 2, 13, BLUE)
        c.line(x + 2, 13, x + 2, 13, BLUE)
    c.line(2, 2, 14, 2, NAVY)
    c.line(2, 13, 14, 13, NAVY)


def draw_tatami(c):
    for row, y in enumerate(range(2, 15, 3)):
        shift = (row % 3) * 2
        for x in range(-4 + shift, 16, 6):
            c.line(max(x, 1), y, min(x + 4, 14), y, GREEN)
    c.rect(0, 0, 16, 16, DARK)


def draw_e_stitch(c):
    c.line(1, 12, 14, 12, BLUE)
    c.line(1, 13, 14, 13, BLUE)
    for x in (2, 6, 10, 14):
        c.line(x, 3, x, 12, BLUE)
    label(c, 5, 3, 'E', RED)


def draw_outline(c):
    pts = [(1, 12), (4, 7), (7, 10), (10, 4), (14, 6)]
    stitch_path(c, pts, BLUE, RED)


def draw_grid_fill(c):
    for k in range(-14, 16, 4):
        c.line(k, 1, k + 14, 15, GREEN)
        c.line(k + 14, 1, k, 15, GREEN)
    c.rect(0, 0, 16, 16, DARK)


def draw_motif(c):
    for cx, cy in ((4, 4), (11, 4), (4, 11), (11, 11), (7, 8)):
        triangle(c, [(cx, cy - 3), (cx + 3, cy), (cx, cy + 3), (cx - 3, cy)], ORANGE, BROWN)


def draw_texture(c):
    for y0 in (3, 7, 11):
        pts = [(x, y0 + int(round(1.6 * math.sin(x * 0.9)))) for x in range(1, 15)]
        c.polyline(pts, PURPLE)
        c.polyline([(x, y + 1) for x, y in pts], PURPLE)


def draw_straight(c):
    for y in range(2, 15, 3):
        c.line(1, y, 14, y, BLUE)
    c.line(1, 2, 1, 14, NAVY)
    c.line(14, 2, 14, 14, NAVY)


def draw_towel(c):
    for cy in (4, 11):
        for cx in (3, 8, 13):
            c.ellipse(cx - 2, cy - 3, cx + 3, cy + 3, RED)


# --- effects --------------------------------------------------------------------------------------

def draw_auto_jump(c):
    c.fill_rect(1, 11, 4, 14, BLUE)
    c.fill_rect(12, 11, 15, 14, BLUE)
    pts = arc(c, 8, 12, 6, 170, 10, WHITE)
    for i, (x, y) in enumerate(pts):
        c.set(x, y, RED if i % 3 != 2 else MASK_GREY)
    arrow_head(c, 13, 10, 1, 2, RED, 2)


def draw_short_stitch(c):
    """A curved satin column whose inner ends alternate short and long."""
    for i in range(10):
        a = math.radians(i * 10)
        inner = 5 if i % 2 == 0 else 9
        c.line(int(round(1 + 14 * math.cos(a))), int(round(14 - 14 * math.sin(a))),
               int(round(1 + inner * math.cos(a))), int(round(14 - inner * math.sin(a))), BLUE)


def draw_pull_comp(c):
    box_shape(c, 5, 3, 11, 13, SKY, NAVY)
    arrow(c, 4, 8, 0, 8, RED, 2)
    arrow(c, 11, 8, 15, 8, RED, 2)


def draw_underlay(c):
    for x in range(2, 15, 3):
        c.line(x, 3, x, 13, GREY)
    for x in range(1, 15, 2):
        c.line(x, 4, x + 1, 12, BLUE)
    c.line(1, 8, 14, 8, RED)


def draw_smart_corner(c):
    c.fill_polygon([(1, 1), (14, 1), (14, 6), (6, 6), (6, 15), (1, 15)], SKY)
    c.polyline([(1, 1), (14, 1), (14, 6), (6, 6), (6, 15), (1, 15)], NAVY, True)
    thick_line(c, 1, 1, 6, 6, RED)


def draw_sawtooth(c):
    pts = [(1, 15), (1, 6)]
    for x in range(1, 15, 4):
        pts += [(x + 2, 2), (x + 4, 6)]
    pts += [(15, 15)]
    c.fill_polygon(pts, GREEN)
    c.polyline([(int(x), int(y)) for x, y in pts], DARK, True)


def draw_gradient(c):
    x = 1
    gap = 1
    while x < 15:
        c.line(x, 2, x, 13, BLUE)
        x += gap + 1
        gap += 1


def draw_flexible_split(c):
    for y in range(2, 15, 3):
        split = 4 + (y * 3) % 8
        c.line(1, y, split - 1, y, PURPLE)
        c.line(split + 1, y, 14, y, PURPLE)
    c.line(4, 1, 12, 15, RED)


def draw_sequin(c):
    c.ellipse(1, 1, 15, 15, BROWN, fill=GOLD)
    c.ellipse(6, 6, 10, 10, BROWN, fill=MASK_GREY)
    c.set(4, 4, WHITE)
    c.set(5, 3, WHITE)


def draw_rhinestone(c):
    pts = [(2, 6), (5, 2), (11, 2), (14, 6), (8, 14)]
    c.fill_polygon(pts, CYAN)
    c.polyline(pts, NAVY, True)
    c.line(2, 6, 14, 6, NAVY)
    c.line(5, 2, 7, 6, NAVY)
    c.line(11, 2, 9, 6, NAVY)
    c.line(7, 6, 8, 13, WHITE)


# --- zoom -----------------------------------------------------------------------------------------

def draw_zoom_one(c):
    label(c, 2, 5, '1:1', BLACK)
    c.rect(0, 2, 15, 13, BLUE)


def draw_zoom_box(c):
    for x in range(1, 15, 2):
        c.set(x, 1, BLACK)
        c.set(x, 10, BLACK)
    for y in range(1, 11, 2):
        c.set(1, y, BLACK)
        c.set(13, y, BLACK)
    magnifier(c, 5, 5, 7)


def draw_zoom_fit(c):
    box_shape(c, 4, 4, 12, 12, SKY, NAVY)
    arrow(c, 3, 3, 0, 0, RED, 2)
    arrow(c, 12, 3, 15, 0, RED, 2)
    arrow(c, 3, 12, 0, 15, RED, 2)
    arrow(c, 12, 12, 15, 15, RED, 2)


def draw_zoom_in(c):
    magnifier(c)
    c.line(3, 6, 8, 6, BLACK)
    c.line(6, 3, 6, 8, BLACK)
    c.line(3, 5, 8, 5, BLACK)
    c.line(5, 3, 5, 8, BLACK)


def draw_zoom_out(c):
    magnifier(c)
    c.line(3, 5, 8, 5, BLACK)
    c.line(3, 6, 8, 6, BLACK)


# --- multi-copy -----------------------------------------------------------------------------------

def flag(c, x, y, mirrored_x=False, mirrored_y=False, colour=BLUE):
    """A small right triangle, the unit shape of the copy pictures."""
    sx = -1 if mirrored_x else 1
    sy = -1 if mirrored_y else 1
    pts = [(x, y), (x + 5 * sx, y), (x, y + 5 * sy)]
    c.fill_polygon([(px + 0.5, py + 0.5) for px, py in pts], colour)
    c.polyline(pts, NAVY, True)


def draw_matrix_mirror(c):
    flag(c, 1, 1)
    flag(c, 14, 1, mirrored_x=True)
    flag(c, 1, 14, mirrored_y=True)
    flag(c, 14, 14, mirrored_x=True, mirrored_y=True)
    c.line(7, 0, 7, 15, RED)
    c.line(0, 7, 15, 7, RED)


def draw_matrix_offset(c):
    for x, y in ((1, 1), (9, 1), (1, 9), (9, 9)):
        flag(c, x, y)


def draw_arc_mirror(c):
    arc(c, 8, 15, 7, 180, 0, GREY)
    flag(c, 1, 6)
    flag(c, 14, 6, mirrored_x=True)
    c.line(7, 1, 7, 15, RED)


def draw_arc_offset(c):
    arc(c, 8, 15, 7, 180, 0, GREY)
    for x, y in ((0, 8), (5, 2), (11, 6)):
        flag(c, x, y)


def draw_arc_rotate(c):
    arc(c, 8, 8, 6, 120, 420, GREY)
    arrow_head(c, 5, 2, -1, 0, RED, 2)
    for i in range(3):
        a = math.radians(90 + i * 120)
        x, y = int(round(8 + 5 * math.cos(a))), int(round(8 - 5 * math.sin(a)))
        c.fill_rect(x - 1, y - 1, x + 2, y + 2, BLUE)


# --- align ----------------------------------------------------------------------------------------

def draw_align_left(c):
    c.line(1, 0, 1, 15, BLACK)
    box_shape(c, 2, 2, 13, 6, SKY, NAVY)
    box_shape(c, 2, 9, 9, 13, BLUE, NAVY)


def draw_align_right(c):
    c.line(14, 0, 14, 15, BLACK)
    box_shape(c, 3, 2, 14, 6, SKY, NAVY)
    box_shape(c, 7, 9, 14, 13, BLUE, NAVY)


def draw_align_top(c):
    c.line(0, 1, 15, 1, BLACK)
    box_shape(c, 2, 2, 6, 13, SKY, NAVY)
    box_shape(c, 9, 2, 13, 9, BLUE, NAVY)


def draw_align_bottom(c):
    c.line(0, 14, 15, 14, BLACK)
    box_shape(c, 2, 3, 6, 14, SKY, NAVY)
    box_shape(c, 9, 7, 13, 14, BLUE, NAVY)


def draw_centre_horz(c):
    box_shape(c, 2, 2, 14, 6, SKY, NAVY)
    box_shape(c, 5, 9, 11, 13, BLUE, NAVY)
    c.line(8, 0, 8, 15, RED)


def draw_centre_vert(c):
    box_shape(c, 2, 2, 6, 14, SKY, NAVY)
    box_shape(c, 9, 5, 13, 11, BLUE, NAVY)
    c.line(0, 8, 15, 8, RED)


def draw_space_horz(c):
    for x in (1, 6, 11):
        box_shape(c, x, 4, x + 4, 12, BLUE, NAVY)
    c.line(0, 14, 15, 14, RED)
    for x in (3, 8, 13):
        c.line(x, 13, x, 15, RED)


def draw_space_vert(c):
    for y in (1, 6, 11):
        box_shape(c, 4, y, 12, y + 4, BLUE, NAVY)
    c.line(14, 0, 14, 15, RED)
    for y in (3, 8, 13):
        c.line(13, y, 15, y, RED)


def draw_concentric(c):
    c.ellipse(0, 0, 16, 16, NAVY)
    c.ellipse(3, 3, 13, 13, BLUE)
    c.ellipse(6, 6, 10, 10, RED, fill=RED)


# --- display switches -----------------------------------------------------------------------------

def draw_show_codes(c):
    box_shape(c, 0, 3, 16, 12, WHITE, NAVY)
    label(c, 2, 5, 'FC', RED)
    c.line(10, 10, 14, 5, BLUE)


def draw_show_points(c):
    pts = [(1, 12), (4, 4), (8, 10), (11, 3), (14, 9)]
    c.polyline(pts, GREY)
    for x, y in pts:
        c.fill_rect(x - 1, y - 1, x + 2, y + 2, RED)


def draw_show_links(c):
    box_shape(c, 0, 1, 6, 7, SKY, NAVY)
    box_shape(c, 10, 9, 16, 15, SKY, NAVY)
    for k in range(0, 5, 2):
        c.line(5 + k, 6 + k, 6 + k, 7 + k, RED)


def draw_show_stitches(c):
    pts = [(1, 13), (3, 2), (5, 13), (7, 2), (9, 13), (11, 2), (13, 13), (15, 2)]
    c.polyline(pts, BLUE)


def draw_show_outlines(c):
    pts = [(2, 3), (12, 1), (14, 10), (7, 14), (1, 11)]
    c.polyline(pts, BLACK, True)


def draw_simulation(number):
    def draw(c):
        for x in range(0, 14, 3):
            c.line(x, 1, x + 3, 9, BLUE)
            c.line(x + 1, 1, x + 4, 9, SKY)
        label(c, 4, 11, 'S' + str(number), RED)
    return draw


def draw_show_grid(c):
    for k in (1, 5, 9, 13):
        c.line(k, 0, k, 15, GREY)
        c.line(0, k, 15, k, GREY)
    c.line(0, 13, 15, 13, NAVY)
    c.line(1, 0, 1, 15, NAVY)


def draw_rulers(c):
    c.fill_rect(0, 0, 16, 4, YELLOW)
    c.fill_rect(0, 0, 4, 16, YELLOW)
    c.rect(0, 0, 16, 4, BROWN)
    c.rect(0, 0, 4, 16, BROWN)
    for k in range(5, 16, 2):
        c.line(k, 0, k, 1 if k % 4 == 1 else 2, BLACK)
        c.line(0, k, 1 if k % 4 == 1 else 2, k, BLACK)


def draw_picture(c):
    box_shape(c, 0, 2, 16, 14, SKY, DARK)
    c.fill_polygon([(1, 13), (6, 6), (10, 11), (12, 9), (15, 13)], GREEN)
    c.ellipse(10, 3, 14, 7, ORANGE, fill=YELLOW)


def draw_crosshair(c):
    c.line(8, 0, 8, 15, BLACK)
    c.line(0, 8, 15, 8, BLACK)
    c.ellipse(3, 3, 14, 14, RED)


# --- slow show ------------------------------------------------------------------------------------

def draw_progress_strip(c):
    box_shape(c, 0, 5, 16, 11, WHITE, DARK)
    c.fill_rect(1, 6, 7, 10, BLUE)


def draw_play(c):
    triangle(c, [(4, 2), (13, 8), (4, 14)], GREEN, DARK)


def draw_pause(c):
    box_shape(c, 3, 2, 7, 14, BLUE, NAVY)
    box_shape(c, 9, 2, 13, 14, BLUE, NAVY)


def draw_stop(c):
    box_shape(c, 3, 3, 13, 13, RED, DARK)


def draw_next_colour(c):
    box_shape(c, 1, 2, 6, 7, RED, DARK)
    box_shape(c, 1, 9, 6, 14, BLUE, DARK)
    triangle(c, [(8, 3), (14, 8), (8, 13)], GREEN, DARK)


def draw_slider(c):
    c.line(0, 8, 15, 8, DARK)
    box_shape(c, 6, 3, 10, 13, SKY, NAVY)


# --- stitch editing -------------------------------------------------------------------------------

def cursor_arrow(c, x, y, colour=BLACK, fill=WHITE):
    pts = [(x, y), (x, y + 11), (x + 3, y + 8), (x + 5, y + 12), (x + 7, y + 11), (x + 5, y + 7), (x + 8, y + 7)]
    c.fill_polygon(pts, fill)
    c.polyline(pts, colour, True)


def draw_select(c):
    cursor_arrow(c, 4, 1)


def draw_polygon_select(c):
    pts = [(1, 2), (12, 1), (14, 8), (6, 9), (3, 14)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(0, steps, 2):
            c.set(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps, BLUE)
    cursor_arrow(c, 8, 4)


def draw_reshape(c):
    pts = [(1, 13), (3, 5), (8, 2), (13, 6), (14, 13)]
    c.polyline(pts, BLUE)
    for x, y in pts:
        box_shape(c, x - 1, y - 1, x + 2, y + 2, WHITE, BLACK)


def draw_edit_stitches(c):
    pts = [(1, 14), (3, 4), (6, 12), (9, 3), (12, 11)]
    c.polyline(pts, BLUE)
    for x, y in pts:
        c.set(x, y, RED)
    c.fill_rect(8, 2, 11, 5, RED)
    c.rect(7, 1, 12, 6, BLACK)


def draw_edit_sequins(c):
    c.ellipse(0, 0, 11, 11, BROWN, fill=GOLD)
    c.ellipse(4, 4, 7, 7, BROWN, fill=MASK_GREY)
    cursor_arrow(c, 8, 4)


def draw_angle_lines(c):
    c.fill_polygon([(1, 4), (15, 1), (15, 12), (1, 15)], SKY)
    for x in (4, 8, 12):
        c.line(x - 2, 14, x + 2, 2, RED)


def draw_apply_envelope(c):
    top = [(x, 4 - int(round(3 * math.sin(math.pi * x / 15)))) for x in range(0, 16)]
    bottom = [(x, 11 + int(round(3 * math.sin(math.pi * x / 15)))) for x in range(0, 16)]
    c.fill_polygon(top + bottom[::-1], SKY)
    c.polyline(top, NAVY)
    c.polyline(bottom, NAVY)
    c.line(0, 4, 0, 11, NAVY)
    c.line(15, 4, 15, 11, NAVY)
    label(c, 6, 5, 'A', RED)


def draw_start_end(c):
    c.line(3, 12, 12, 3, GREY)
    c.ellipse(0, 9, 7, 16, DARK, fill=GREEN)
    c.ellipse(9, 0, 16, 7, DARK, fill=RED)


def draw_edit_picture(c):
    draw_picture(c)
    for x, y in ((0, 2), (15, 2), (0, 13), (15, 13)):
        c.fill_rect(x - 1 if x else 0, y - 1 if y else 0, x + 1, y + 2, BLACK)


def draw_curve_to_arc(c):
    c.polyline([(1, 14), (3, 9), (4, 7)], GREY)
    arrow(c, 4, 7, 6, 4, GREY, 1)
    arc(c, 10, 10, 5, 180, 0, BLUE)
    c.fill_rect(4, 9, 6, 11, RED)
    c.fill_rect(14, 9, 16, 11, RED)


def draw_generate(c):
    c.fill_polygon([(9, 0), (3, 9), (7, 9), (5, 16), (13, 6), (9, 6)], YELLOW)
    c.polyline([(9, 0), (3, 9), (7, 9), (5, 15), (13, 6), (9, 6)], ORANGE, True)


# --- shaping --------------------------------------------------------------------------------------

def two_shapes(c, left_fill, right_fill, overlap_fill):
    """A square and a circle overlapping; each region gets its own colour (None leaves it empty)."""
    for y in range(16):
        for x in range(16):
            in_square = 1 <= x <= 9 and 1 <= y <= 9
            in_circle = (x - 10) ** 2 + (y - 10) ** 2 <= 25
            if in_square and in_circle:
                fill = overlap_fill
            else:
                fill = left_fill if in_square else right_fill if in_circle else None
            if fill is not None:
                c.set(x, y, fill)
    c.rect(1, 1, 10, 10, NAVY)
    c.ellipse(5, 5, 16, 16, NAVY)


def draw_weld(c):
    two_shapes(c, SKY, SKY, SKY)
    for y in range(1, 10):
        for x in range(1, 10):
            if (x - 10) ** 2 + (y - 10) ** 2 < 20:
                c.set(x, y, SKY)


def draw_exclude(c):
    two_shapes(c, SKY, SKY, None)


def draw_intersect(c):
    two_shapes(c, None, None, BLUE)


def draw_trim(c):
    two_shapes(c, SKY, None, None)
    for x in range(5, 16, 2):
        c.set(x, 15, RED)


def draw_split(c):
    box_shape(c, 1, 2, 15, 14, SKY, NAVY)
    thick_line(c, 10, 0, 5, 15, RED)


def draw_offset(c):
    c.rect(0, 0, 16, 16, BLUE)
    box_shape(c, 4, 4, 12, 12, SKY, NAVY)
    for x in range(1, 15, 2):
        c.set(x, 2, RED)
        c.set(x, 13, RED)


def draw_fill_shape(c):
    pts = [(1, 8), (8, 1), (15, 8), (8, 15)]
    c.fill_polygon(pts, GREEN)
    c.polyline(pts, DARK, True)
    for k in range(3, 13, 3):
        c.line(k, 8 - min(k, 16 - k) + 2, k, 8 + min(k, 16 - k) - 2, YELLOW)


# --- input types ----------------------------------------------------------------------------------

def draw_manual(c):
    stitch_path(c, [(1, 13), (4, 6), (8, 11), (12, 3)], BLUE, RED)
    c.line(11, 14, 15, 10, BROWN)
    c.line(11, 14, 12, 14, BLACK)


def draw_auto_single(c):
    pts = [(x, 8 + int(round(5 * math.sin(x * 0.45)))) for x in range(1, 16)]
    c.polyline(pts, BLUE)
    for x, y in pts[::3]:
        c.set(x, y - 1, RED)
        c.set(x, y + 1, RED)


def draw_opposite_sides(c):
    c.line(1, 3, 14, 1, NAVY)
    c.line(1, 14, 14, 12, NAVY)
    for x in range(2, 14, 3):
        c.line(x, 3 - x // 7, x, 13 - x // 7, RED)


def draw_double_sides(c):
    arc(c, 8, 17, 14, 150, 30, NAVY)
    arc(c, 8, 17, 8, 160, 20, NAVY)
    for i in range(5):
        a = math.radians(150 - i * 30)
        c.line(int(round(8 + 8 * math.cos(a))), int(round(17 - 8 * math.sin(a))),
               int(round(8 + 13 * math.cos(a))), int(round(17 - 13 * math.sin(a))), RED)


def draw_centre_line(c):
    c.fill_polygon([(1, 4), (15, 1), (15, 7), (1, 11)], SKY)
    c.fill_polygon([(1, 9), (15, 6), (15, 12), (1, 15)], SKY)
    c.line(1, 10, 15, 6, RED)
    c.line(1, 11, 15, 7, RED)


def draw_composite(c):
    pts = [(1, 5), (6, 1), (15, 3), (13, 14), (3, 13)]
    c.fill_polygon(pts, SKY)
    for k in range(-12, 16, 3):
        for x in range(16):
            y = x + k
            if 0 <= y < 16 and c.get(x, y) == SKY:
                c.set(x, y, BLUE)
    c.polyline(pts, NAVY, True)


def draw_inlay(c):
    c.fill_rect(1, 1, 15, 15, GREEN)
    c.rect(1, 1, 15, 15, DARK)
    c.ellipse(4, 4, 12, 12, DARK, fill=MASK_GREY)


def draw_star(c):
    pts = star_points(7.5, 8, 7.5, 3)
    c.fill_polygon(pts, YELLOW)
    c.polyline([(int(round(x)), int(round(y))) for x, y in pts], ORANGE, True)


def draw_branch(c):
    thick_line(c, 7, 15, 7, 6, BROWN)
    c.line(7, 9, 2, 3, BROWN)
    c.line(8, 7, 13, 2, BROWN)
    c.line(7, 6, 7, 1, BROWN)
    for x, y in ((2, 3), (13, 2), (7, 1)):
        c.fill_rect(x - 1, y - 1, x + 2, y + 2, GREEN)


def draw_text(c):
    thick_line(c, 2, 14, 7, 1, NAVY)
    thick_line(c, 8, 1, 13, 14, NAVY)
    c.line(5, 9, 11, 9, NAVY)
    c.line(5, 10, 11, 10, NAVY)


# --- shape tools ----------------------------------------------------------------------------------

def draw_rectangle(c):
    c.rect(1, 3, 15, 13, BLACK)
    c.rect(2, 4, 14, 12, BLACK)


def draw_ellipse(c):
    c.ellipse(0, 2, 16, 14, BLACK)
    c.ellipse(1, 3, 15, 13, BLACK)


def draw_polyline(c):
    pts = [(1, 13), (4, 3), (9, 10), (14, 2)]
    c.polyline(pts, BLACK)
    c.polyline([(x + 1, y) for x, y in pts], BLACK)
    for x, y in pts:
        c.fill_rect(x - 1, y - 1, x + 2, y + 2, RED)


def draw_measure(c):
    c.fill_polygon([(0, 11), (11, 0), (15, 4), (4, 15)], YELLOW)
    c.polyline([(0, 11), (11, 0), (15, 4), (4, 15)], BROWN, True)
    for k in range(2, 11, 2):
        c.line(k, 11 - k, k + (2 if k % 4 == 0 else 1), 11 - k + (2 if k % 4 == 0 else 1), BLACK)


# --- stepping -------------------------------------------------------------------------------------

def draw_step(text):
    def draw(c):
        arrow(c, 1, 12, 14, 12, BLUE, 3)
        label(c, 1 if len(text) == 3 else 4, 2, text, BLACK)
    return draw


def draw_step_colour(c):
    box_shape(c, 1, 1, 6, 6, RED, DARK)
    box_shape(c, 9, 1, 14, 6, GREEN, DARK)
    arrow(c, 1, 12, 14, 12, BLUE, 3)


def draw_step_object(c):
    triangle(c, [(1, 7), (4, 1), (7, 7)], ORANGE, DARK)
    box_shape(c, 9, 1, 15, 7, SKY, NAVY)
    arrow(c, 1, 12, 14, 12, BLUE, 3)


# The command toolbars: id, (normal, hot, disabled) bitmaps, buttons in resource order.
TOOLBARS = [
    (131, (539, 545, 544), [(57600, draw_new), (57601, draw_open), (57603, draw_save), (32771, draw_cut),
                             (32772, draw_copy), (32773, draw_paste), (32774, draw_delete), (32775, draw_undo),
                             (32776, draw_redo)]),
    (132, (523, 522, 521), [(32781, draw_satin), (32782, draw_tatami), (32783, draw_e_stitch),
                             (32784, draw_outline), (32785, draw_grid_fill), (32786, draw_motif),
                             (32787, draw_texture), (32788, draw_straight), (32789, draw_towel)]),
    (133, (520, 519, 518), [(32796, draw_auto_jump), (32797, draw_short_stitch), (32798, draw_pull_comp),
                             (32799, draw_underlay), (32800, draw_smart_corner), (32801, draw_sawtooth),
                             (32802, draw_gradient), (32803, draw_flexible_split), (32804, draw_sequin),
                             (32805, draw_rhinestone)]),
    (134, (511, 510, 509), [(32811, draw_zoom_one), (32812, draw_zoom_box), (32813, draw_zoom_fit),
                             (32814, draw_zoom_in), (32815, draw_zoom_out)]),
    (135, (540, 525, 524), [(32816, draw_matrix_mirror), (32817, draw_matrix_offset), (32818, draw_arc_mirror),
                             (32819, draw_arc_offset), (32820, draw_arc_rotate)]),
    (136, (543, 542, 541), [(32821, draw_align_left), (32822, draw_align_right), (32824, draw_align_top),
                             (32823, draw_align_bottom), (32825, draw_centre_horz), (32826, draw_centre_vert),
                             (32827, draw_space_horz), (32828, draw_space_vert), (32829, draw_concentric)]),
    (137, (502, 503, 553), [(32831, draw_show_codes), (32832, draw_show_points), (32833, draw_show_links),
                             (32834, draw_show_stitches), (32835, draw_show_outlines), (32836, draw_simulation(1)),
                             (32837, draw_simulation(2)), (32838, draw_show_grid), (32839, draw_rulers),
                             (32840, draw_picture), (32841, draw_crosshair)]),
    (138, (526, 527, 528), [(32931, draw_progress_strip), (32932, draw_play), (32933, draw_pause),
                             (32934, draw_stop), (32935, draw_next_colour), (32936, draw_slider)]),
    (139, (514, 513, 512), [(32846, draw_select), (32847, draw_polygon_select), (32848, draw_reshape),
                             (32849, draw_edit_stitches), (32850, draw_edit_sequins), (32851, draw_angle_lines),
                             (32852, draw_apply_envelope), (32853, draw_start_end), (32854, draw_edit_picture),
                             (32855, draw_curve_to_arc), (32856, draw_generate)]),
    (140, (532, 533, 534), [(32861, draw_weld), (32863, draw_exclude), (32862, draw_intersect), (32864, draw_trim),
                             (32866, draw_split), (32865, draw_offset), (32867, draw_fill_shape)]),
    (141, (505, 504, 552), [(32871, draw_manual), (32872, draw_auto_single), (32873, draw_opposite_sides),
                             (32874, draw_double_sides), (32875, draw_centre_line), (32876, draw_composite),
                             (32878, draw_inlay), (32879, draw_star), (32880, draw_branch), (32881, draw_text)]),
    (142, (551, 550, 549), [(32886, draw_rectangle), (32887, draw_ellipse), (32888, draw_polyline),
                             (32889, draw_measure)]),
    (143, (517, 516, 515), [(32891, draw_step('1')), (32892, draw_step('10')), (32893, draw_step('100')),
                             (32895, draw_step_colour), (32894, draw_step_object)]),
]

# --- colour bar -----------------------------------------------------------------------------------

COLOUR_BAR_ID = 144
COLOUR_BAR_BITMAPS = (548, 547, 546)
COLOUR_BAR_BACKGROUND = (215, 211, 204)
EMPTY_CELL_OUTLINE = (149, 149, 142)
COLOUR_BAR_BUTTONS = [0, 32921, 32922] + list(range(32901, 32921)) + list(range(32923, 32929))


def colour_bar_glyph(c, index, ink):
    """Image index of the colour bar: 0 first page, 1 back, 2-21 colour cells, 22 on, 23 last page,
    24 add, 25 remove, 26 clear surplus threads, 27 thread management."""
    if index == 0:
        c.fill_rect(3, 3, 5, 13, ink)
        c.fill_polygon([(12, 3), (5, 8), (12, 13)], ink)
    elif index == 1:
        c.fill_polygon([(11, 3), (4, 8), (11, 13)], ink)
    elif index == 22:
        c.fill_polygon([(5, 3), (12, 8), (5, 13)], ink)
    elif index == 23:
        c.fill_polygon([(4, 3), (11, 8), (4, 13)], ink)
        c.fill_rect(11, 3, 13, 13, ink)
    elif index == 24:
        c.fill_rect(7, 3, 9, 13, ink)
        c.fill_rect(3, 7, 13, 9, ink)
    elif index == 25:
        c.fill_rect(3, 7, 13, 9, ink)
    elif index == 26:
        for k, colour in enumerate((RED, GREEN, BLUE, YELLOW)):
            c.fill_rect(2 + 3 * k, 3, 4 + 3 * k, 13, colour if ink == BLACK else ink)
    elif index == 27:
        for k, colour in enumerate((RED, GREEN, BLUE)):
            c.fill_rect(4, 2 + 4 * k, 12, 5 + 4 * k, colour if ink == BLACK else ink)
            c.rect(4, 2 + 4 * k, 12, 5 + 4 * k, ink)


def colour_bar_strip(kind):
    background = MASK_GREY if kind == 'disabled' else COLOUR_BAR_BACKGROUND
    ink = GREY if kind == 'disabled' else BLACK
    images = []
    for index in range(28):
        c = Canvas(16, 16, background)
        if 2 <= index <= 21:
            if kind == 'normal':
                c.rect(1, 1, 15, 15, EMPTY_CELL_OUTLINE)
        else:
            colour_bar_glyph(c, index, ink)
        images.append(c)
    return strip(images)


# --- envelope and function-code pictures ----------------------------------------------------------

def envelope_edges(kind, x):
    """Top and bottom edge of an envelope shape at x in 0..1, in pixels of a 14-pixel-high picture."""
    bow = math.sin(math.pi * x) * 3
    wave = math.sin(2 * math.pi * x) * 3
    flat_top, flat_bottom = 2.0, 11.0
    return {
        'top_concave': (flat_top + bow, flat_bottom),
        'bottom_concave': (flat_top, flat_bottom - bow),
        'concave': (flat_top + bow, flat_bottom - bow),
        'top_convex': (flat_top + 3 - bow, flat_bottom),
        'bottom_convex': (flat_top, flat_bottom - 3 + bow),
        'convex': (flat_top + 3 - bow, flat_bottom - 3 + bow),
        'top_concave_bottom_convex': (flat_top + bow, flat_bottom - 3 + bow),
        'bottom_concave_top_convex': (flat_top + 3 - bow, flat_bottom - bow),
        'left_quad': (flat_top + 3 * x, flat_bottom - 3 * x),
        'right_quad': (flat_top + 3 * (1 - x), flat_bottom - 3 * (1 - x)),
        'curve_one': (flat_top + 2 + wave, flat_bottom - 2 + wave),
        'curve_two': (flat_top + 2 - wave, flat_bottom - 2 - wave),
        'quad': (flat_top + 3 * (1 - x), flat_bottom - 1 * x),
    }[kind]


# Envelope shapes of commands 33166-33178, pictures 428-440.
ENVELOPES = ['top_concave', 'bottom_concave', 'concave', 'top_convex', 'bottom_convex', 'convex',
             'top_concave_bottom_convex', 'bottom_concave_top_convex', 'left_quad', 'right_quad', 'curve_one',
             'curve_two', 'quad']
FIRST_ENVELOPE_PICTURE = 428


def envelope_picture(kind):
    c = Canvas(28, 14, WHITE)
    top, bottom = [], []
    for px in range(2, 26):
        t, b = envelope_edges(kind, (px - 2) / 23.0)
        top.append((px, int(round(t))))
        bottom.append((px, int(round(b))))
    c.fill_polygon(top + bottom[::-1], SKY)
    c.polyline(top, NAVY)
    c.polyline(bottom, NAVY)
    c.line(top[0][0], top[0][1], bottom[0][0], bottom[0][1], NAVY)
    c.line(top[-1][0], top[-1][1], bottom[-1][0], bottom[-1][1], NAVY)
    return c


# Function codes 0-11 (commands 33181-33192), pictures 441-452: a label and a sign.
FUNCTION_CODES = ['NORM', 'NONE', 'TRIM', 'T+J', 'JUMP', 'STOP', 'STP2', 'EMPT', 'EJMP', 'CLR', 'SLOW', 'FAST']
FIRST_FUNCTION_CODE_PICTURE = 441


def function_code_picture(code):
    c = Canvas(20, 20, WHITE)
    c.rect(0, 0, 20, 20, GREY)
    text = FUNCTION_CODES[code]
    label(c, (20 - 4 * len(text) + 1) // 2, 13, text, NAVY)
    sign = {0: lambda: c.polyline([(3, 9), (7, 3), (11, 9), (15, 3)], BLUE),
            1: lambda: c.rect(6, 3, 14, 10, GREY),
            2: lambda: (c.ellipse(3, 6, 8, 11, RED), c.ellipse(11, 6, 16, 11, RED), c.line(6, 6, 13, 1, DARK),
                        c.line(13, 6, 6, 1, DARK)),
            3: lambda: (c.line(2, 8, 8, 2, RED), c.line(8, 8, 2, 2, RED), arrow(c, 9, 6, 17, 6, BLUE, 2)),
            4: lambda: (arc(c, 10, 10, 7, 170, 10, BLUE), arrow_head(c, 17, 9, 0, 1, BLUE, 2)),
            5: lambda: c.fill_rect(6, 2, 14, 10, RED),
            6: lambda: (c.fill_rect(3, 2, 9, 10, RED), c.fill_rect(11, 2, 17, 10, RED)),
            7: lambda: (c.line(3, 8, 16, 3, GREY), c.fill_rect(3, 7, 5, 9, BLACK), c.fill_rect(15, 2, 17, 4, BLACK)),
            8: lambda: (arc(c, 10, 10, 7, 170, 10, GREY), c.fill_rect(2, 8, 4, 10, BLACK)),
            9: lambda: (c.fill_rect(3, 2, 9, 10, RED), c.fill_rect(11, 2, 17, 10, BLUE)),
            10: lambda: triangle(c, [(5, 2), (12, 6), (5, 10)], GREEN, DARK),
            11: lambda: (triangle(c, [(2, 2), (9, 6), (2, 10)], ORANGE, DARK),
                         triangle(c, [(9, 2), (16, 6), (9, 10)], ORANGE, DARK))}[code]
    sign()
    return c


# --- output ---------------------------------------------------------------------------------------

def pictures_of(buttons):
    images = []
    for command, draw in buttons:
        c = Canvas(16, 16)
        draw(c)
        images.append(c)
    return images


def normal_strip(images):
    return strip([i.mapped(avoid_mask) for i in images])


def hot_strip(images):
    return strip([i.mapped(lambda p: avoid_mask(lighter(p, 0.3))) for i in images])


def disabled_strip(images):
    return strip([i.mapped(lambda p: avoid_mask(greyed(p))) for i in images])


def toolbar_block(bar_id, commands):
    words = [1, 16, 16, len(commands)] + commands
    return '%d 241 BEGIN %s END' % (bar_id, ', '.join(str(w) for w in words))


def build(out_dir):
    lines = ['// Drawn by resources/pictures/toolbars.py; do not edit.']
    for bar_id, (normal, hot, disabled), buttons in TOOLBARS:
        images = pictures_of(buttons)
        names = {}
        for kind, make, bitmap in (('normal', normal_strip, normal), ('hot', hot_strip, hot),
                                   ('disabled', disabled_strip, disabled)):
            names[kind] = 'toolbar%d_%s.bmp' % (bar_id, kind)
            save_bmp(make(images), os.path.join(out_dir, names[kind]))
            lines.append('%d BITMAP "%s"' % (bitmap, names[kind]))
        lines.append('%d BITMAP "%s"' % (bar_id, names['normal']))
        lines.append(toolbar_block(bar_id, [command for command, draw in buttons]))

    for kind, bitmap in zip(('normal', 'hot', 'disabled'), COLOUR_BAR_BITMAPS):
        name = 'colourbar_%s.bmp' % kind
        save_bmp(colour_bar_strip(kind), os.path.join(out_dir, name))
        lines.append('%d BITMAP "%s"' % (bitmap, name))
    lines.append('%d BITMAP "colourbar_normal.bmp"' % COLOUR_BAR_ID)
    lines.append(toolbar_block(COLOUR_BAR_ID, COLOUR_BAR_BUTTONS))

    for index, kind in enumerate(ENVELOPES):
        name = 'envelope_%s.bmp' % kind
        save_bmp(envelope_picture(kind), os.path.join(out_dir, name))
        lines.append('%d BITMAP "%s"' % (FIRST_ENVELOPE_PICTURE + index, name))
    for code in range(len(FUNCTION_CODES)):
        name = 'funccode_%d.bmp' % code
        save_bmp(function_code_picture(code), os.path.join(out_dir, name))
        lines.append('%d BITMAP "%s"' % (FIRST_FUNCTION_CODE_PICTURE + code, name))

    with open(os.path.join(out_dir, 'toolbar_resources.rc'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
