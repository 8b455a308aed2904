#!/usr/bin/env bash
# Makes an installation disk of Tevora in a folder: the installer `vantrel` with its script
# install.inf, and DISK1/ with the score keeper, the command processor, the data command tevora
# and its manual, the help library, the
# sounds, the sample data and the background pictures (the black-and-white one packed as .BM$ by
# vantrel-pack; the colour ones are larger than the packed form allows and are copied as they are).
# Usage: scripts/make-disk.sh BUILD DISK   (BUILD holds bin/golf, bin/cmd, bin/tevora, bin/vantrel,
# bin/vantrel-pack)
# Files of the disk are replaced; nothing else in DISK is touched.
set -euo pipefail

build=${1:?usage: make-disk.sh BUILD DISK}
disk=${2:?usage: make-disk.sh BUILD DISK}
src=$(cd "$(dirname "$0")/.." && pwd)
bin=$build/bin
for f in golf cmd tevora vantrel vantrel-pack GOLF.HLP; do
  [ -e "$bin/$f" ] || { echo "make-disk: $bin/$f is missing; build first" >&2; exit 1; }
done

mkdir -p "$disk/DISK1"
files=$disk/DISK1
install -m 0755 "$bin/vantrel" "$disk/vantrel"
install -m 0755 "$bin/golf" "$bin/cmd" "$bin/tevora" "$files/"
install -m 0644 "$src/packaging/man/tevora.1" "$files/tevora.1"
install -m 0644 "$bin/GOLF.HLP" "$src/golf/resources/sounds/golf.wav" "$src/golf/resources/sounds/golf2.wav" "$files/"
install -m 0644 "$src/golf/resources/icons/99-48.png" "$files/TEVORA.PNG"

# The sample golfers, courses and rounds, made fresh.
sample=$(mktemp -d)
trap 'rm -rf "$sample"' EXIT
python3 "$src/scripts/make-sample-data.py" "$sample/data" >/dev/null
install -m 0644 "$sample/data/GOLFER.DAT" "$sample/data/COURSE.DAT" "$sample/data/ROUNDS.DA2" "$files/"

pictures=$src/golf/resources/pictures
"$bin/vantrel-pack" "$pictures/9050.bmp" "$files/9050.BM\$"
install -m 0644 "$pictures/9051.bmp" "$pictures/9052.bmp" "$pictures/9053.bmp" "$files/"

# Sizes in KB of the three parts, for the main dialog's disk-space line.
kb() { du -k -c "$@" | tail -1 | cut -f1; }
base_kb=$(kb "$files/golf" "$files/cmd" "$files/tevora" "$files/tevora.1" "$files/GOLF.HLP" "$files"/golf*.wav "$files/TEVORA.PNG")
sample_kb=$(kb "$files/GOLFER.DAT" "$files/COURSE.DAT" "$files/ROUNDS.DA2")
pictures_kb=$(( $(kb "$files"/905[123].bmp) + $(wc -c < "$pictures/9050.bmp") / 1024 + 1 ))

cat > "$disk/install.inf" <<INF
; Installation script of Tevora, the personal golf score keeper.
[data]
defdir = "C:\\TEVORA"

[dialog]
caption = "Tevora Setup"
line1 = "Tevora, the personal golf score keeper"
diskkfmt = "Disk space required: %d KB"

[buttons]
; on/off, size in KB, text: the first line is the program itself (no check box)
1, $base_kb, "Tevora"
1, $sample_kb, "Sample golfers, courses and rounds"
1, $pictures_kb, "Background pictures"

[disks]
1 = ".\\DISK1", "Tevora Disk 1"

[app.tree]
#app0, 0:
#smp1, 0:
#pic2, 0:PICTURES

[app0]
1:golf, "Tevora"
1:cmd, "Command processor"
1:tevora, "Data command"
1:tevora.1, "Data command manual"
1:GOLF.HLP, "Help"
1:golf.wav, "Start sound"
1:golf2.wav, "End sound"
1:TEVORA.PNG, "Icon"

[smp1]
1:GOLFER.DAT, "Golfers"
1:COURSE.DAT, "Courses"
1:ROUNDS.DA2, "Rounds"

[pic2]
1:9050.BM\$, "Course picture"
1:9051.bmp, "Course picture 1"
1:9052.bmp, "Course picture 2"
1:9053.bmp, "Course picture 3"

[Extensions]
0, DA2, 0:golf

[progman.groups]
Tevora

[Tevora]
0, "Tevora", 0:golf, 0:TEVORA.PNG

[inifiles]
0, TEVORA.INI, Tevora
1, Version, "8.3"
1, Path, 'C:\\TEVORA'
INF
echo "Installation disk of Tevora in $disk: run ./vantrel there."
