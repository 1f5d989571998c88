"""A small pixel canvas that writes Windows BMP and ICO files; the pictures of the program are drawn with it."""
import struct

MASK_GREY = (0xC0, 0xC0, 0xC0)

# 3 x 5 letters for labels on small pictures; each row is three bits, left bit first.
FONT = {
    '0': (7, 5, 5, 5, 7), '1': (2, 6, 2, 2, 7), '2': (7, 1, 7, 4, 7), '3': (7, 1, 3, 1, 7), '4': (5, 5, 7, 1, 1),
    '5': (7, 4, 7, 1, 7), '6': (7, 4, 7, 5, 7), '7': (7, 1, 1, 2, 2), '8': (7, 5, 7, 5, 7), '9': (7, 5, 7, 1, 7),
    'A': (2, 5, 7, 5, 5), 'B': (6, 5, 6, 5, 6), 'C': (3, 4, 4, 4, 3), 'D': (6, 5, 5, 5, 6), 'E': (7, 4, 6, 4, 7),
    'F': (7, 4, 6, 4, 4), 'G': (3, 4, 5, 5, 3), 'H': (5, 5, 7, 5, 5), 'I': (7, 2, 2, 2, 7), 'J': (1, 1, 1, 5, 2),
    'K': (5, 5, 6, 5, 5), 'L': (4, 4, 4, 4, 7), 'M': (5, 7, 7, 5, 5), 'N': (6, 5, 5, 5, 5), 'O': (2, 5, 5, 5, 2),
    'P': (6, 5, 6, 4, 4), 'Q': (2, 5, 5, 6, 3), 'R': (6, 5, 6, 5, 5), 'S': (3, 4, 2, 1, 6), 'T': (7, 2, 2, 2, 2),
    'U': (5, 5, 5, 5, 7), 'V': (5, 5, 5, 5, 2), 'W': (5, 5, 7, 7, 5), 'X': (5, 5, 2, 5, 5), 'Y': (5, 5, 2, 2, 2),
    'Z': (7, 1, 2, 4, 7), '+': (0, 2, 7, 2, 0), '-': (0, 0, 7, 0, 0), ':': (0, 2, 0, 2, 0), '.': (0, 0, 0, 0, 2),
    '/': (1, 1, 2, 4, 4), ' ': (0, 0, 0, 0, 0),
}


class Canvas:
    """Pixels are (r, g, b) tuples; y grows downwards."""

    def __init__(self, width, height, background=MASK_GREY):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, left, top, right, bottom, colour):
        """Fills left..right-1, top..bottom-1."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Outlines the cells left..right-1, top..bottom-1."""
        self.line(left, top, right - 1, top, colour)
        self.line(left, bottom - 1, right - 1, bottom - 1, colour)
        self.line(left, top, left, bottom - 1, colour)
        self.line(right - 1, top, right - 1, bottom - 1, colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, colour, closed=False):
        for a, b in zip(points, points[1:] + (points[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1], colour)

    def fill_polygon(self, points, colour):
        """Even-odd fill sampled at pixel centres."""
        for y in range(self.height):
            cy = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(self.width):
                    if a <= x + 0.5 < b:
                        self.pixels[y][x] = colour

    def ellipse(self, left, top, right, bottom, colour, fill=None):
        """The ellipse inscribed in the cells left..right-1, top..bottom-1."""
        cx, cy = (left + right - 1) / 2.0, (top + bottom - 1) / 2.0
        rx, ry = max((right - left) / 2.0, 0.5), max((bottom - top) / 2.0, 0.5)
        for y in range(top, bottom):
            for x in range(left, right):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d <= 1.0:
                    inner = ((x - cx) / max(rx - 1, 0.5)) ** 2 + ((y - cy) / max(ry - 1, 0.5)) ** 2
                    if inner > 1.0:
                        self.set(x, y, colour)
                    elif fill is not None:
                        self.set(x, y, fill)

    def text(self, x, y, label, colour):
        """Draws with the 3 x 5 font, one blank column between letters; returns the x after the label."""
        for ch in label.upper():
            rows = FONT.get(ch, FONT[' '])
            for r, bits in enumerate(rows):
                for c in range(3):
                    if bits & (4 >> c):
                        self.set(x + c, y + r, colour)
            x += 4
        return x

    def blit(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.pixels[y][x])

    def mapped(self, convert):
        """A copy with every pixel passed through convert(colour), mask grey kept."""
        out = Canvas(self.width, self.height)
        out.pixels = [[p if p == MASK_GREY else convert(p) for p in row] for row in self.pixels]
        return out


def lighter(colour, amount=0.35):
    return tuple(min(255, int(c + (255 - c) * amount)) for c in colour)


def greyed(colour):
    level = (colour[0] * 30 + colour[1] * 59 + colour[2] * 11) // 100
    level = 128 + level // 3
    return (level, level, level)


def strip(canvases):
    """Lays pictures side by side, as a toolbar strip."""
    out = Canvas(sum(c.width for c in canvases), max(c.height for c in canvases) if canvases else 0)
    x = 0
    for c in canvases:
        out.blit(c, x, 0)
        x += c.width
    return out


def save_bmp(canvas, path):
    """24-bit bottom-up BMP."""
    row_size = (canvas.width * 3 + 3) & ~3
    data = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for (r, g, b) in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += b'\0' * (row_size - len(row))
        data += row
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def save_ico(canvases, path, transparent=MASK_GREY):
    """An icon with one 32-bit image per canvas; the transparent colour becomes clear."""
    images = []
    for c in canvases:
        xor = bytearray()
        for y in range(c.height - 1, -1, -1):
            for (r, g, b) in c.pixels[y]:
                xor += bytes((b, g, r, 0 if (r, g, b) == transparent else 255))
        mask_row = ((c.width + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.height - 1, -1, -1):
            row = bytearray(mask_row)
            for x, p in enumerate(c.pixels[y]):
                if p == transparent:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        info = struct.pack('<IiiHHIIiiII', 40, c.width, c.height * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append(info + xor + mask)
    out = bytearray(struct.pack('<HHH', 0, 1, len(canvases)))
    offset = 6 + 16 * len(canvases)
    for c, img in zip(canvases, images):
        out += struct.pack('<BBBBHHII', c.width % 256, c.height % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    for img in images:
        out += img
    with open(path, 'wb') as f:
        f.write(out)
