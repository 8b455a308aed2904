"""Picture 9051: a fairway in morning light, seen from an elevated tee.

The ground is laid out in metres (x across, z away from the viewer) and projected with a simple
perspective, so that the mowing stripes, the bunkers and the long morning shadows shrink
correctly towards the green. The sun stands low on the left; the lower-left corner is an even,
light stretch of fairway so that the selection line reads well over it."""

import math
from svgkit import Rng, blur, conifer, deciduous, document, el, f, flag, linear, poly_path, radial, ridge, smooth_path

W, H = 630, 470
HORIZON = 150.0      # the vanishing line (hidden behind the hills)
DEPTH_SCALE = 13200.0  # screen rows below the vanishing line times metres of distance
EYE = 25.0           # eye height in metres: a tee high above the fairway
GREEN_Z = 150.0


def screen(x, z):
    """The screen point of the ground point x metres across and z metres away."""
    k = DEPTH_SCALE / z
    return 315 + x * k / EYE, HORIZON + k


def scale(z):
    """Pixels per metre at distance z."""
    return DEPTH_SCALE / z / EYE


def centre(z):
    """The fairway's centre line: a gentle dogleg to the right, then back towards the green."""
    s1 = min(1.0, max(0.0, (z - 45) / 55))
    s2 = min(1.0, max(0.0, (z - 100) / 50))
    return -14 + 25 * (3 * s1 * s1 - 2 * s1 ** 3) - 7 * (3 * s2 * s2 - 2 * s2 ** 3)


def half_width(z):
    return 17.0 - 5.0 * max(0.0, (z - 110) / 40)


def ground_shape(pts):
    return poly_path([screen(x, z) for x, z in pts])


def ellipse_on_ground(cx, cz, rx, rz, n=28, wobble=None):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        w = 1.0 + (wobble[i % len(wobble)] if wobble else 0.0)
        pts.append(screen(cx + rx * w * math.cos(a), cz + rz * w * math.sin(a)))
    return smooth_path(pts)


def sky():
    defs = (linear("sky", [(0, "#6d9bd1"), (0.45, "#a9c6e2"), (0.8, "#f3d9b9"), (1, "#fde7c6")]) +
            radial("sunglow", [(0, "#fffbe8", 1), (0.12, "#fff1c4", 0.9), (0.4, "#ffd79a", 0.35),
                               (1, "#ffd79a", 0)]) +
            blur("soft", 3) + blur("mist", 6) + blur("haze", 1.2))
    body = [el("rect", x=0, y=0, width=W, height=240, fill="url(#sky)"),
            el("circle", cx=100, cy=128, r=190, fill="url(#sunglow)"),
            el("circle", cx=100, cy=128, r=15, fill="#fffdf2")]
    rng = Rng(51)
    for cx, cy, rx in ((300, 92, 95), (470, 70, 120), (560, 118, 70), (190, 60, 80), (420, 130, 60)):
        for i in range(3):
            body.append(el("ellipse", cx=cx + rng.uniform(-25, 25), cy=cy + i * 4, rx=rx * (1 - i * 0.25),
                           ry=5 + i, fill="#fff5e6" if i < 2 else "#f5c9a8", opacity=0.55,
                           filter="url(#soft)"))
    for bx, by, s in ((210, 105, 5), (224, 99, 4), (236, 110, 3.5)):
        body.append(el("path", d=f"M{f(bx - s)},{f(by - s * 0.4)} Q{f(bx - s * 0.4)},{f(by - s * 0.7)} "
                                 f"{f(bx)},{f(by)} Q{f(bx + s * 0.4)},{f(by - s * 0.7)} {f(bx + s)},"
                                 f"{f(by - s * 0.4)}", fill="none", stroke="#4e5a6b", stroke_width=1.1))
    return defs, "".join(body)


def hills():
    rng = Rng(9051)
    defs = (linear("far", [(0, "#8399bd"), (1, "#b9c3cf")]) + linear("mid", [(0, "#7d9a92"), (1, "#a7b7a6")]))
    far = ridge(rng, -10, W + 10, 150, 24, 10)
    mid = ridge(rng, -10, W + 10, 172, 14, 8)
    body = [el("path", d=poly_path(far + [(W + 10, 260), (-10, 260)]), fill="url(#far)"),
            el("path", d=poly_path(mid + [(W + 10, 260), (-10, 260)]), fill="url(#mid)"),
            el("rect", x=-20, y=160, width=W + 40, height=30, fill="#f6e8d6", opacity=0.45,
               filter="url(#mist)")]
    return defs, "".join(body)


def ground():
    defs = (linear("rough", [(0, "#93ad63"), (0.25, "#6f9a43"), (1, "#4f7f2e")], y1=200, y2=H,
                   units="userSpaceOnUse") +
            linear("warm", [(0, "#ffe2a6", 0.28), (0.55, "#ffe2a6", 0.0)], x2=1, y2=0) +
            linear("fwhaze", [(0, "#e9f0d4", 0.55), (1, "#e9f0d4", 0)], y1=200, y2=330,
                   units="userSpaceOnUse"))
    body = [el("rect", x=0, y=198, width=W, height=H - 198, fill="url(#rough)")]
    return defs, "".join(body)


def fairway():
    """The mown stripes from the foot of the picture to the green, then the green and bunkers."""
    out = []
    zs = [39.0]
    while zs[-1] < GREEN_Z - 6:
        zs.append(zs[-1] + 7.5)
    outline = ([(centre(z) - half_width(z), z) for z in frange(30, GREEN_Z - 4, 2)] +
               [(centre(z) + half_width(z), z) for z in frange(GREEN_Z - 4, 30, -2)])
    cut = ([(centre(z) - half_width(z) - 2.5, z) for z in frange(30, GREEN_Z, 2)] +
           [(centre(z) + half_width(z) + 2.5, z) for z in frange(GREEN_Z, 30, -2)])
    out.append(el("path", d=ground_shape(cut), fill="#74a845"))
    out.append(el("path", d=ground_shape(outline), fill="#86bb50"))
    for i, (z0, z1) in enumerate(zip(zs, zs[1:])):
        if i % 2:
            continue
        side = [(centre(z) - half_width(z), z) for z in frange(z0, z1, 1.5)]
        side += [(centre(z) + half_width(z), z) for z in frange(z1, z0, -1.5)]
        out.append(el("path", d=ground_shape(side), fill="#95c95c"))
    out.append(el("path", d=ground_shape(outline), fill="url(#warm)"))
    gx = centre(GREEN_Z)
    out.append(el("path", d=ellipse_on_ground(gx, GREEN_Z, 17, 13), fill="#7fb24a"))
    out.append(el("path", d=ellipse_on_ground(gx + 0.5, GREEN_Z, 15, 11.5), fill="#a8d872"))
    out.append(el("path", d=ellipse_on_ground(gx - 18, GREEN_Z - 3, 6, 4.5, wobble=[0.05, -0.08, 0.1, 0]),
                  fill="#d9c79b"))
    out.append(el("path", d=ellipse_on_ground(gx - 17.6, GREEN_Z - 3.3, 5.4, 3.8, wobble=[0.05, -0.08, 0.1, 0]),
                  fill="#f1e4c0"))
    out.append(el("path", d=ellipse_on_ground(centre(92) + 19, 92, 6.5, 4, wobble=[0.08, 0, -0.1, 0.04, 0.06]),
                  fill="#cdb98c"))
    out.append(el("path", d=ellipse_on_ground(centre(92) + 19.4, 91.6, 5.9, 3.5, wobble=[0.08, 0, -0.1, 0.04, 0.06]),
                  fill="#f3e7c6"))
    out.append(el("rect", x=0, y=195, width=W, height=140, fill="url(#fwhaze)"))
    fx, fy = screen(gx + 3, GREEN_Z + 1)
    out.append(el("line", x1=fx, y1=fy, x2=fx + 9, y2=fy + 2, stroke="#4d7a33", stroke_width=1.2,
                  opacity=0.7))
    out.append(flag(fx, fy, 16, "#d8322a", pole="#fbf7ea", width=1.1))
    return "".join(out)


def frange(a, b, step):
    out, v = [], a
    while (step > 0 and v < b) or (step < 0 and v > b):
        out.append(v)
        v += step
    out.append(b)
    return out


def woods(rng):
    """The woods behind the green: layers of rounded tree tops, hazier the farther they stand."""
    out = []
    for z, height, fog in ((330, 11, 0.75), (280, 12, 0.6), (235, 13, 0.45), (195, 14, 0.3)):
        base = screen(0, z)[1] + 3
        px = height * scale(z)
        x, top = -20.0, []
        while x < W + 20:
            w = rng.uniform(0.35, 0.7) * px
            top.append((x, base - px * rng.uniform(0.75, 1.1), w))
            x += w
        d = f"M-20,{f(base)} L-20,{f(top[0][1])}"
        for tx, ty, w in top:
            d += f" A{f(w * 0.55)},{f(w * 0.5)} 0 0 1 {f(tx + w)},{f(ty)}"
        d += f" L{W + 40},{f(base)} Z"
        out.append(el("path", d=d, fill=f"url(#wood{z})"))
        out.append(linear(f"wood{z}", [(0, mixc("#7fa655", "#bfcab2", fog)), (0.35, mixc("#3f6d32", "#9fb0a2", fog)),
                                         (1, mixc("#2a4c25", "#8a9d92", fog))]))
    return "".join(out[0::2]), "".join(out[1::2])


def trees():
    """Trees in front of the woods and along both sides of the fairway, with their long morning
    shadows. Returns (gradient definitions, woods, shadows, trees)."""
    rng = Rng(1951)
    woods_body, woods_defs = woods(rng)
    spots = []
    for side in (-1, 1):
        z = 62.0 if side < 0 else 52.0
        while z < 185:
            edge = centre(z) + side * (half_width(z) + rng.uniform(7, 14))
            for k in range(1 + (rng.next() % 3)):
                spots.append((edge + side * k * rng.uniform(7, 12), z + rng.uniform(-3, 3), rng.uniform(10, 16)))
            z += rng.uniform(8, 14) * (z / 60)
    for x in frange(-120, 120, 11):
        spots.append((x + rng.uniform(-4, 4), rng.uniform(176, 186), rng.uniform(10, 15)))
    spots.sort(key=lambda s: -s[1])
    shadows, crowns = [], []
    for x, z, height in spots:
        bx, by = screen(x, z)
        if bx < -80 or bx > W + 80:
            continue
        shadows.append(tree_shadow(x, z, height))
        crowns.append(tree(rng, bx, by, height * scale(z), max(0.0, (z - 60) / 260)))
    return woods_defs, woods_body, "".join(shadows), "".join(crowns)


def tree_shadow(x, z, height):
    """The long shadow of a tree on the ground, cast away from the low sun on the left:
    a thin trunk shadow and a rounded crown shadow at its end."""
    dx, dz = 0.92, -0.39                       # direction along the ground, away from the sun
    length = height * 1.7
    trunk = [(x - 0.6, z + 0.5), (x + 0.6, z - 0.5), (x + dx * length * 0.5 + 0.5, z + dz * length * 0.5 - 0.9),
             (x + dx * length * 0.5 - 0.5, z + dz * length * 0.5 + 0.9)]
    cx, cz = x + dx * length * 0.72, z + dz * length * 0.72
    crown = []
    for i in range(20):
        a = 2 * math.pi * i / 20
        u, v = math.cos(a) * length * 0.34, math.sin(a) * height * 0.27
        crown.append((cx + u * dx - v * dz, cz + u * dz + v * dx))
    return el("g", el("path", d=ground_shape(trunk)) + el("path", d=smooth_path([screen(px, pz) for px, pz in crown])),
              fill="#244a1c", opacity=0.3, filter="url(#haze)")


def rough_texture():
    """Blades of rough grass in the foreground, kept off the fairway."""
    rng = Rng(5151)
    out = []
    for _ in range(900):
        X, Y = rng.uniform(-5, W + 5), rng.uniform(250, H + 4)
        z = DEPTH_SCALE / (Y - HORIZON)
        x = (X - 315) * z * EYE / DEPTH_SCALE
        if abs(x - centre(z)) < half_width(z) + 3.5:
            continue
        h = scale(z) * rng.uniform(0.12, 0.3)
        lean = rng.uniform(-0.5, 0.5) * h
        out.append(el("path", d=f"M{f(X)},{f(Y)} l{f(lean)},{f(-h)}", stroke=rng.pick(["#3d6a25", "#6f9e42", "#4a7a2c"]),
                      stroke_width=f(max(0.6, h * 0.12)), opacity=0.6, stroke_linecap="round"))
    return "".join(out)


def tree(rng, bx, by, size, fog):
    """One tree, a broadleaf or now and then a conifer, hazed by distance (fog 0 to 1)."""
    if rng.next() % 7 == 0:
        return conifer(bx, by, size * 1.15, size * 0.42, mixc("#2f5a34", "#8da3a4", fog),
                       mixc("#5f8b45", "#b1c0b2", fog))
    return deciduous(rng, bx, by, size, mixc("#b5cf68", "#c3cdb4", fog), mixc("#5b8a36", "#98ad9c", fog),
                     mixc("#2c5426", "#7e958c", fog), trunk=mixc("#4a3a2a", "#8a9290", fog))


def mixc(a, b, t):
    """Colour a mixed towards colour b by t (0 to 1): the haze of distance."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def foreground():
    """A ball on a tee with its long shadow, and tufts of rough in the lower-right corner."""
    rng = Rng(515)
    out = [el("ellipse", cx=566, cy=452, rx=22, ry=3.2, fill="#2c4f1d", opacity=0.35,
              transform="rotate(8 566 452)"),
           el("path", d=poly_path([(551, 452), (555, 452), (554.2, 440), (551.8, 440)]), fill="#e9e2cf"),
           el("circle", cx=553, cy=433, r=7.5, fill="url(#ball)")]
    for _ in range(70):
        x = rng.uniform(470, 640)
        y = rng.uniform(430, 474)
        if x < 545 and y < 440:
            continue
        h = rng.uniform(5, 14)
        lean = rng.uniform(-4, 4)
        out.append(el("path", d=f"M{f(x - 1.2)},{f(y)} Q{f(x + lean * 0.4)},{f(y - h * 0.6)} {f(x + lean)},"
                                f"{f(y - h)} Q{f(x + lean * 0.3)},{f(y - h * 0.5)} {f(x + 1.2)},{f(y)} Z",
                      fill=rng.pick(["#3f6d26", "#4f7f2e", "#6b9a3c", "#2f5a1f"])))
    return "".join(out)


def rays():
    out = []
    for angle, width, op in ((8, 5, 0.10), (20, 7, 0.08), (33, 4, 0.09), (47, 6, 0.06), (-6, 5, 0.07)):
        a1, a2 = math.radians(angle - width / 2), math.radians(angle + width / 2)
        far = 700
        out.append(el("path", d=poly_path([(100, 128), (100 + far * math.cos(a1), 128 + far * math.sin(a1)),
                                           (100 + far * math.cos(a2), 128 + far * math.sin(a2))]),
                      fill="#fff4d6", opacity=op, filter="url(#mist)"))
    return "".join(out)


def svg():
    sky_defs, sky_body = sky()
    hill_defs, hill_body = hills()
    ground_defs, ground_body = ground()
    ball = radial("ball", [(0, "#ffffff"), (0.6, "#f1f1ec"), (1, "#b9bcb4")], cx=0.38, cy=0.35, r=0.65)
    woods_defs, woods_body, shadows, crowns = trees()
    mist = el("rect", x=-20, y=200, width=W + 40, height=22, fill="#f4ead9", opacity=0.45, filter="url(#mist)")
    body = (sky_body + hill_body + ground_body + rough_texture() + fairway() + woods_body + mist + shadows +
            crowns + foreground() + rays())
    return document(W, H, sky_defs + hill_defs + ground_defs + ball + woods_defs, body,
                    "Tevora picture 9051: a fairway in morning light")
