"""Small helpers shared by the scene generators: a fixed-seed random source, SVG text builders,
and the shapes that recur in the golf scenes (trees, hills, grass, flags)."""

import math


class Rng:
    """xorshift64*: the same numbers on every machine, so the scenes come out the same each time."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= x >> 12
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 27
        self.state = x
        return ((x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF) >> 40

    def uniform(self, lo, hi):
        """A number between lo and hi, in steps fine enough for drawing."""
        return lo + (hi - lo) * (self.next() / float(1 << 24))

    def pick(self, items):
        return items[self.next() % len(items)]


def f(v):
    """A coordinate as short text: two decimals at most, no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pts):
    """A point list for polygon/polyline attributes."""
    return " ".join(f"{f(x)},{f(y)}" for x, y in pts)


def poly_path(pts, close=True):
    """A path through the points with straight segments."""
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def smooth_path(pts, close=True):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    if n < 3:
        return poly_path(pts, close)
    d = f"M{f(pts[0][0])},{f(pts[0][1])}"
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + (" Z" if close else "")


def el(tag, body=None, **attrs):
    """One SVG element; attribute names use _ for - (stroke_width) and a trailing _ for keywords."""
    parts = [tag]
    for k, v in attrs.items():
        name = k.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{f(v) if isinstance(v, float) else v}"')
    head = "<" + " ".join(parts)
    return head + "/>" if body is None else head + ">" + body + f"</{tag}>"


def document(width, height, defs, body, title):
    """The whole SVG file text."""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<title>{title}</title>\n'
            f'<defs>\n{lines(defs)}\n</defs>\n{lines(body)}\n</svg>\n')


def lines(text):
    """One element per line, so that the SVG files read and compare well."""
    return text.replace("/>", "/>\n").replace("\n\n", "\n").rstrip("\n")


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    body = "".join(el("stop", offset=s[0], stop_color=s[1],
                      **({"stop_opacity": s[2]} if len(s) > 2 else {})) for s in stops)
    extra = {"gradientUnits": units} if units else {}
    return el("linearGradient", body, id=id_, x1=x1, y1=y1, x2=x2, y2=y2, **extra)


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None):
    """A radial gradient; stops as for linear."""
    body = "".join(el("stop", offset=s[0], stop_color=s[1],
                      **({"stop_opacity": s[2]} if len(s) > 2 else {})) for s in stops)
    extra = {"gradientUnits": units} if units else {}
    if fx is not None:
        extra.update(fx=fx, fy=fy)
    return el("radialGradient", body, id=id_, cx=cx, cy=cy, r=r, **extra)


def blur(id_, amount):
    """A Gaussian blur filter with room around the shape for the blur to spread."""
    return el("filter", el("feGaussianBlur", stdDeviation=amount),
              id=id_, x="-50%", y="-50%", width="200%", height="200%")


def ridge(rng, x0, x1, base, amp, step, rough=0.5):
    """A ridge line from x0 to x1 around height base: sums of a few sine waves with random phases."""
    waves = [(rng.uniform(0.004, 0.012), rng.uniform(0, 6.3), 1.0),
             (rng.uniform(0.015, 0.03), rng.uniform(0, 6.3), 0.45),
             (rng.uniform(0.05, 0.09), rng.uniform(0, 6.3), 0.18 * rough)]
    pts = []
    x = x0
    while x <= x1 + step:
        y = base - amp * sum(a * math.sin(fr * x + ph) for fr, ph, a in waves) / 1.63
        pts.append((x, y))
        x += step
    return pts


def deciduous(rng, x, y, size, light, mid, dark, trunk="#4a3a2a", sun=-1):
    """A round-crowned tree standing at (x, y): a trunk, then a crown of many leaf clusters, dark
    below, lit on the side of the sun (sun -1: light from the left, 1: from the right)."""
    cy = y - size * 0.64
    out = [el("path", d=poly_path([(x - size * 0.055, y), (x - size * 0.025, y - size * 0.5),
                                   (x + size * 0.025, y - size * 0.5), (x + size * 0.055, y)]),
              fill=trunk)]
    count = 5 if size < 14 else 14
    blobs = []
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = math.sqrt(rng.uniform(0, 1))
        blobs.append((x + math.cos(a) * d * size * 0.3, cy + math.sin(a) * d * size * 0.25,
                      size * rng.uniform(0.15, 0.24) * (1.25 if count == 5 else 1)))
    blobs.sort(key=lambda b: b[1])
    for bx, by, r in blobs:
        out.append(el("circle", cx=bx, cy=by, r=r, fill=dark))
    for bx, by, r in blobs:
        out.append(el("circle", cx=bx + sun * r * 0.15, cy=by - r * 0.18, r=r * 0.78, fill=mid))
    if count == 5:
        return "".join(out)
    for bx, by, r in blobs:
        if (bx - x) * sun > -size * 0.12 or by < cy - size * 0.08:
            for k in range(3):
                out.append(el("circle", cx=bx + sun * r * rng.uniform(0.2, 0.55),
                              cy=by - r * rng.uniform(0.2, 0.55), r=r * rng.uniform(0.14, 0.26),
                              fill=light, opacity=0.5))
    return "".join(out)


def conifer(x, y, height, width, shade, light, sun=-1):
    """A pointed evergreen standing at (x, y), with a lit side towards the sun."""
    tiers = 4
    out = []
    for i in range(tiers):
        top = y - height * (1 - i * 0.2)
        bottom = y - height * (0.42 - i * 0.12)
        w = width * (0.5 + 0.5 * (i + 1) / tiers) / 2
        out.append(el("path", d=poly_path([(x, top), (x + w, bottom), (x - w, bottom)]), fill=shade))
        lit = (x + sun * w, bottom) if sun < 0 else (x + w, bottom)
        out.append(el("path", d=poly_path([(x, top), lit, (x + sun * w * 0.15, bottom)]), fill=light,
                      opacity=0.8))
    return "".join(out)


def flag(x, y, height, colour, wave=1.0, pole="#f4f1e6", width=1.6):
    """A flagstick standing in the hole at (x, y) with a small waving flag at its top."""
    top = y - height
    fl = height * 0.34
    fh = height * 0.2
    d = (f"M{f(x)},{f(top)} C{f(x + fl * 0.35)},{f(top - fh * 0.25 * wave)} "
         f"{f(x + fl * 0.7)},{f(top + fh * 0.25 * wave)} {f(x + fl)},{f(top + fh * 0.05)} "
         f"L{f(x + fl * 0.98)},{f(top + fh * 1.0)} C{f(x + fl * 0.7)},{f(top + fh * 1.2 * wave)} "
         f"{f(x + fl * 0.35)},{f(top + fh * 0.75)} {f(x)},{f(top + fh)} Z")
    return (el("line", x1=x, y1=y, x2=x, y2=top, stroke=pole, stroke_width=width,
               stroke_linecap="round") + el("path", d=d, fill=colour))
