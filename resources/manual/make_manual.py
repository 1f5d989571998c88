"""Typesets the user manual into a PDF: the source's markup laid out on A4 pages as PostScript in the Chinese
font, then turned into PDF by ghostscript's ps2pdf. Run by the build.

Usage: make_manual.py <source> <font file> <output.pdf> <ps2pdf>

The source is plain UTF-8 text: '# ' the title, '## ' a chapter (listed in the contents and the PDF's
bookmarks), '### ' a section, '- ' a list item, '![caption](picture.png)' a picture (an 8-bit RGB PNG beside the
source, at the text's width), and paragraphs of lines separated by blank lines. Line breaks inside a paragraph
join without a space, except between two Latin characters.
"""
import base64
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

PAGE_WIDTH, PAGE_HEIGHT = 595.28, 841.89
LEFT, RIGHT, TOP, BOTTOM = 64.0, 64.0, 72.0, 72.0
MEASURE = PAGE_WIDTH - LEFT - RIGHT

BODY = 10.5
LEADING = 1.62
STYLES = {
    'title': (24.0, (0.10, 0.20, 0.45)),
    'chapter': (15.0, (0.10, 0.20, 0.45)),
    'section': (12.0, (0.15, 0.15, 0.15)),
    'body': (BODY, (0.0, 0.0, 0.0)),
    'caption': (9.0, (0.35, 0.35, 0.35)),
    'page': (9.0, (0.35, 0.35, 0.35)),
}

# No line starts with a closing mark nor ends with an opening one.
CLOSERS = set('，。、；：！？）》」』”’…,.;:!?)]%')
OPENERS = set('（《「『“‘([')
LATIN_RUN = re.compile(r'[!-~]+|\s+|.', re.S)


class FontMetrics:
    """Advance widths (in ems) of the characters of the font's first face, from its cmap and hmtx tables."""

    def __init__(self, path):
        with open(path, 'rb') as f:
            data = f.read()
        base = struct.unpack('>I', data[12:16])[0] if data[:4] == b'ttcf' else 0
        tables = {}
        for i in range(struct.unpack('>H', data[base + 4:base + 6])[0]):
            tag, _, offset, _ = struct.unpack('>4sIII', data[base + 12 + 16 * i:base + 28 + 16 * i])
            tables[tag] = offset
        self.units = struct.unpack('>H', data[tables[b'head'] + 18:tables[b'head'] + 20])[0]
        metrics = struct.unpack('>H', data[tables[b'hhea'] + 34:tables[b'hhea'] + 36])[0]
        hmtx = tables[b'hmtx']
        self.advances = [struct.unpack('>H', data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        self.glyphs = self._unicode_map(data, tables[b'cmap'])

    @staticmethod
    def _unicode_map(data, cmap):
        """The Windows Unicode (BMP) subtable, format 4: character code to glyph."""
        for i in range(struct.unpack('>H', data[cmap + 2:cmap + 4])[0]):
            platform, encoding, offset = struct.unpack('>HHI', data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            sub = cmap + offset
            if (platform, encoding) != (3, 1) or struct.unpack('>H', data[sub:sub + 2])[0] != 4:
                continue
            segments = struct.unpack('>H', data[sub + 6:sub + 8])[0] // 2

            def array(at, kind='H'):
                return struct.unpack('>%d%s' % (segments, kind), data[at:at + 2 * segments])

            ends = array(sub + 14)
            starts = array(sub + 16 + 2 * segments)
            deltas = array(sub + 16 + 4 * segments, 'h')
            ranges_at = sub + 16 + 6 * segments
            ranges = array(ranges_at)
            glyphs = {}
            for s in range(segments):
                for code in range(starts[s], min(ends[s], 0xFFFE) + 1):
                    if ranges[s] == 0:
                        glyphs[code] = (code + deltas[s]) & 0xFFFF
                        continue
                    at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack('>H', data[at:at + 2])[0]
                    glyphs[code] = (glyph + deltas[s]) & 0xFFFF if glyph else 0
            return glyphs
        raise SystemExit('the font has no Unicode character map')

    def width(self, text, size):
        last = len(self.advances) - 1
        return sum(self.advances[min(self.glyphs.get(ord(c), 0), last)] for c in text) * size / self.units


def read_source(path):
    """The blocks of the source: (kind, text) with kind title, chapter, section, item, picture or body."""
    blocks, lines = [], []

    def flush(kind='body'):
        if lines:
            text = lines[0]
            for line in lines[1:]:
                text += (' ' if text[-1:].isascii() and text[-1:].isalnum() and line[:1].isascii() else '') + line
            blocks.append((kind, text))
            lines.clear()

    item = False
    with open(path, encoding='utf-8') as f:
        for raw in f:
            line = raw.strip()
            heading = re.match(r'(#{1,3}) (.*)', line)
            picture = re.match(r'!\[(.*)\]\((.*)\)$', line)
            if not line or heading or picture or line.startswith('- '):
                flush('item' if item else 'body')
                item = False
            if heading:
                blocks.append((('title', 'chapter', 'section')[len(heading.group(1)) - 1], heading.group(2)))
            elif picture:
                blocks.append(('picture', (picture.group(1), os.path.join(os.path.dirname(path), picture.group(2)))))
            elif line.startswith('- '):
                item = True
                lines.append(line[2:])
            elif line:
                lines.append(line)
    flush('item' if item else 'body')
    return blocks


def tokens(text):
    """Break opportunities: a Latin word, a space or one other character; marks glued to their neighbours."""
    out = []
    for piece in LATIN_RUN.findall(text):
        if out and not piece.isspace() and (piece[0] in CLOSERS or out[-1][-1] in OPENERS):
            out[-1] += piece
        else:
            out.append(piece)
    return out


def wrap(metrics, text, size, first_indent=0.0, indent=0.0):
    """The lines of a paragraph, each as (x offset, text)."""
    lines, current, x0 = [], '', first_indent
    for token in tokens(text):
        if token.isspace() and not current:
            continue
        if current and metrics.width(current + token, size) > MEASURE - x0:
            lines.append((x0, current.rstrip()))
            current, x0 = ('' if token.isspace() else token), indent
        else:
            current += token
    if current.strip():
        lines.append((x0, current.rstrip()))
    return lines


def utf16(text):
    return '<' + text.encode('utf-16-be').hex().upper() + '>'


def utf16_bom(text):
    """A PDF text string (titles and bookmarks)."""
    return '<FEFF' + text.encode('utf-16-be').hex().upper() + '>'


def shown(x, y, text, style):
    """PostScript that shows the text in the style with its baseline starting at (x, y)."""
    size, (r, g, b) = STYLES[style]
    return '%.2f %.2f %.2f setrgbcolor %.1f F %.2f %.2f moveto %s show' % (r, g, b, size, x, y, utf16(text))


def png_picture(path):
    """Width, height and the zlib stream of an 8-bit RGB, non-interlaced PNG."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('%s: not a PNG file' % path)
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    if header is None or header[2:5] != (8, 2, 0) or header[6] != 0:
        raise SystemExit('%s: only 8-bit RGB PNG files without interlacing are taken' % path)
    try:
        zlib.decompress(idat)
    except zlib.error as error:
        raise SystemExit('%s: damaged picture data (%s)' % (path, error))
    return header[0], header[1], idat


class Pages:
    """PostScript pages filled from the top; a chapter's place is kept for the contents and bookmarks."""

    def __init__(self, metrics, title):
        self.metrics = metrics
        self.title = title
        self.pages = []
        self.y = 0.0
        self.marks = []

    def new_page(self):
        self.pages.append([])
        self.y = PAGE_HEIGHT - TOP

    def emit(self, line):
        self.pages[-1].append(line)

    def room(self, height):
        if self.y - height < BOTTOM:
            self.new_page()

    def text(self, x, y, text, style):
        self.emit(shown(x, y, text, style))

    def paragraph(self, text, style='body', first_indent=0.0, indent=0.0, after=6.0):
        size = STYLES[style][0]
        for x, line in wrap(self.metrics, text, size, first_indent, indent):
            self.room(size * LEADING)
            self.y -= size * LEADING
            self.text(LEFT + x, self.y + size * 0.3, line, style)
        self.y -= after

    def chapter(self, text, keep):
        """A chapter heading, on the page of the block after it (keep: the room that block needs)."""
        size = STYLES['chapter'][0]
        self.room(size * 2.1 + keep)
        self.y -= size * 1.2
        self.marks.append((text, len(self.pages), self.y + size))
        self.text(LEFT, self.y, text, 'chapter')
        self.emit('0.10 0.20 0.45 setrgbcolor 0.8 setlinewidth %.2f %.2f moveto %.2f 0 rlineto stroke'
                  % (LEFT, self.y - 5, MEASURE))
        self.y -= size * 0.9

    def item(self, text):
        self.room(BODY * LEADING)
        bullet_y = self.y - BODY * LEADING + BODY * 0.65
        self.emit('0 setgray newpath %.2f %.2f 1.6 0 360 arc fill' % (LEFT + BODY * 0.6, bullet_y))
        self.paragraph(text, indent=BODY * 1.6, first_indent=BODY * 1.6, after=3.0)

    @staticmethod
    def picture_size(width, height):
        """The size a picture is shown at: half a point a pixel, narrowed to the text and the page."""
        shown_width = min(MEASURE, width * 0.5)
        shown_height = height * shown_width / width
        most = PAGE_HEIGHT - TOP - BOTTOM - STYLES['caption'][0] * LEADING - 12
        if shown_height > most:
            shown_width, shown_height = shown_width * most / shown_height, most
        return shown_width, shown_height

    def picture(self, caption, path):
        width, height, stream = png_picture(path)
        shown_width, shown_height = self.picture_size(width, height)
        self.room(shown_height + STYLES['caption'][0] * LEADING + 12)
        self.y -= shown_height + 4
        x = LEFT + (MEASURE - shown_width) / 2
        data = base64.a85encode(stream, wrapcol=76).decode('ascii')
        self.emit('gsave %.2f %.2f translate %.2f %.2f scale /DeviceRGB setcolorspace' % (x, self.y, shown_width,
                                                                                        shown_height))
        self.emit('<< /ImageType 1 /Width %d /Height %d /BitsPerComponent 8 /Decode [0 1 0 1 0 1]' % (width, height))
        self.emit('   /ImageMatrix [%d 0 0 -%d 0 %d]' % (width, height, height))
        self.emit('   /DataSource currentfile /ASCII85Decode filter')
        self.emit('   << /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns %d >> /FlateDecode filter >> image'
                  % width)
        self.emit(data + '~>')
        self.emit('grestore 0.6 setgray 0.5 setlinewidth %.2f %.2f %.2f %.2f rectstroke'
                  % (x, self.y, shown_width, shown_height))
        size = STYLES['caption'][0]
        self.y -= 2 + size * LEADING
        self.text(LEFT + (MEASURE - self.metrics.width(caption, size)) / 2, self.y + size * 0.3, caption, 'caption')
        self.y -= 8

    def height_of(self, block):
        """Room a block needs at least on the page it starts on: a picture whole, text two lines."""
        kind, text = block
        if kind == 'picture':
            width, height, _ = png_picture(text[1])
            return self.picture_size(width, height)[1] + STYLES['caption'][0] * LEADING + 12
        return BODY * LEADING * 2

    def contents(self, page, top):
        """The chapters with their page numbers, on the first page below the title."""
        size = STYLES['body'][0]
        lines = []
        y = top
        for text, number, _ in self.marks:
            y -= size * 2
            lines.append(shown(LEFT + 12, y, text, 'body'))
            number_x = LEFT + MEASURE - 12 - self.metrics.width(str(number), size)
            lines.append(shown(number_x, y, str(number), 'body'))
            start = LEFT + 12 + self.metrics.width(text, size) + 6
            lines.append('[1 3] 0 setdash 0.6 setlinewidth %.2f %.2f moveto %.2f %.2f lineto stroke [] 0 setdash'
                         % (start, y + 2, number_x - 6, y + 2))
        page[:0] = lines

    def write(self, out, font_name):
        out.write('%%!PS-Adobe-3.0\n%%%%Pages: %d\n%%%%DocumentMedia: A4 595 842 0 () ()\n%%%%EndComments\n'
                  % len(self.pages))
        out.write('/SorvaneText /UniGB-UTF16-H [/%s /CIDFont findresource] composefont pop\n' % font_name)
        out.write('/F { /SorvaneText findfont exch scalefont setfont } bind def\n')
        out.write('<< /PageSize [595 842] >> setpagedevice\n')
        out.write('[ /Title %s /Creator (Sorvane) /DOCINFO pdfmark\n' % utf16_bom(self.title))
        for text, number, y in self.marks:
            out.write('[ /Title %s /Page %d /View [/XYZ null %.2f null] /OUT pdfmark\n' % (utf16_bom(text), number, y))
        for number, page in enumerate(self.pages, 1):
            out.write('%%%%Page: %d %d\n' % (number, number))
            out.write('\n'.join(page) + '\n')
            if number > 1:
                label = '— %d —' % number
                label_x = (PAGE_WIDTH - self.metrics.width(label, STYLES['page'][0])) / 2
                out.write(shown(label_x, BOTTOM / 2, label, 'page') + '\n')
                out.write(shown(LEFT, PAGE_HEIGHT - TOP / 2, self.title, 'page') + '\n')
            out.write('showpage\n')
        out.write('%%EOF\n')


def typeset(blocks, metrics):
    title = next(text for kind, text in blocks if kind == 'title')
    pages = Pages(metrics, title)
    pages.new_page()
    pages.y -= STYLES['title'][0] * 2
    pages.text(LEFT, pages.y, title, 'title')
    pages.y -= STYLES['title'][0]
    contents_page, contents_top = None, 0.0
    for index, (kind, text) in enumerate(blocks):
        keep = pages.height_of(blocks[index + 1]) if index + 1 < len(blocks) else 0.0
        if kind == 'title':
            continue
        if kind == 'chapter' and contents_page is None:
            # The contents fill the rest of the first page; the chapters start on the next.
            contents_page, contents_top = pages.pages[-1], pages.y - BODY
            pages.new_page()
        if kind == 'chapter':
            pages.chapter(text, keep)
        elif kind == 'section':
            pages.room(STYLES['section'][0] * LEADING + 6 + keep)
            pages.y -= 4
            pages.paragraph(text, 'section', after=2)
        elif kind == 'item':
            pages.item(text)
        elif kind == 'picture':
            pages.picture(*text)
        else:
            pages.paragraph(text, first_indent=BODY * 2)
    if contents_page is not None:
        pages.contents(contents_page, contents_top)
    return pages


def main(source, font, output, ps2pdf):
    metrics = FontMetrics(font)
    pages = typeset(read_source(source), metrics)
    with tempfile.TemporaryDirectory() as scratch:
        # ghostscript takes the first 'cidfmap' on its search path: ours names the font as a CID font.
        with open(os.path.join(scratch, 'cidfmap'), 'w') as cidfmap:
            cidfmap.write('/SorvaneHei << /FileType /TrueType /Path (%s) /SubfontID 0 /CSI [(GB1) 5] >> ;\n' % font)
        ps = os.path.join(scratch, 'manual.ps')
        with open(ps, 'w', encoding='ascii') as out:
            pages.write(out, 'SorvaneHei')
        partial = output + '.part'
        subprocess.run([ps2pdf, '-I' + scratch, '-dAutoFilterColorImages=false', '-dColorImageFilter=/FlateEncode',
                        '-dDownsampleColorImages=false', ps, partial], check=True)
    os.replace(partial, output)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
