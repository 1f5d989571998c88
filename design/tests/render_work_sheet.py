"""Renders the work sheet the print test wrote (PostScript from the test printer) with ghostscript.

Usage: render_work_sheet.py <work-sheet.ps>

Writes work-sheet-page<n>.png into the folder SORVANE_SCREENSHOTS names (else beside the file), to be looked at,
and fails unless there are two pages, each with printing on it and thread colours among it (the design picture
and colour swatches of the colour table).
"""
import glob
import os
import subprocess
import sys
import tempfile


def ghostscript(args):
    subprocess.run(['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE'] + args, check=True)


def read_ppm(path):
    """Width, height and the RGB bytes of a binary PPM."""
    with open(path, 'rb') as ppm:
        data = ppm.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def page_facts(path):
    """Pixels with ink, and pixels of a clear colour (neither grey nor white)."""
    width, height, pixels = read_ppm(path)
    ink = coloured = 0
    for i in range(0, width * height * 3, 3):
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        if min(r, g, b) < 200:
            ink += 1
        if max(r, g, b) - min(r, g, b) > 60:
            coloured += 1
    return ink, coloured


def main():
    source = sys.argv[1]
    out = os.environ.get('SORVANE_SCREENSHOTS') or os.path.dirname(os.path.abspath(source))
    os.makedirs(out, exist_ok=True)
    for old in glob.glob(os.path.join(out, 'work-sheet-page*.png')):
        os.remove(old)
    ghostscript(['-sDEVICE=png16m', '-r100', '-sOutputFile=' + os.path.join(out, 'work-sheet-page%d.png'), source])
    with tempfile.TemporaryDirectory() as scratch:
        ghostscript(['-sDEVICE=ppmraw', '-r30', '-sOutputFile=' + os.path.join(scratch, 'page%d.ppm'), source])
        pages = sorted(glob.glob(os.path.join(scratch, 'page*.ppm')))
        failures = []
        if len(pages) != 2:
            failures.append('%d pages instead of 2' % len(pages))
        for number, page in enumerate(pages, 1):
            ink, coloured = page_facts(page)
            print('page %d: %d pixels with ink, %d coloured' % (number, ink, coloured))
            if ink < 200:
                failures.append('page %d is nearly empty' % number)
            if coloured < 10:
                failures.append('page %d shows no thread colours' % number)
    for failure in failures:
        print(failure)
    print('pictures in', out)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
