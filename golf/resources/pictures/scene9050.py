"""Picture 9050: a golfer at the finish of his swing on an elevated tee, the ball's flight arching
down the fairway towards the flag. Drawn for two colours, like an engraving: black lines and
solid silhouettes on white, greys made of hatching. Set (black) pixels are drawn in the window's
foreground colour and clear (white) pixels in its background colour. The lower-left strip stays
clear so that the selection line reads well over it."""

import math
from svgkit import Rng, document, el, f, poly_path, smooth_path

W, H = 630, 420
HORIZON = 138.0
DEPTH_SCALE = 8400.0
EYE = 18.0
INK = "#000"


def screen(x, z):
    k = DEPTH_SCALE / z
    return 300 + x * k / EYE, HORIZON + k


def centre(z):
    s = min(1.0, max(0.0, (z - 40) / 90))
    return 3 - 9 * (3 * s * s - 2 * s ** 3)


def half_width(z):
    return 16.0 - 4.0 * max(0.0, (z - 110) / 50)


GREEN_Z = 168.0


def hline(x0, x1, y, width=1.0):
    """A horizontal hatch line on whole pixel rows, so that it stays solid in two colours."""
    y = math.floor(y) + 0.5
    return el("line", x1=x0, y1=y, x2=x1, y2=y, stroke=INK, stroke_width=width)


def sky():
    """Hatched sky, thinning upwards, with a clear sun disc and two clouds left white."""
    out = []
    y, gap = 176.0, 2.6
    while y > 96:
        out.append(hline(-2, W + 2, y))
        y -= gap
        gap *= 1.16
    defs = el("clipPath", el("rect", x=0, y=0, width=W, height=H), id="all")
    clouds = [(300, 106, 70, 10), (520, 84, 56, 8), (196, 62, 40, 6)]
    white = [el("circle", cx=118, cy=120, r=30, fill="#fff")]
    ink = [el("circle", cx=118, cy=120, r=30, fill="none", stroke=INK, stroke_width=1.2)]
    for cx, cy, rx, ry in clouds:
        puffs = [(cx - rx * 0.6, cy, ry * 1.1), (cx - rx * 0.2, cy - ry * 0.7, ry * 1.6), (cx + rx * 0.25, cy - ry * 0.4, ry * 1.3),
                 (cx + rx * 0.6, cy, ry)]
        shape = "".join(el("circle", cx=px, cy=py, r=r) for px, py, r in puffs)
        shape += el("rect", x=cx - rx * 0.6, y=cy - ry * 0.2, width=rx * 1.2, height=ry * 1.2)
        white.append(el("g", shape, fill="#fff"))
        for px, py, r in puffs:
            ink.append(el("path", d=f"M{f(px - r)},{f(py)} A{f(r)},{f(r)} 0 0 1 {f(px + r)},{f(py)}", fill="none",
                          stroke=INK, stroke_width=1.1))
        ink.append(hline(cx - rx * 0.6 - puffs[0][2], cx + rx * 0.6 + puffs[-1][2], cy + ry))
    for a in range(0, 360, 20):
        r0, r1 = 36, 46 if a % 40 == 0 else 41
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        ink.append(el("line", x1=118 + ca * r0, y1=120 + sa * r0, x2=118 + ca * r1, y2=120 + sa * r1, stroke=INK,
                      stroke_width=1.3))
    for bx, by, s in ((236, 92, 6), (252, 84, 5), (268, 95, 4)):
        ink.append(el("path", d=f"M{f(bx - s)},{f(by - s * 0.3)} Q{f(bx - s * 0.4)},{f(by - s * 0.8)} {f(bx)},{f(by)} "
                                f"Q{f(bx + s * 0.4)},{f(by - s * 0.8)} {f(bx + s)},{f(by - s * 0.3)}",
                      fill="none", stroke=INK, stroke_width=1.4))
    return defs, "".join(out) + "".join(white) + "".join(ink)


def hills_and_trees():
    """Hills in dense hatching with an inked ridge, and solid tree silhouettes along the horizon."""
    rng = Rng(9050)
    ridge = [(x, 170 - 14 * math.sin(x / 70 + 0.5) - 7 * math.sin(x / 23 + 2)) for x in range(-10, W + 20, 6)]
    out = [el("path", d=poly_path(ridge + [(W + 20, 230), (-10, 230)]), fill="#fff")]
    body = []
    y = 150.5
    while y < 215:
        body.append(hline(-5, W + 5, y))
        y += 2.6
    out.append(el("clipPath", el("path", d=poly_path(ridge + [(W + 20, 230), (-10, 230)])), id="hillclip"))
    out.append(el("g", "".join(body), clip_path="url(#hillclip)"))
    out.append(el("path", d=poly_path(ridge, close=False), fill="none", stroke=INK, stroke_width=1.3))
    trees = []
    x = -10.0
    while x < W + 10:
        gap = 180 < x < 330
        h = rng.uniform(9, 16) if not gap else rng.uniform(5, 8)
        w = rng.uniform(8, 14)
        base = 183 + (5 if gap else 0)
        if rng.next() % 3 == 0 and not gap:
            trees.append(el("path", d=poly_path([(x, base), (x + w / 2, base - h * 1.8), (x + w, base)]), fill=INK))
        else:
            trees.append(el("ellipse", cx=x + w / 2, cy=base - h * 0.8, rx=w * 0.62, ry=h * 0.75, fill=INK))
        x += w * 0.8
    out.append(el("rect", x=-5, y=180, width=W + 10, height=9, fill=INK))
    out.append("".join(trees))
    return "".join(out)


def ground_lines():
    """The fairway: inked edges and perspective lines a fixed distance apart on the ground; the
    rough in tufts of short strokes; the green, a bunker and the flag."""
    rng = Rng(9052)
    out = [el("rect", x=-5, y=189, width=W + 10, height=H, fill="#fff")]
    z = 34.0
    while z < GREEN_Z - 12:
        xa, y = screen(centre(z) - half_width(z) + 1.5, z)
        xb, _ = screen(centre(z) + half_width(z) - 1.5, z)
        out.append(hline(xa, xb, y, 0.9))
        z += 5.0 + z * 0.06
    for side in (-1, 1):
        pts = [screen(centre(z) + side * half_width(z), z) for z in frange(33, GREEN_Z - 10, 2)]
        out.append(el("path", d=smooth_path(pts, close=False), fill="none", stroke=INK, stroke_width=1.5))
    for side in (-1, 1):                       # grass along the fairway's edges, drawn stroke by stroke
        z = 34.0
        while z < GREEN_Z - 12:
            x = centre(z) + side * (half_width(z) + 0.6)
            X, Y = screen(x, z)
            h = max(1.5, 90 / z)
            if not (Y > 388 and X < 430):
                out.append(el("line", x1=X, y1=Y, x2=X + side * h * 0.25, y2=Y - h, stroke=INK, stroke_width=0.9))
            z += 0.9 * z / 40
    for _ in range(110):
        X, Y = rng.uniform(-5, W + 5), rng.uniform(204, H)
        if Y > 388 and X < 430:
            continue                          # the strip under the selection line stays clear
        z = DEPTH_SCALE / (Y - HORIZON)
        x = (X - 300) * z * EYE / DEPTH_SCALE
        if abs(x - centre(z)) < half_width(z) + 3:
            continue
        h = max(2.0, 130 / z)
        for k in range(-2, 3):
            out.append(el("line", x1=X + k * h * 0.12, y1=Y, x2=X + k * h * 0.45, y2=Y - h * (1 - abs(k) * 0.22),
                          stroke=INK, stroke_width=0.9))
    gx, gy = screen(centre(GREEN_Z), GREEN_Z)
    out.append(el("ellipse", cx=gx, cy=gy, rx=62, ry=9, fill="#fff", stroke=INK, stroke_width=1.3))
    for k in (-4, 0, 4):
        out.append(hline(gx - 50 + abs(k) * 3, gx + 50 - abs(k) * 3, gy + k, 0.9))
    bx, by = gx - 84, gy + 6
    out.append(el("ellipse", cx=bx, cy=by, rx=22, ry=5, fill="#fff", stroke=INK, stroke_width=1.2))
    for _ in range(26):
        a, r = rng.uniform(0, 6.28), math.sqrt(rng.uniform(0, 1))
        out.append(el("rect", x=f(bx + math.cos(a) * r * 18), y=f(by + math.sin(a) * r * 3.2), width=1, height=1, fill=INK))
    fx, fy = gx + 14, gy - 1
    out.append(el("line", x1=fx, y1=fy, x2=fx, y2=fy - 30, stroke=INK, stroke_width=1.6))
    out.append(el("path", d=f"M{f(fx)},{f(fy - 30)} C{f(fx + 5)},{f(fy - 32)} {f(fx + 9)},{f(fy - 27)} {f(fx + 15)},"
                            f"{f(fy - 29)} L{f(fx + 14)},{f(fy - 20)} C{f(fx + 9)},{f(fy - 18)} {f(fx + 5)},{f(fy - 23)} "
                            f"{f(fx)},{f(fy - 21)} Z", fill=INK))
    return "".join(out)


def frange(a, b, step):
    out, v = [], a
    while v < b:
        out.append(v)
        v += step
    out.append(b)
    return out


def side_trees():
    """Two trees on the left in solid black, with white leaf marks and hatched shadows."""
    rng = Rng(9054)
    out = []
    for x, z, height in ((-31, 125, 12), (-27, 88, 12), (-25, 62, 12), (-29, 45, 13)):
        bx, by = screen(x, z)
        size = height * DEPTH_SCALE / z / EYE
        for k in range(5):
            yy = by + 1 + k * 2.2
            out.append(hline(bx - size * 0.1, bx + size * (0.9 - k * 0.15), yy, 0.9))
        out.append(el("path", d=poly_path([(bx - size * 0.04, by), (bx - size * 0.02, by - size * 0.5),
                                           (bx + size * 0.02, by - size * 0.5), (bx + size * 0.04, by)]), fill=INK))
        blobs = []
        for _ in range(9):
            a, d = rng.uniform(0, 6.28), math.sqrt(rng.uniform(0, 1))
            blobs.append((bx + math.cos(a) * d * size * 0.3, by - size * 0.66 + math.sin(a) * d * size * 0.24,
                          size * rng.uniform(0.16, 0.24)))
        out.append("".join(el("circle", cx=cx, cy=cy, r=r, fill=INK) for cx, cy, r in blobs))
        for cx, cy, r in blobs[:6]:
            out.append(el("path", d=f"M{f(cx - r * 0.55)},{f(cy - r * 0.1)} A{f(r * 0.6)},{f(r * 0.6)} 0 0 1 "
                                    f"{f(cx + r * 0.1)},{f(cy - r * 0.6)}", fill="none", stroke="#fff", stroke_width=1.2))
    return "".join(out)


def tee_and_flight():
    """The tee box under the golfer, its markers, and the ball's dotted flight to the green."""
    top = [(420, 364), (640, 360), (640, 400), (446, 392)]
    out = [el("path", d=poly_path(top), fill="#fff", stroke=INK, stroke_width=1.4)]
    bank = [(446, 392), (640, 400), (640, 424), (470, 424)]
    out.append(el("path", d=poly_path(bank), fill="#fff", stroke=INK, stroke_width=1.2))
    for k in range(0, 200, 5):
        x = 452 + k
        out.append(el("line", x1=x, y1=392 + k * 0.04, x2=x + 14, y2=424, stroke=INK, stroke_width=0.9))
    for y in (371, 378, 385):
        out.append(hline(432 + (y - 364) * 0.5, 640, y, 0.8))
    for mx, my in ((452, 376), (612, 370)):
        out.append(el("circle", cx=mx, cy=my, r=4.4, fill=INK))
    gx, gy = screen(centre(GREEN_Z), GREEN_Z)
    p0, p1, p2 = (470, 366), (352, -120), (gx + 4, gy - 4)
    for k in range(3, 40):
        t = k / 40
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        r = max(0.9, 2.4 - 1.6 * t)
        out.append(el("circle", cx=x, cy=y, r=f(r + 1.6), fill="#fff"))
        out.append(el("circle", cx=x, cy=y, r=f(r), fill=INK))
    return "".join(out)


def golfer(x0, y0, s=1.0):
    """A golfer held at the finish of the swing, facing the target on the left: hips forward, upper
    body leaning back, hands high, the club wrapped behind the head, the back heel raised."""
    def p(x, y):
        return f"{f(x0 + x * s)},{f(y0 + y * s)}"

    def shape(d):
        return el("path", d=d, fill=INK)

    def limb(pts, width):
        return el("path", d="M" + " L".join(p(x, y) for x, y in pts), fill="none", stroke=INK,
                  stroke_width=f(width * s), stroke_linecap="round", stroke_linejoin="round")

    return "".join([
        # front (left) leg, straight, and its shoe pointing at the target
        shape(f"M{p(-13, -90)} C{p(-13, -70)} {p(-12, -40)} {p(-13, -6)} L{p(-24, -4)} C{p(-27, -2)} {p(-27, 1)} "
              f"{p(-22, 1)} L{p(-4, 1)} L{p(-4, -6)} C{p(-2, -40)} {p(0, -70)} {p(2, -92)} Z"),
        # back leg: knee driven towards the front knee, heel up, resting on the toe
        shape(f"M{p(0, -92)} C{p(-6, -76)} {p(-12, -58)} {p(-10, -48)} C{p(-4, -36)} {p(8, -22)} {p(14, -12)} "
              f"L{p(8, 0)} L{p(15, 1)} L{p(25, -13)} L{p(22, -17)} C{p(16, -30)} {p(6, -46)} {p(2, -54)} "
              f"C{p(8, -66)} {p(14, -80)} {p(14, -94)} Z"),
        # body: hips forward, chest turned to the target, shoulders leaning back
        shape(f"M{p(-14, -90)} C{p(-17, -100)} {p(-12, -110)} {p(-9, -116)} C{p(-12, -126)} {p(-8, -138)} "
              f"{p(-1, -146)} C{p(4, -151)} {p(14, -151)} {p(19, -145)} C{p(20, -132)} {p(14, -122)} {p(11, -114)} "
              f"C{p(14, -104)} {p(15, -96)} {p(14, -90)} Z"),
        limb([(5, -148), (4, -155)], 8),
        el("circle", cx=f(x0 + 3 * s), cy=f(y0 - 165 * s), r=f(10.5 * s), fill=INK),
        shape(f"M{p(-7, -171)} C{p(-5, -179)} {p(9, -180)} {p(13, -172)} L{p(-17, -167)} C{p(-20, -168)} "
              f"{p(-20, -171)} {p(-16, -171)} Z"),
        # arms folded up, elbows out in front of the face, hands high behind the head
        limb([(12, -143), (-21, -160), (13, -190)], 6.5),
        limb([(1, -146), (-14, -170), (13, -190)], 5.5),
        el("circle", cx=f(x0 + 13 * s), cy=f(y0 - 190 * s), r=f(4.5 * s), fill=INK),
        # the club behind the head, its head low on the right
        limb([(13, -190), (80, -146)], 2.3),
        shape(f"M{p(77, -149)} L{p(87, -143)} C{p(89, -140)} {p(87, -137)} {p(84, -138)} L{p(74, -144)} Z"),
    ])


def foreground():
    """Tufts of grass at the right edge of the tee."""
    rng = Rng(9053)
    out = []
    for _ in range(50):
        x, y = rng.uniform(440, 640), rng.uniform(404, 424)
        h = rng.uniform(4, 11)
        out.append(el("path", d=f"M{f(x - 1.4)},{f(y)} Q{f(x)},{f(y - h * 0.6)} {f(x + rng.uniform(-3, 3))},{f(y - h)} "
                                f"Q{f(x + 0.3)},{f(y - h * 0.5)} {f(x + 1.4)},{f(y)} Z", fill=INK))
    return "".join(out)


def svg():
    defs, sky_body = sky()
    body = (el("rect", x=0, y=0, width=W, height=H, fill="#fff") + sky_body + hills_and_trees() + ground_lines() +
            side_trees() + tee_and_flight() + golfer(510, 372, 1.0) + foreground())
    return document(W, H, defs, body, "Tevora picture 9050: a golfer's finish over the fairway, in two colours")
