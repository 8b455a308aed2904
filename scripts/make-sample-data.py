#!/usr/bin/env python3
"""Makes a folder of sample data for the score keeper: GOLFER.DAT, COURSE.DAT and ROUNDS.DA2.

Usage: make-sample-data.py TARGET [--sounds] [--force]

  TARGET    the folder to fill (made when it does not exist)
  --sounds  also copy the start and end sounds (golf.wav, golf2.wav) into it
  --force   replace the data files already there (GOLFER.DAT, COURSE.DAT, ROUNDS.DA2 and an old
            ROUNDS.DAT, in any letter case); without it, existing data is never touched

The files hold fixed-size records of text fields, exactly as the score keeper writes them:
golfers 35 bytes, courses 88 bytes, rounds 191 bytes; every field is text followed by zero bytes.
The golfers, courses and rounds are invented. A small integer generator with a fixed seed makes
the same bytes on every run and every machine, so the data can be made again at any time.
"""

import os
import shutil
import sys

GOLFER_SIZE = 35
COURSE_SIZE = 88
ROUND_SIZE = 191

# Fields as (offset, size), in record order.
GOLFER_NAME = (0, 35)
COURSE_NAME, COURSE_RATING, COURSE_SLOPE, COURSE_LENGTH = (0, 40), (40, 3), (43, 4), (47, 5)
COURSE_PARS = [(52 + 2 * i, 2) for i in range(18)]
ROUND_NAME, ROUND_COURSE, ROUND_DATE = (0, 35), (35, 30), (65, 10)
ROUND_SCORES = [(75 + 3 * i, 3) for i in range(18)]
ROUND_PUTTS = [(133 + 3 * i, 3) for i in range(18)]

# name, rating, slope, length, pars of holes 1 to 18
COURSES = [
    ("Heron Lake", 71, 128, 6540, "453445354 435344354"),
    ("Windy Pines", 70, 124, 6310, "445354434 434443445"),
    ("Cedar Hollow", 69, 119, 6025, "434543444 445344344"),
    ("Millbrook Links", 72, 133, 6820, "544354344 454434354"),
    ("Quarry Hill", 67, 112, 5780, "443454344 434453444"),
]

# name, first and last level (strokes over par on a standard course), rounds, home courses (indexes)
GOLFERS = [
    ("Ada Brightwater", 9, 8, 22, (0, 3, 1)),
    ("Tom Hollowell", 16, 17, 20, (1, 0, 4)),
    ("Nina Pemberly", 27, 13, 40, (2, 0, 1, 4)),
    ("Oscar Fenwright", 24, 23, 12, (4, 2)),
]

SEASONS = (21, 22, 23, 24)           # two-digit years; each season runs from April to October
SEASON_DAYS = [30, 31, 30, 31, 31, 30, 31]  # April to October
NINE_HOLE_CHANCE = 16                # one round in 16 is a nine-hole round (back nine left empty)

# Strokes over par on one hole: weights for -2 to +4 at the levels 0, 9, 18, 27 and 36.
OVER_TABLE = [
    (0, [2, 170, 640, 160, 25, 3, 0]),
    (9, [1, 70, 460, 340, 105, 20, 4]),
    (18, [0, 30, 260, 420, 210, 60, 20]),
    (27, [0, 12, 140, 360, 300, 130, 58]),
    (36, [0, 5, 70, 260, 340, 200, 125]),
]
# Putts on one hole: weights for 0 to 4 at the levels 0 and 36.
PUTT_TABLE = [(0, [15, 330, 600, 53, 2]), (36, [5, 150, 560, 250, 35])]


class Rng:
    """xorshift64*: a tiny generator that gives the same numbers on every Python and machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= x >> 12
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 27
        self.state = x
        return ((x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF) >> 32

    def below(self, n):
        """A whole number from 0 to n - 1."""
        return self.next() % n

    def weighted(self, weights):
        """An index into weights, chosen with the given whole-number weights."""
        pick = self.below(sum(weights))
        for i, w in enumerate(weights):
            if pick < w:
                return i
            pick -= w
        return len(weights) - 1


def interpolate(table, level):
    """Weights for a level between the table's anchor levels (whole numbers only)."""
    level = max(table[0][0], min(table[-1][0], level))
    for (lo, wlo), (hi, whi) in zip(table, table[1:]):
        if lo <= level <= hi:
            return [(a * (hi - level) + b * (level - lo)) for a, b in zip(wlo, whi)]
    return list(table[-1][1])


def put_text(record, field, text):
    """Copies text into a field of a zero-filled record; the text must leave room for its zero byte."""
    offset, size = field
    data = text.encode("ascii")
    if len(data) >= size:
        raise ValueError(f"text {text!r} does not fit a field of {size} bytes")
    record[offset:offset + len(data)] = data


def course_record(course):
    """One 88-byte course record."""
    name, rating, slope, length, pars = course
    record = bytearray(COURSE_SIZE)
    put_text(record, COURSE_NAME, name)
    put_text(record, COURSE_RATING, str(rating))
    put_text(record, COURSE_SLOPE, str(slope))
    put_text(record, COURSE_LENGTH, str(length))
    for field, par in zip(COURSE_PARS, pars.replace(" ", "")):
        put_text(record, field, par)
    return record


def golfer_record(golfer):
    """One 35-byte golfer record."""
    record = bytearray(GOLFER_SIZE)
    put_text(record, GOLFER_NAME, golfer[0])
    return record


def season_dates(rng, count):
    """count different dates YY/MM/DD spread over the seasons, in order."""
    days_per_season = sum(SEASON_DAYS)
    picks = set()
    while len(picks) < count:
        picks.add(rng.below(len(SEASONS) * days_per_season))
    dates = []
    for pick in sorted(picks):
        year, day = SEASONS[pick // days_per_season], pick % days_per_season
        month = 4
        for length in SEASON_DAYS:
            if day < length:
                break
            day -= length
            month += 1
        dates.append(f"{year:02d}/{month:02d}/{day + 1:02d}")
    return dates


def course_level(level, course):
    """A golfer's level on a course: harder courses (slope, rating over par) cost strokes."""
    _, rating, slope, _, pars = course
    par = sum(int(p) for p in pars.replace(" ", ""))
    return (level * slope + 56) // 113 + (rating - par)


def play_hole(rng, level, par):
    """Score and putts of one hole, as one-character texts."""
    over = rng.weighted(interpolate(OVER_TABLE, level)) - 2
    score = max(2, min(9, par + over))
    putts = rng.weighted(interpolate(PUTT_TABLE, level))
    putts = min(putts, score - 1, 4)
    return str(score), str(putts)


def round_record(rng, golfer, course, date, level):
    """One 191-byte round record; one round in NINE_HOLE_CHANCE leaves the back nine empty."""
    record = bytearray(ROUND_SIZE)
    put_text(record, ROUND_NAME, golfer)
    put_text(record, ROUND_COURSE, course[0])
    put_text(record, ROUND_DATE, date)
    holes = 9 if rng.below(NINE_HOLE_CHANCE) == 0 else 18
    pars = course[4].replace(" ", "")
    for hole in range(holes):
        score, putts = play_hole(rng, level, int(pars[hole]))
        put_text(record, ROUND_SCORES[hole], score)
        put_text(record, ROUND_PUTTS[hole], putts)
    return record


def make_rounds(rng):
    """Every golfer's rounds, as (date, golfer index, record), in the order they were played."""
    rounds = []
    for gi, (name, first, last, count, homes) in enumerate(GOLFERS):
        for n, date in enumerate(season_dates(rng, count)):
            level = first + ((last - first) * n + (count - 1) // 2) // max(1, count - 1)
            level += rng.weighted([1, 3, 5, 3, 1]) - 2      # the day's form
            course = COURSES[homes[rng.weighted([6, 3, 2, 1][:len(homes)])]]
            rounds.append((date, gi, round_record(rng, name, course, date, course_level(level, course))))
    rounds.sort(key=lambda r: (r[0], r[1]))
    return rounds


def write_file(path, data):
    """Writes data under a scratch name, then renames it, so that no half-written file is left."""
    scratch = path + ".new"
    with open(scratch, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(scratch, path)


def existing_data(target):
    """The data files already in target, whatever the letter case of their names."""
    wanted = {"golfer.dat", "course.dat", "rounds.da2", "rounds.dat"}
    return sorted(n for n in os.listdir(target) if n.lower() in wanted)


def copy_sounds(target):
    """Copies golf.wav and golf2.wav from the sounds folder of the source tree into target."""
    sounds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "golf", "resources", "sounds")
    for name in ("golf.wav", "golf2.wav"):
        shutil.copyfile(os.path.join(sounds, name), os.path.join(target, name))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    flags = {a for a in argv[1:] if a.startswith("--")}
    if len(args) != 1 or flags - {"--sounds", "--force"}:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    target = args[0]
    os.makedirs(target, exist_ok=True)
    found = existing_data(target)
    if found and "--force" not in flags:
        print(f"make-sample-data: {target} already holds {', '.join(found)}; nothing changed "
              "(use --force to replace them)", file=sys.stderr)
        return 1
    for name in found:                  # --force: the old files go, whatever their letter case
        os.remove(os.path.join(target, name))
    rng = Rng(4242)
    write_file(os.path.join(target, "GOLFER.DAT"), b"".join(golfer_record(g) for g in GOLFERS))
    write_file(os.path.join(target, "COURSE.DAT"), b"".join(course_record(c) for c in COURSES))
    write_file(os.path.join(target, "ROUNDS.DA2"), b"".join(r[2] for r in make_rounds(rng)))
    if "--sounds" in flags:
        copy_sounds(target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
