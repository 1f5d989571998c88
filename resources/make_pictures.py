"""Draws every picture of the program into the output folder: each module beside canvas.py in pictures/
has a build(out_dir) function. Run by the build; no picture is edited by hand."""
import importlib
import os
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here / 'pictures'))


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for module in sorted(p.stem for p in (here / 'pictures').glob('*.py') if p.stem != 'canvas'):
        importlib.import_module(module).build(out_dir)
    pathlib.Path(out_dir, 'pictures.stamp').write_text('done\n')


if __name__ == '__main__':
    main(sys.argv[1])
