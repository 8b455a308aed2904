#!/usr/bin/env python3
"""Writes the SVG sources of the background pictures, 9050.svg to 9053.svg, beside this script.

Each picture is drawn by its scene module (scene9050.py ... scene9053.py) with the helpers in
svgkit.py; the random choices (trees, grass, stars) come from fixed seeds, so the same files are
written every time. make-pictures.sh runs this and turns the SVGs into the BMPs the program loads.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True       # leave no __pycache__ in the source tree

import scene9050  # noqa: E402
import scene9051  # noqa: E402
import scene9052  # noqa: E402
import scene9053  # noqa: E402

SCENES = {"9050": scene9050, "9051": scene9051, "9052": scene9052, "9053": scene9053}


def main(argv):
    out = argv[1] if len(argv) > 1 else HERE
    for name, scene in SCENES.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(scene.svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
