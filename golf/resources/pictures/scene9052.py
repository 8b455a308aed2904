"""Picture 9052: a green with its flag and bunkers on a bright summer day.

Seen from the approach a few metres in front of the green; the ground is laid out in metres and
projected in perspective. The sun stands high on the right. The lower-left corner is the smooth,
evenly mown approach, so that the selection line reads well over it."""

import math
from svgkit import Rng, blur, conifer, deciduous, document, el, f, linear, poly_path, radial, smooth_path

W, H = 630, 470
HORIZON = 204.0
DEPTH_SCALE = 3192.0   # screen rows below the vanishing line times metres of distance
EYE = 7.6              # eye height in metres: looking down from the bank in front of the green
PIN = (3.0, 23.0)


def screen(x, z):
    k = DEPTH_SCALE / z
    return 315 + x * k / EYE, HORIZON + k


def scale(z):
    return DEPTH_SCALE / z / EYE


def blob_on_ground(cx, cz, rx, rz, wobble, n=36, turn=0.0):
    """An irregular closed shape on the ground (a bunker, the green), projected to the screen."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        w = 1.0 + sum(amp * math.sin(k * a + ph) for k, amp, ph in wobble)
        u, v = rx * w * math.cos(a), rz * w * math.sin(a)
        pts.append(screen(cx + u * math.cos(turn) - v * math.sin(turn), cz + u * math.sin(turn) + v * math.cos(turn)))
    return smooth_path(pts)


def sky_and_clouds():
    defs = (linear("sky52", [(0, "#3f7fcf"), (0.55, "#82b4e6"), (1, "#cfe4f5")], y2=1) +
            linear("cloud", [(0, "#ffffff"), (0.6, "#f4f7fb"), (1, "#c6d3e3")]) +
            blur("b52", 1.2) + blur("b52s", 3))
    out = [el("rect", x=0, y=0, width=W, height=240, fill="url(#sky52)")]
    rng = Rng(52)
    for cx, cy, size in ((140, 112, 1.0), (420, 80, 1.25), (585, 140, 0.7), (300, 150, 0.55)):
        puffs = []
        for _ in range(int(9 * size) + 4):
            px = cx + rng.uniform(-60, 60) * size
            r = rng.uniform(12, 24) * size * (1.0 - abs(px - cx) / (95 * size))
            puffs.append((px, cy - rng.uniform(0, 14) * size - r * 0.3, max(r, 6 * size)))
        base = "".join(el("circle", cx=px, cy=py + 3, r=r, fill="#b8c8dc") for px, py, r in puffs)
        top = "".join(el("circle", cx=px - 1.5, cy=py - 1, r=r * 0.96, fill="url(#cloud)") for px, py, r in puffs)
        out.append(el("clipPath", el("rect", x=cx - 120 * size, y=cy - 90 * size, width=240 * size,
                                     height=90 * size + 2), id=f"cl{cx}"))
        out.append(el("g", el("g", base + top, filter="url(#b52)"), clip_path=f"url(#cl{cx})"))
    return defs, "".join(out)


def distance():
    """Far hills and the tree line behind the green, lit from the upper right."""
    rng = Rng(5202)
    out = []
    hill = [(x, 178 - 10 * math.sin(x / 90 + 1) - 6 * math.sin(x / 37)) for x in range(-10, W + 20, 10)]
    out.append(el("path", d=poly_path(hill + [(W + 20, 230), (-10, 230)]), fill="#93a9b8"))
    out.append(el("rect", x=0, y=205, width=W, height=H - 205, fill="url(#rough52)"))
    out.append(el("rect", x=0, y=238, width=W, height=18, fill="#2f5a22", opacity=0.3, filter="url(#b52s)"))
    trees = []
    for z, count in ((200, 70), (140, 56), (100, 44), (76, 30)):
        for i in range(count):
            x = -z * 0.85 + 1.7 * z * (i + rng.uniform(0, 0.9)) / count
            if z < 90 and -22 < x < 30:
                continue                       # an opening behind the green
            trees.append((x, z + rng.uniform(-6, 6), rng.uniform(13, 20)))
    trees.sort(key=lambda t: -t[1])
    for x, z, height in trees:
        bx, by = screen(x, z)
        if bx < -50 or bx > W + 50:
            continue
        size = height * scale(z)
        fog = max(0.0, min(0.6, (z - 70) / 200))
        if z < 120:
            sx, sy = screen(x - height * 0.25, z - 3)
            out.append(el("ellipse", cx=sx, cy=sy, rx=height * 0.45 * scale(z - 3), ry=2.2 * scale(z) * 0.4,
                          fill="#2c5a20", opacity=0.35, filter="url(#b52)"))
        if rng.next() % 4 == 0:
            out.append(conifer(bx, by, size * 1.15, size * 0.4, mix("#24502b", "#8aa2a0", fog),
                               mix("#4f8a3e", "#a9bdb0", fog), sun=1))
        else:
            out.append(deciduous(rng, bx, by, size, mix("#a9d35a", "#c2d2b0", fog), mix("#4f8f32", "#9ab39a", fog),
                                 mix("#2a5a24", "#7f9a8a", fog), trunk=mix("#4b3a28", "#8a9290", fog), sun=1))
    out.append(el("rect", x=-10, y=222, width=W + 20, height=16, fill="#eef3ea", opacity=0.3, filter="url(#b52s)"))
    return "".join(out)


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


APPROACH = ((-34, 10), (-13, 20), (14, 20), (30, 10))


def approach_edge(side, z):
    """The x of the approach's left (-1) or right (1) edge at distance z."""
    (x0, z0), (x1, z1) = (APPROACH[0], APPROACH[1]) if side < 0 else (APPROACH[3], APPROACH[2])
    return x0 + (x1 - x0) * (z - z0) / (z1 - z0)


def ground():
    """Rough, the mown approach in bands, the fringe and the green with its diagonal mowing."""
    defs = (linear("rough52", [(0, "#7fae4f"), (1, "#4f8a2e")], y1=205, y2=H, units="userSpaceOnUse") +
            radial("greenlight", [(0, "#c6ef8a", 0.55), (1, "#c6ef8a", 0)], cx=0.62, cy=0.3, r=0.6))
    out = []
    rng = Rng(5203)
    for _ in range(700):
        X, Y = rng.uniform(0, W), rng.uniform(246, H)
        h = (Y - 200) / 40
        out.append(el("path", d=f"M{f(X)},{f(Y)} l{f(rng.uniform(-0.4, 0.4) * h)},{f(-h)}",
                      stroke=rng.pick(["#4a7f2c", "#8cbf5a", "#5f9a3a"]), stroke_width=f(max(0.6, h * 0.15)),
                      opacity=0.5))
    out.append(el("path", d=poly_path([screen(x, z) for x, z in APPROACH]), fill="#7dbd4a"))
    for k in range(2):
        z0, z1 = 13.8 + 4.4 * k, 16.0 + 4.4 * k
        band = [screen(approach_edge(-1, z0), z0), screen(approach_edge(-1, z1), z1),
                screen(approach_edge(1, z1), z1), screen(approach_edge(1, z0), z0)]
        out.append(el("path", d=poly_path(band), fill="#88c956"))
    wob = [(2, 0.06, 0.4), (3, 0.04, 1.3), (5, 0.02, 2.0)]
    out.append(el("path", d=blob_on_ground(1.5, 25, 13.2, 9.6, wob), fill="#6aad40"))
    out.append(el("path", d=blob_on_ground(1.5, 25, 12, 8.6, wob), fill="#8fd35c"))
    out.append(el("clipPath", el("path", d=blob_on_ground(1.5, 25, 12, 8.6, wob)), id="greenclip"))
    stripes = []
    for k in range(-12, 12, 2):
        a, b = k * 2.2, (k + 1) * 2.2
        stripes.append(el("path", d=poly_path([screen(a - 30, 10), screen(b - 30, 10), screen(b + 30, 52),
                                               screen(a + 30, 52)]), fill="#9bdc66"))
    out.append(el("g", "".join(stripes), clip_path="url(#greenclip)", opacity=0.8))
    out.append(el("path", d=blob_on_ground(1.5, 25, 12, 8.6, wob), fill="url(#greenlight)"))
    return defs, "".join(out)


def bunker(cx, cz, rx, rz, wobble, turn=0.0, seed=1):
    """A bunker: its grass lip, the shadowed far face of the sand, the lit floor and rake lines."""
    rng = Rng(seed)
    out = [el("path", d=blob_on_ground(cx, cz, rx + 0.6, rz + 0.45, wobble, turn=turn), fill="#5d9a39"),
           el("path", d=blob_on_ground(cx, cz, rx, rz, wobble, turn=turn), fill="#cdb07c"),
           el("path", d=blob_on_ground(cx + 0.3, cz - rz * 0.12, rx * 0.9, rz * 0.8, wobble, turn=turn),
              fill="#ecdcb0"),
           el("path", d=blob_on_ground(cx + 0.6, cz - rz * 0.2, rx * 0.6, rz * 0.5, wobble, turn=turn),
              fill="#f6ead0", opacity=0.7)]
    for k in range(5):
        z = cz - rz * 0.55 + k * rz * 0.25
        xs = [cx - rx * 0.6 + rng.uniform(-0.3, 0.3), cx, cx + rx * 0.6 + rng.uniform(-0.3, 0.3)]
        p = [screen(x, z + rng.uniform(-0.15, 0.15)) for x in xs]
        out.append(el("path", d=f"M{f(p[0][0])},{f(p[0][1])} Q{f(p[1][0])},{f(p[1][1] - 1.5)} {f(p[2][0])},{f(p[2][1])}",
                      fill="none", stroke="#d4bf8f", stroke_width=0.9, opacity=0.8))
    return "".join(out)


def pin():
    """The hole, the flagstick with its shadow, a waving flag, and a ball resting near the cup."""
    x, z = PIN
    hx, hy = screen(x, z)
    pole = 2.6 * scale(z)
    fw, fh = pole * 0.42, pole * 0.27
    top = hy - pole
    out = [el("path", d=poly_path([(hx, hy), (hx - pole * 0.9, hy + pole * 0.16), (hx - pole * 0.9 - 1.5, hy + pole * 0.19),
                                   (hx - 1, hy + 1.5)]), fill="#2f6b22", opacity=0.35),
           el("ellipse", cx=hx, cy=hy, rx=5.2, ry=1.9, fill="#1b2a14"),
           el("ellipse", cx=hx, cy=hy - 0.5, rx=5.2, ry=1.1, fill="#3a5a2a"),
           el("line", x1=hx, y1=hy, x2=hx, y2=top, stroke="#f7f3e3", stroke_width=2.2, stroke_linecap="round"),
           el("line", x1=hx + 0.6, y1=hy, x2=hx + 0.6, y2=top, stroke="#c9c2a8", stroke_width=0.8)]
    d = (f"M{f(hx)},{f(top)} C{f(hx + fw * 0.35)},{f(top - fh * 0.3)} {f(hx + fw * 0.65)},{f(top + fh * 0.25)} "
         f"{f(hx + fw)},{f(top + fh * 0.08)} C{f(hx + fw * 0.95)},{f(top + fh * 0.5)} {f(hx + fw * 1.02)},{f(top + fh * 0.7)} "
         f"{f(hx + fw * 0.97)},{f(top + fh * 1.08)} C{f(hx + fw * 0.65)},{f(top + fh * 1.25)} {f(hx + fw * 0.35)},"
         f"{f(top + fh * 0.75)} {f(hx)},{f(top + fh)} Z")
    out.append(el("path", d=d, fill="url(#flag52)"))
    out.append(el("text", "18", x=hx + fw * 0.33, y=top + fh * 0.72, font_family="DejaVu Sans", font_weight="bold",
                  font_size=f(fh * 0.55), fill="#fff6e6"))
    bx, by = screen(x + 0.9, z - 2.2)
    out.append(el("ellipse", cx=bx - 3, cy=by + 3.2, rx=5.5, ry=1.6, fill="#2f6b22", opacity=0.35))
    out.append(el("circle", cx=bx, cy=by - 1, r=4.2, fill="url(#ball52)"))
    return "".join(out)


def foreground():
    """Grass at the bottom right, where the approach meets the rough."""
    rng = Rng(5205)
    out = []
    for _ in range(160):
        x, y = rng.uniform(430, 640), rng.uniform(395, 476)
        z = DEPTH_SCALE / (y - HORIZON)
        gx = (x - 315) * z * EYE / DEPTH_SCALE
        if gx < approach_edge(1, z) + 0.5:
            continue
        h = rng.uniform(6, 16) * (y - 380) / 90
        lean = rng.uniform(-3, 5)
        out.append(el("path", d=f"M{f(x - 1.1)},{f(y)} Q{f(x + lean * 0.4)},{f(y - h * 0.6)} {f(x + lean)},{f(y - h)} "
                                f"Q{f(x + lean * 0.3)},{f(y - h * 0.5)} {f(x + 1.1)},{f(y)} Z",
                      fill=rng.pick(["#3f7426", "#5a9436", "#6faa42", "#33631f"])))
    return "".join(out)


def svg():
    sky_defs, sky_body = sky_and_clouds()
    ground_defs, ground_body = ground()
    defs = (sky_defs + ground_defs +
            linear("flag52", [(0, "#f0453a"), (0.5, "#d92d24"), (1, "#a81d18")], x2=1, y2=0.3) +
            radial("ball52", [(0, "#ffffff"), (0.55, "#f4f4f0"), (1, "#b3b7ae")], cx=0.62, cy=0.33, r=0.7))
    wob1 = [(2, 0.08, 0.2), (3, 0.1, 1.1), (4, 0.04, 2.5)]
    wob2 = [(2, 0.12, 2.2), (3, 0.06, 0.3), (5, 0.03, 1.0)]
    body = (sky_body + distance() + ground_body +
            bunker(11, 38, 5.5, 2.4, wob2, seed=3) +
            bunker(-8, 17.2, 3.6, 2.0, wob1, turn=0.35, seed=1) +
            bunker(12.5, 18, 2.8, 1.8, wob2, turn=-0.4, seed=2) +
            pin() + foreground())
    return document(W, H, defs, body, "Tevora picture 9052: a green with its flag and bunkers")
