"""The pictures of the stitch-effect pages: the two jump directions of the automatic-jump page and the eight
profiles of the gradient page, drawn with rows whose spacing follows each profile."""
import math
import os

from canvas import Canvas, save_bmp

WHITE = (255, 255, 255)
FRAME = (128, 128, 128)
THREAD = (0, 0, 160)
POINT = (200, 0, 0)

JUMP_SIZE = (32, 24)
GRADIENT_SIZE = (52, 26)
# Spacing between rows in pixels at weight 0 and at weight 1.
ROW_MIN, ROW_MAX = 2.0, 7.0


def gradient_weight(profile, t):
    """The weights of platform/figora/effects/GradientProfiles.h (GradientProfileWeight); keep the two the same."""
    t = min(max(t, 0.0), 1.0)
    if profile == 1:
        return t
    if profile == 2:
        return abs(2.0 * t - 1.0)
    if profile == 3:
        return 1.0 - abs(2.0 * t - 1.0)
    if profile == 4:
        return (1.0 - t) ** 2
    if profile == 5:
        return t * t
    if profile == 6:
        return 0.5 + 0.5 * math.cos(4.0 * math.pi * t)
    if profile == 7:
        return 0.5 - 0.5 * math.cos(4.0 * math.pi * t)
    return 1.0 - t


def framed(width, height):
    c = Canvas(width, height, WHITE)
    c.rect(0, 0, width, height, FRAME)
    return c


def dashed(c, points):
    """A dashed path: every other run of two pixels along each leg."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            if (i // 2) % 2 == 0:
                c.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), THREAD)


def mark(c, x, y):
    c.fill_rect(x - 1, y - 1, x + 2, y + 2, POINT)


def jump(straight):
    """From the lower left to the upper right: straight across, or along x and then along y."""
    width, height = JUMP_SIZE
    start, end = (5, height - 6), (width - 6, 5)
    c = framed(width, height)
    dashed(c, [start, (end[0], start[1]), end] if straight else [start, end])
    mark(c, *start)
    mark(c, *end)
    return c


def gradient(profile):
    width, height = GRADIENT_SIZE
    c = framed(width, height)
    left, right = 3.0, width - 4.0
    x = left
    while x <= right:
        c.line(round(x), 3, round(x), height - 4, THREAD)
        t = (x - left) / (right - left)
        x += ROW_MIN + gradient_weight(profile, t) * (ROW_MAX - ROW_MIN)
    return c


def build(out_dir):
    save_bmp(jump(False), os.path.join(out_dir, 'effect_jump_slant.bmp'))
    save_bmp(jump(True), os.path.join(out_dir, 'effect_jump_straight.bmp'))
    for profile in range(8):
        save_bmp(gradient(profile), os.path.join(out_dir, 'effect_gradient_%d.bmp' % profile))
