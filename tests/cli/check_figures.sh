#!/usr/bin/env bash
# Figures and shaded pictures from faldoran-cli: the SVG holds its parts as
# vectors and one image, the PDF renders, the PNG's size follows --dpi and
# --width, the default picture keeps its bytes, and a run that cannot write
# its figure writes nothing.
# check_figures.sh CLI
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; msg=$(timeout 60 "$cli" "$@" 2>&1); status=$?; set -e; }

# SVG of the slip tendency: well-formed, one embedded image (the shading),
# vector paths for grid, contours and symbols, and the texts of the ring,
# the axes, the colour bar and the captions.
printf 'dip_direction,dip\n30,60\n200,15\n95,80\n' > "$dir/planos.csv"
"$cli" --shade slip --figure "$dir/slip.svg" --planes "$dir/planos.csv" > /dev/null
python3 - "$dir/slip.svg" <<'PY' || fail "slip.svg"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
tag = lambda e: e.tag.split('}')[-1]
kinds = {}
texts = []
for e in root.iter():
    kinds[tag(e)] = kinds.get(tag(e), 0) + 1
    if tag(e) == 'text':
        texts.append(''.join(e.itertext()).strip())
assert kinds.get('image') == 1, kinds
assert kinds.get('path', 0) + kinds.get('polyline', 0) > 30, kinds
assert any(tag(e) == 'linearGradient' for e in root.iter()), 'no colour bar gradient'
for t in ['N', 'σ1', 'σ2', 'σ3', 'Tendencia de deslizamiento', 'Régimen: Normal',
          'Profundidad (metros): 10000.00', 'Planos medidos: 3', '0.0', '2.0']:
    assert t in texts, (t, texts)
PY

# A measured stress without planes: the slip-tendency map of that stress,
# its colour bar up to its largest slip tendency (0.577), its caption the
# stress's magnitudes; --caption short leaves out the parameters, none
# leaves out the caption.
"$cli" --stress Sv=70,SHmax=60,Shmin=40,Pp=25 --shmax-azimuth 30 --shade slip --figure "$dir/measured.svg" > /dev/null
"$cli" --shade slip --caption short --figure "$dir/short.svg" > /dev/null
"$cli" --shade slip --caption none --figure "$dir/none.svg" > /dev/null
python3 - "$dir/measured.svg" "$dir/short.svg" "$dir/none.svg" <<'PY' || fail "measured stress figure"
import sys, xml.etree.ElementTree as ET
def texts(path):
    root = ET.parse(path).getroot()
    return [''.join(e.itertext()).strip() for e in root.iter() if e.tag.split('}')[-1] == 'text']
m = texts(sys.argv[1])
for t in ['Esfuerzo medido (MPa, total):', 'Sv 70.00, SHmax 60.00, Shmin 40.00, Pp 25.00', 'SHmax: 030°',
          'Marco: de esfuerzos (', 'SHmax 030°', '0.5']:
    assert t in m, (t, m)
assert not any(t.startswith('Profundidad') for t in m), m     # the analysis parameters are not its stress
assert '1.0' not in m and '0.6' not in m, m                   # the scale ends at 0.577
s = texts(sys.argv[2])
assert 'Régimen: Normal' in s and not any(t.startswith('Profundidad') for t in s), s
n = texts(sys.argv[3])
assert not any(t.startswith('Régimen') for t in n), n
PY

# --net-statistics: the mean pole with its cone and the pi-circle, said in
# the caption with the mean pole's attitude.
printf 'dip_direction,dip\n120,40\n125,42\n118,38\n122,45\n' > "$dir/cluster.csv"
"$cli" --shade slip --planes "$dir/cluster.csv" --net-statistics --figure "$dir/stats.svg" > /dev/null
python3 - "$dir/stats.svg" <<'PY' || fail "net statistics caption"
import sys, xml.etree.ElementTree as ET
texts = [''.join(e.itertext()).strip() for e in ET.parse(sys.argv[1]).getroot().iter() if e.tag.split('}')[-1] == 'text']
line = [t for t in texts if t.startswith('Polo medio: ')]
assert line and line[0].split(',')[0] in ('Polo medio: 301/49', 'Polo medio: 300/50'), texts  # poles 300/50 and near
PY

# With --lang en the figure's and the Mohr diagram's words are English (the
# symbols and numbers stay); the default picture keeps its Spanish captions
# and its bytes.
"$cli" --lang en --shade slip --figure "$dir/slip-en.svg" --planes "$dir/planos.csv" > /dev/null
"$cli" --lang en --mohr "$dir/mohr-en.svg" > /dev/null
python3 - "$dir/slip-en.svg" "$dir/mohr-en.svg" <<'PY' || fail "English figure texts"
import sys, xml.etree.ElementTree as ET
def texts(name):
    root = ET.parse(name).getroot()
    return [''.join(e.itertext()).strip() for e in root.iter() if e.tag.split('}')[-1] == 'text']
figure, mohr = texts(sys.argv[1]), texts(sys.argv[2])
for t in ['N', 'σ1', 'Slip tendency', 'Regime: Normal', 'Projection: Equal area, lower hemisphere',
          'Shading: Slip tendency', 'Sampling step: 1°', 'Depth (metres): 10000.00', 'Measured planes: 3']:
    assert t in figure, (t, figure)
for t in ['Mohr circles', 'Intact rock envelope', 'Slip line of the planes', 'Regime: Normal',
          'Effective stresses, compression positive']:
    assert t in mohr, (t, mohr)
spanish = [t for t in figure + mohr if any(w in t for w in ('Régimen', 'Tendencia', 'Profundidad', 'Planos', 'Círculos', 'Esfuerzos', 'Reactivadas'))]
assert not spanish, spanish
PY
"$cli" --lang en --picture "$dir/421-en.bmp" > /dev/null
[ "$(sha256sum < "$dir/421-en.bmp" | cut -c1-64)" = d72e726232402933c864be0df791ed9d0bcb63c7a786cd8aa03385554391ce2e ] \
  || fail "the default picture changed with --lang en"

# PDF of dPf: page 1 renders at the figure's size and is not blank.
"$cli" --shade dpf --figure "$dir/dpf.pdf" --width 100 > /dev/null
head -c 5 "$dir/dpf.pdf" | grep -q '%PDF-' || fail "dpf.pdf is not a PDF"
grep -aq 'FontFile2' "$dir/dpf.pdf" || fail "dpf.pdf does not embed its fonts"
pdftoppm -r 72 -gray -f 1 -l 1 "$dir/dpf.pdf" "$dir/page" || fail "pdftoppm cannot render dpf.pdf"
python3 - "$dir"/page*.pgm <<'PY' || fail "dpf page"
import sys
data = open(sys.argv[1], 'rb').read()
parts = data.split(maxsplit=4)
assert parts[0] == b'P5', parts[0]
w, h = int(parts[1]), int(parts[2])
assert abs(w - round(100 / 25.4 * 72)) <= 1, w   # 100 mm at 72 dpi
assert h > w, (w, h)
pixels = parts[4]
dark = sum(1 for b in pixels if b < 128)
assert dark > 0.02 * w * h, dark                 # not blank
PY

# PNG, equal-angle upper hemisphere: its size follows --dpi and --width.
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print(*struct.unpack(">II", d[16:24]))' "$1"; }
for case in "120 100 472" "80 300 945" "40 36 57"; do
  set -- $case
  "$cli" --projection equal-angle --hemisphere upper --figure "$dir/f.png" --width "$1" --dpi "$2" > /dev/null
  read -r w h <<< "$(png_size "$dir/f.png")"
  [ "$w" = "$3" ] || fail "--width $1 --dpi $2: PNG width $w, not $3"
  [ "$h" -gt "$w" ] || fail "--width $1 --dpi $2: PNG height $h"
done

# The default picture keeps its bytes, also when the defaults are asked for.
"$cli" --picture "$dir/421.bmp" --shade margin --projection equal-area --hemisphere lower > /dev/null
[ "$(sha256sum < "$dir/421.bmp" | cut -c1-64)" = d72e726232402933c864be0df791ed9d0bcb63c7a786cd8aa03385554391ce2e ] \
  || fail "the default picture changed"
# Other choices draw another picture of the same size.
"$cli" --picture "$dir/upper.bmp" --hemisphere upper --shade dilation > /dev/null
cmp -s "$dir/421.bmp" "$dir/upper.bmp" && fail "the shaded picture is the default one"
[ "$(stat -c %s "$dir/upper.bmp")" = "$(stat -c %s "$dir/421.bmp")" ] || fail "the shaded picture's size"

# A figure that cannot be written stops the run before anything is written.
printf 'viejo\n' > "$dir/keep.fdr"
run --save-params "$dir/keep.fdr" --figure "$dir/falta/f.svg"
[ $status -eq 1 ] || fail "figure into a missing folder: exit $status: $msg"
printf '%s' "$msg" | grep -q -- "--figure" || fail "figure into a missing folder: $msg"
[ "$(cat "$dir/keep.fdr")" = viejo ] || fail "the parameter file was written"
run --figure "$dir"
[ $status -eq 2 ] || [ $status -eq 1 ] || fail "figure named as a folder: exit $status"
[ "$(ls -a "$dir" | grep -c '\.tmp$')" -eq 0 ] || fail "temporary files left"
# Sets of planes with great circles and pole-density contours: the legend
# and the density's method and levels in the SVG, the circles and contours
# as vector lines (more paths than the poles alone).
printf 'dip_direction,dip,site\n30,60,B\n35,62,B\n28,58,B\n33,61,B\n200,15,A\n95,80,B\n210,20,A\n' > "$dir/sites.csv"
"$cli" --shade slip --figure "$dir/poles.svg" --planes "$dir/sites.csv" --group-by site > /dev/null
"$cli" --shade slip --figure "$dir/sets.svg" --planes "$dir/sites.csv" --group-by site --draw both \
  --density kamb --density-levels 2,4 --density-fill > /dev/null
python3 - "$dir/poles.svg" "$dir/sets.svg" <<'PY' || fail "sets.svg"
import sys, xml.etree.ElementTree as ET
def read(name):
    root = ET.parse(name).getroot()
    tag = lambda e: e.tag.split('}')[-1]
    texts = [''.join(e.itertext()).strip() for e in root.iter() if tag(e) == 'text']
    lines = sum(1 for e in root.iter() if tag(e) in ('path', 'polyline', 'polygon'))
    images = sum(1 for e in root.iter() if tag(e) == 'image')
    return texts, lines, images
texts, poles_lines, poles_images = read(sys.argv[1])
assert any(t.startswith('B: 5 planos') for t in texts), texts
assert any(t.startswith('A: 2 planos') for t in texts), texts
texts, lines, images = read(sys.argv[2])
# (the SVG writes a Greek letter as a text of its own)
assert 'B: Densidad de polos: Kamb, niveles 2; 4' in texts, texts
assert lines > poles_lines + 7, (lines, poles_lines)
assert images == poles_images + 2, (images, poles_images)  # the two sets' bands
PY
# The density's convention is said in the caption: mplstereonet's when chosen.
"$cli" --shade slip --figure "$dir/ours.svg" --planes "$dir/sites.csv" --density kamb > /dev/null
"$cli" --shade slip --figure "$dir/theirs.svg" --planes "$dir/sites.csv" --density kamb \
  --density-convention mplstereonet > /dev/null
python3 - "$dir/ours.svg" "$dir/theirs.svg" <<'PY' || fail "the density's convention in the caption"
import sys, xml.etree.ElementTree as ET
def text(name):
    tag = lambda e: e.tag.split('}')[-1]
    return ' '.join(''.join(e.itertext()).strip() for e in ET.parse(name).getroot().iter() if tag(e) == 'text')
ours, theirs = text(sys.argv[1]), text(sys.argv[2])
assert 'Densidad = cuenta/' in ours and 'como mplstereonet' not in ours, ours
assert 'Densidad = máx(0, cuenta − 0.5)/' in theirs and 'como mplstereonet' in theirs, theirs
assert 'Densidad = cuenta/' not in theirs, theirs
PY

# The picture of a measured stress states that stress, not the parameters:
# parameters its slip tendency does not take leave its bytes as they are,
# the stress changes them; the default picture keeps the nine captions.
stress=Sv=70,SHmax=60,Shmin=40,Pp=25
"$cli" --stress $stress --shade slip --picture "$dir/stress-a.png" > /dev/null
"$cli" --stress $stress --shade slip --set FrictionRock=0.3 --set Depth=3000 --set Cohesion1=5MPa --picture "$dir/stress-b.png" > /dev/null
cmp -s "$dir/stress-a.png" "$dir/stress-b.png" || fail "the measured stress's picture lists parameters that did not make it"
"$cli" --stress Sv=70,SHmax=60,Shmin=40,Pp=26 --shade slip --picture "$dir/stress-c.png" > /dev/null
cmp -s "$dir/stress-a.png" "$dir/stress-c.png" && fail "the measured stress's picture does not change with its stress"

echo ok
