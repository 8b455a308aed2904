"""Picture 9053: the clubhouse at dusk, seen from the lamplit terrace by the 18th green.

The sun has just set behind the hills on the left; the sky runs from night blue to a warm glow,
the first stars are out, and the clubhouse windows are lit. The foreground is a pale stone
terrace in lamplight, so that the selection line reads well in the lower-left corner."""

import math
from svgkit import Rng, blur, conifer, document, el, f, linear, poly_path, radial, ridge, smooth_path

W, H = 630, 470


def sky():
    defs = (linear("dusk", [(0, "#121b42"), (0.3, "#2e2d66"), (0.52, "#6a4479"), (0.7, "#c0607a"),
                            (0.84, "#ee8f61"), (0.94, "#f8bd6e"), (1, "#fcd98f")], y2=1) +
            radial("afterglow", [(0, "#ffe3a0", 0.9), (0.3, "#ffb36b", 0.45), (1, "#ff9a5c", 0)]) +
            blur("d1", 1.5) + blur("d3", 3) + blur("d6", 6) +
            el("mask", el("rect", x=0, y=0, width=W, height=H, fill="black") +
               el("circle", cx=520, cy=86, r=13, fill="white") +
               el("circle", cx=526, cy=81, r=12, fill="black"), id="crescent"))
    out = [el("rect", x=0, y=0, width=W, height=300, fill="url(#dusk)"),
           el("ellipse", cx=120, cy=270, rx=260, ry=110, fill="url(#afterglow)")]
    rng = Rng(53)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, 150) ** 1.0
        if y > 40 + 110 * (1 - x / W) * 0.3 + x / W * 100:
            continue
        out.append(el("circle", cx=x, cy=y, r=rng.uniform(0.45, 1.1), fill="#fff8e6",
                      opacity=f(rng.uniform(0.35, 0.95))))
    out.append(el("circle", cx=520, cy=86, r=13, fill="#fbf1d2", mask="url(#crescent)"))
    out.append(el("circle", cx=520, cy=86, r=22, fill="#fbf1d2", opacity=0.08, mask="url(#crescent)",
                  filter="url(#d6)"))
    for cx, cy, rx, lit in ((200, 170, 150, "#f7a26f"), (430, 140, 190, "#d9768a"), (90, 205, 110, "#ffc27a"),
                            (560, 196, 90, "#ee8f74"), (330, 214, 70, "#ffc98a")):
        out.append(el("ellipse", cx=cx, cy=cy, rx=rx, ry=7, fill="#4d3561", opacity=0.55, filter="url(#d3)"))
        out.append(el("ellipse", cx=cx + 8, cy=cy + 4, rx=rx * 0.85, ry=3, fill=lit, opacity=0.75,
                      filter="url(#d1)"))
    return defs, "".join(out)


def land():
    """Hills on the horizon, the dark lawn, and the woods on either side."""
    rng = Rng(5300)
    defs = (linear("hill53", [(0, "#4b3b63"), (1, "#3a3152")], y2=1) +
            linear("lawn", [(0, "#2f3a44"), (0.4, "#263530"), (1, "#1a2622")], y1=268, y2=H, units="userSpaceOnUse"))
    far = ridge(rng, -10, W + 10, 262, 16, 8)
    out = [el("path", d=poly_path(far + [(W + 10, 300), (-10, 300)]), fill="url(#hill53)"),
           el("rect", x=0, y=272, width=W, height=H - 272, fill="url(#lawn)")]
    woods = []
    for x0, x1, base, top in ((-10, 250, 292, 228), (520, 640, 300, 215)):
        x = x0
        d = f"M{x0},{base}"
        while x < x1:
            w = rng.uniform(10, 22)
            y = top + rng.uniform(-14, 14) + (abs(x - (x0 + x1) / 2) / (x1 - x0)) * 40
            d += f" L{f(x)},{f(y + 8)} A{f(w * 0.55)},{f(w * 0.5)} 0 0 1 {f(x + w)},{f(y + 8)}"
            x += w
        d += f" L{x1},{base} Z"
        woods.append(el("path", d=d, fill="#1d1c33"))
    for x, y, h in ((30, 300, 120), (62, 296, 96), (598, 306, 130), (566, 304, 84), (250, 290, 64)):
        woods.append(conifer(x, y, h, h * 0.36, "#17172b", "#2a2644", sun=-1))
    return defs, "".join(out) + "".join(woods)


def window(x, y, w, h, panes=2):
    """A lit window with its mullions and a soft glow around it."""
    out = [el("rect", x=x - 3, y=y - 3, width=w + 6, height=h + 6, fill="#ffc870", opacity=0.35, filter="url(#d3)"),
           el("rect", x=x, y=y, width=w, height=h, fill="url(#lamp)")]
    for k in range(1, panes):
        out.append(el("line", x1=x + w * k / panes, y1=y, x2=x + w * k / panes, y2=y + h, stroke="#5a3b2a",
                      stroke_width=0.8))
    out.append(el("line", x1=x, y1=y + h * 0.42, x2=x + w, y2=y + h * 0.42, stroke="#5a3b2a", stroke_width=0.8))
    return "".join(out)


def clubhouse():
    """The clubhouse: a long main block with a hipped roof, a central gable over the entrance, a
    lower wing on the left, two chimneys, a cupola, a lit verandah and a flagpole."""
    defs = (linear("wall", [(0, "#5b5074"), (1, "#3f3856")], y2=1) +
            linear("wallwarm", [(0, "#7a5f78"), (1, "#4a3f5a")], y2=1) +
            linear("roof", [(0, "#3a3352"), (1, "#25213a")], y2=1) +
            linear("lamp", [(0, "#ffe6a6"), (1, "#ffb85a")], y2=1) +
            radial("spill", [(0, "#ffcf7f", 0.55), (1, "#ffcf7f", 0)]))
    out = []
    # left wing
    out.append(el("path", d=poly_path([(228, 300), (228, 256), (300, 256), (300, 300)]), fill="url(#wallwarm)"))
    out.append(el("path", d=poly_path([(222, 258), (240, 232), (300, 232), (306, 258)]), fill="url(#roof)"))
    out.append(el("line", x1=222, y1=258, x2=240, y2=232, stroke="#8f6f86", stroke_width=1.2))
    for wx in (238, 262):
        out.append(window(wx, 268, 14, 18))
    # main block
    out.append(el("path", d=poly_path([(300, 300), (300, 236), (540, 236), (540, 300)]), fill="url(#wall)"))
    out.append(el("path", d=poly_path([(290, 239), (330, 194), (510, 194), (550, 239)]), fill="url(#roof)"))
    out.append(el("line", x1=290, y1=239, x2=330, y2=194, stroke="#9a7590", stroke_width=1.3))
    out.append(el("line", x1=330, y1=194, x2=510, y2=194, stroke="#6e5a80", stroke_width=1))
    for cx in (342, 500):
        out.append(el("rect", x=cx - 6, y=176, width=12, height=26, fill="#2c2640"))
        out.append(el("rect", x=cx - 8, y=173, width=16, height=4, fill="#3a3352"))
        out.append(el("line", x1=cx - 6, y1=176, x2=cx - 6, y2=202, stroke="#8f6f86", stroke_width=1))
    for wx in (312, 336, 360, 462, 486, 510):
        out.append(window(wx, 246, 13, 17))
    # central gable
    out.append(el("path", d=poly_path([(378, 300), (378, 222), (462, 222), (462, 300)]), fill="url(#wallwarm)"))
    out.append(el("path", d=poly_path([(370, 226), (420, 176), (470, 226)]), fill="url(#roof)"))
    out.append(el("path", d=poly_path([(378, 224), (420, 184), (462, 224)]), fill="#544868"))
    out.append(el("line", x1=370, y1=226, x2=420, y2=176, stroke="#a9809a", stroke_width=1.4))
    out.append(el("circle", cx=420, cy=206, r=7, fill="url(#lamp)"))
    out.append(el("line", x1=413, y1=206, x2=427, y2=206, stroke="#5a3b2a", stroke_width=0.8))
    out.append(el("path", d="M404,300 L404,252 A16,16 0 0 1 436,252 L436,300 Z", fill="url(#lamp)"))
    out.append(el("line", x1=420, y1=240, x2=420, y2=300, stroke="#5a3b2a", stroke_width=1))
    out.append(window(386, 238, 12, 20))
    out.append(window(442, 238, 12, 20))
    # cupola with its weather vane
    out.append(el("rect", x=412, y=160, width=16, height=18, fill="#3f3856"))
    out.append(el("rect", x=415, y=164, width=10, height=10, fill="url(#lamp)", opacity=0.85))
    out.append(el("path", d=poly_path([(409, 161), (420, 146), (431, 161)]), fill="#2b2744"))
    out.append(el("line", x1=420, y1=146, x2=420, y2=134, stroke="#2b2744", stroke_width=1))
    out.append(el("path", d="M414,137 L426,137 L428,134 L420,136 Z", fill="#2b2744"))
    # verandah along the main block
    out.append(el("rect", x=300, y=272, width=78, height=4, fill="#2e2842"))
    out.append(el("rect", x=462, y=272, width=78, height=4, fill="#2e2842"))
    for px in range(304, 378, 18):
        out.append(el("rect", x=px, y=276, width=2.5, height=24, fill="#2e2842"))
    for px in range(466, 540, 18):
        out.append(el("rect", x=px, y=276, width=2.5, height=24, fill="#2e2842"))
    out.append(el("rect", x=300, y=276, width=240, height=24, fill="#ffc870", opacity=0.12))
    out.append(el("ellipse", cx=420, cy=304, rx=150, ry=16, fill="url(#spill)"))
    # flagpole
    out.append(el("line", x1=566, y1=302, x2=566, y2=190, stroke="#2a2540", stroke_width=2))
    out.append(el("path", d="M567,192 C577,189 586,196 596,193 L596,209 C586,212 577,205 567,208 Z", fill="#2a2540"))
    return defs, "".join(out)


def green_and_path():
    """The 18th green with its flag, a bunker catching the last light, and the lamplit path."""
    defs = radial("pool", [(0, "#ffd58c", 0.5), (1, "#ffd58c", 0)]) + linear("path53", [
        (0, "#6f6070"), (0.5, "#a48b7e"), (1, "#cdb094")], y2=1)
    out = []
    for k in range(7):
        x = -60 + k * 110
        out.append(el("path", d=poly_path([(x, 300), (x + 40, 300), (x - 80, 470), (x - 150, 470)]), fill="#33443e",
                      opacity=0.35))
    out += [el("ellipse", cx=190, cy=334, rx=128, ry=20, fill="#23352c"),
           el("ellipse", cx=190, cy=331, rx=120, ry=16, fill="#34503b"),
           el("ellipse", cx=172, cy=325, rx=86, ry=7, fill="#8a7c92", opacity=0.4, filter="url(#d3)"),
           el("path", d=smooth_path([(44, 356), (80, 349), (118, 353), (100, 362), (52, 363)]), fill="#7d6d78"),
           el("path", d=smooth_path([(50, 357), (80, 351), (112, 354), (98, 360), (56, 361)]), fill="#a39097"),
           el("line", x1=214, y1=333, x2=214, y2=286, stroke="#d9cbb6", stroke_width=1.3),
           el("path", d="M214,287 C221,285 227,290 234,288 L233,299 C226,301 220,297 214,299 Z", fill="#b8423a"),
           el("ellipse", cx=214, cy=333.5, rx=3, ry=1, fill="#0e1712")]
    path = [(150, 470), (178, 430), (300, 356), (392, 310), (404, 302), (436, 302), (436, 312), (360, 362),
            (300, 430), (292, 470)]
    out.append(el("path", d=smooth_path(path), fill="url(#path53)"))
    for lx, ly, h in ((372, 326, 26), (320, 352, 38), (262, 392, 56)):
        out.append(lamp_post(lx, ly, h))
    return defs, "".join(out)


def lamp_post(x, y, height):
    """A garden lamp: a slim post, a glowing head and its pool of light on the ground."""
    head = y - height
    r = height * 0.09
    return (el("ellipse", cx=x, cy=y + 2, rx=height * 1.2, ry=height * 0.22, fill="url(#pool)") +
            el("line", x1=x, y1=y, x2=x, y2=head, stroke="#1b1a2a", stroke_width=f(max(1.0, height * 0.05))) +
            el("circle", cx=x, cy=head, r=r * 3.2, fill="#ffd58c", opacity=0.3, filter="url(#d3)") +
            el("circle", cx=x, cy=head, r=r * 1.4, fill="#fff1c8") +
            el("path", d=poly_path([(x - r * 1.8, head - r * 1.2), (x + r * 1.8, head - r * 1.2), (x, head - r * 2.6)]),
               fill="#1b1a2a"))


def terrace():
    """The stone terrace in the foreground, lit by a lamp on the left, behind a low balustrade."""
    defs = (radial("terracelight", [(0, "#f3e3c6"), (0.55, "#dcc3a0"), (1, "#a88f7a")], cx=0.18, cy=0.9, r=0.95) +
            linear("rail", [(0, "#bfa58c"), (1, "#8a7466")], y2=1))
    out = [el("rect", x=0, y=428, width=W, height=H - 428, fill="url(#terracelight)")]
    for k, y in enumerate((441, 456)):
        out.append(el("line", x1=0, y1=y, x2=W, y2=y, stroke="#b89e84", stroke_width=0.7, opacity=0.45))
    rng = Rng(5301)
    for y0, y1 in ((428, 441), (441, 456), (456, 470)):
        x = rng.uniform(-30, 0)
        while x < W:
            x += rng.uniform(48, 80)
            out.append(el("line", x1=x, y1=y0, x2=x, y2=y1, stroke="#b89e84", stroke_width=0.7, opacity=0.45))
    # the balustrade, broken by the steps down to the path
    for x0, x1 in ((-5, 168), (300, 640)):
        out.append(el("rect", x=x0, y=404, width=x1 - x0, height=6, fill="url(#rail)"))
        out.append(el("rect", x=x0, y=424, width=x1 - x0, height=5, fill="#8a7466"))
        x = x0 + 8
        while x < x1 - 6:
            out.append(el("path", d=f"M{f(x)},424 C{f(x - 4)},419 {f(x - 4)},414 {f(x)},410 C{f(x + 4)},414 "
                                    f"{f(x + 4)},419 {f(x)},424 Z", fill="#a88f7a", stroke="#7d6a5e", stroke_width=0.6))
            x += 13
    out.append(el("rect", x=160, y=398, width=12, height=31, fill="#9a8270"))
    out.append(el("rect", x=296, y=398, width=12, height=31, fill="#9a8270"))
    out.append(lamp_post(36, 432, 104))
    return defs, "".join(out)


def svg():
    parts = [sky(), land(), clubhouse(), green_and_path(), terrace()]
    defs = "".join(p[0] for p in parts)
    body = "".join(p[1] for p in parts)
    return document(W, H, defs, body, "Tevora picture 9053: the clubhouse at dusk")
