#!/usr/bin/env bash
# faldoran-cli --fault-map end to end: bad faults and wells files are
# refused naming the file, line and field, leaving an old table as it was
# and no new file; the table's columns (MPa and psi), FSP 1 for a fault that
# slips already and 0 far from every well, one result with one thread and
# many, the GeoJSON and JSON, and the help in both languages.
# check_fault_map.sh CLI DATA
set -eu
cli=$1 data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
stress=(--stress-gradients Sv=1.1psi/ft,SHmax=1.22psi/ft,Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft --shmax-azimuth 70)

faults=$dir/faults.csv wells=$dir/wells.csv
printf 'FaultID,Easting (km),Northing (km),Strike,Dip,LengthKm\nnear,0.5,0,130,90,2\nfar,400,0,160,90,1\nopt,1,1,40,90,1\n' > "$faults"
printf 'WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\nW,0,0,2015,2040,20000\n' > "$wells"

# --- Bad input: (what, file contents, expected message); the faults or wells file written as given.
bad() {
  local kind=$1 text=$2 expected=$3
  printf '%b' "$text" > "$dir/bad.csv"
  echo OLD > "$dir/t.csv"
  if [ "$kind" = faults ]; then
    run --fault-map "$dir/bad.csv" "${stress[@]}" --fault-table "$dir/t.csv" --geojson "$dir/g.geojson"
  else
    run --fault-map "$faults" --wells "$dir/bad.csv" --at 2020-01-01 "${stress[@]}" --fault-table "$dir/t.csv" --geojson "$dir/g.geojson"
  fi
  [ $status -eq 1 ] || fail "$kind '$text': exit $status, expected 1: $(cat "$dir/err")"
  grep -qF -- "$expected" "$dir/err" || fail "$kind '$text': message $(cat "$dir/err"), expected $expected"
  [ "$(cat "$dir/t.csv")" = OLD ] || fail "$kind '$text': the old table changed"
  [ ! -e "$dir/g.geojson" ] || fail "$kind '$text': a GeoJSON was written"
  [ -z "$(ls "$dir" | grep -v -e '^faults.csv$' -e '^wells.csv$' -e '^bad.csv$' -e '^t.csv$' -e '^out$' -e '^err$')" ] ||
    fail "$kind '$text': left $(ls "$dir")"
}
H='FaultID,Easting (km),Northing (km),Strike,Dip\n'
W='WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\n'
bad faults "${H}A,0,0,,60\n" "bad.csv, línea 2, campo Strike: falta el valor"
bad faults "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\nA,95,0,10,60\n" "línea 2, campo Latitude(WGS84): latitud fuera de -90 a 90"
bad faults "FaultID,Latitude,Longitude,Easting (km),Northing (km),Strike,Dip\nA,1,1,1,1,1,1\n" "mezcla latitud/longitud y coordenadas este/norte"
bad wells "${W}W,0,0,2015,2016,\n" "bad.csv, línea 2, campo InjectionRate(bbl/day): falta el valor"
bad wells "${W}W,0,0,2015,2017,10\nW,0,0,2016,2018,10\n" "línea 3, campo StartYear: el pozo W tiene fechas desordenadas o intervalos solapados"
bad wells "${W}W,0,0,2015,2016,-10\n" "línea 2, campo InjectionRate(bbl/day): caudal negativo"
bad wells "WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(gal/day)\nW,0,0,2015,2016,1\n" "campo InjectionRate(gal/day): unidad desconocida"
bad wells "WellID,Latitude(WGS84),Longitude(WGS84),StartYear,EndYear,InjectionRate(bbl/day)\nW,31,-103,2015,2016,1\n" "no se pueden poner en un mismo marco"

# Samples x faults beyond what is kept: refused before any work.
printf 'FaultID,Easting (km),Northing (km),Strike,Dip\n1,0,0,1,1\n2,0,0,1,1\n3,0,0,1,1\n4,0,0,1,1\n5,0,0,1,1\n6,0,0,1,1\n' > "$dir/six.csv"
run --fault-map "$dir/six.csv" "${stress[@]}" --monte-carlo 9000000 --spread Strike=uniform:1 --fault-table "$dir/t.csv"
[ $status -eq 1 ] && grep -qF "muestras por fallas pasan de 50000000" "$dir/err" || fail "too many samples: $status $(cat "$dir/err")"
[ "$(cat "$dir/t.csv")" = OLD ] || fail "too many samples: a table was written"
rm "$dir/six.csv"

# --- Usage errors (status 2).
usage() {
  run "$@"
  [ $status -eq 2 ] || fail "usage $*: exit $status: $(cat "$dir/err")"
  grep -qF -- "$expected" "$dir/err" || fail "usage $*: $(cat "$dir/err"), expected $expected"
}
expected="--fault-map necesita --shmax-azimuth GRADOS" usage --fault-map "$faults" --stress Sv=80,SHmax=90,Shmin=50,Pp=30 --json
expected="unidad desconocida en --stress-gradients" usage --fault-map "$faults" --stress-gradients Sv=1.1furlong/ft,SHmax=1,Shmin=1,Pp=1,depth=1 --shmax-azimuth 0 --json
expected="--wells necesita --at FECHA o --years" usage --fault-map "$faults" --wells "$wells" "${stress[@]}" --json
expected="--spread Sv: un gradiente necesita la profundidad" usage --fault-map "$faults" --stress Sv=80,SHmax=90,Shmin=50,Pp=30 --shmax-azimuth 0 --monte-carlo 10 --spread Sv=uniform:0.01psi/ft --json
expected="esfuerzo no válido: SHmax no puede ser menor que Shmin" usage --fault-map "$faults" --stress Sv=80,SHmax=40,Shmin=50,Pp=30 --shmax-azimuth 0 --json
expected="--spread necesita --monte-carlo N" usage --fault-map "$faults" "${stress[@]}" --spread Strike=uniform:10 --json
expected="--pressure-at necesita --wells y --at" usage --pressure-at 1,1 --wells "$wells"

# --- The table: columns in order, one row per fault in the file's order.
mc=(--monte-carlo 400 --seed 5 --spread Strike=uniform:10 --spread Dip=uniform:5 --spread Friction=uniform:0.05
    --spread Sv=uniform:0.05psi/ft --spread ShmaxAzimuth=normal:5)
run --fault-map "$faults" --wells "$wells" --years 2016:2020 --at 2030-01-01 "${stress[@]}" "${mc[@]}" \
    --fault-table "$dir/t.csv" --geojson "$dir/g.geojson" --threads 1
[ $status -eq 0 ] || fail "run: $(cat "$dir/err")"
header="fault_id,x_km,y_km,strike,dip,friction,sigma_n_mpa,tau_mpa,slip_tendency,dpp_to_slip_mpa,dpp_to_slip_p05_mpa,dpp_to_slip_p50_mpa,dpp_to_slip_p95_mpa,pressure_mpa,fsp,fsp_2016,fsp_2017,fsp_2018,fsp_2019,fsp_2020,already_slips,cff_mpa,scu"
[ "$(head -1 "$dir/t.csv")" = "$header" ] || fail "header: $(head -1 "$dir/t.csv")"
[ "$(cut -d, -f1 "$dir/t.csv" | tail -n +2 | tr '\n' ' ')" = "near far opt " ] || fail "rows: $(cat "$dir/t.csv")"
cp "$dir/t.csv" "$dir/one.csv"
run --fault-map "$faults" --wells "$wells" --years 2016:2020 --at 2030-01-01 "${stress[@]}" "${mc[@]}" \
    --fault-table "$dir/t.csv" --threads 7
cmp -s "$dir/t.csv" "$dir/one.csv" || fail "7 threads differ from 1"
python3 - "$dir/one.csv" "$dir/g.geojson" <<'PY' || fail "table or GeoJSON"
import csv, json, sys
rows = {r["fault_id"]: r for r in csv.DictReader(open(sys.argv[1]))}
far = rows["far"]
assert float(far["pressure_mpa"]) < 1e-12 and float(far["fsp"]) == 0, far
near = rows["near"]
p05, p50, p95 = (float(near[f"dpp_to_slip_p{q}_mpa"]) for q in ("05", "50", "95"))
assert p05 < p50 < p95, near
fsp = [float(near[f"fsp_{y}"]) for y in range(2016, 2021)]
assert fsp == sorted(fsp), fsp  # a well that never shuts in: FSP does not fall
assert float(near["fsp"]) >= fsp[-1]
g = json.load(open(sys.argv[2]))
assert [f["properties"]["fault_id"] for f in g["features"]] == ["near", "far", "opt"]
assert abs(g["features"][0]["properties"]["dpp_to_slip_mpa"] - float(near["dpp_to_slip_mpa"])) < 1e-9
assert "fsp_2019" in g["features"][0]["properties"]
PY

# --- The tornado in the JSON: each spread input alone at either end.
run --fault-map "$faults" "${stress[@]}" "${mc[@]}" --json
[ $status -eq 0 ] || fail "tornado: $(cat "$dir/err")"
python3 - "$dir/out" <<'PY' || fail "tornado: $(cat "$dir/out")"
import json, sys
j = json.load(open(sys.argv[1]))
bars = {b["input"]: b for b in j["fault_results"][0]["tornado"]}
assert set(bars) == {"Sv", "ShmaxAzimuth", "Strike", "Dip", "Friction"}, bars
assert bars["Friction"]["low_mpa"] < j["fault_results"][0]["dpp_to_slip_mpa"] < bars["Friction"]["high_mpa"], bars
PY

# --- A fault past its slip line: dPp 0, said, FSP 1 without any well; psi columns.
run --fault-map "$faults" --stress Sv=80,SHmax=90,Shmin=50,Pp=49 --shmax-azimuth 70 --fault-table "$dir/p.csv" --units psi --json
[ $status -eq 0 ] || fail "slipping: $(cat "$dir/err")"
python3 - "$dir/p.csv" "$dir/out" <<'PY' || fail "slipping table: $(cat "$dir/p.csv")"
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1])))
assert "dpp_to_slip_psi" in rows[0] and "sigma_n_psi" in rows[0] and "pressure_psi" in rows[0], rows[0].keys()
opt = [r for r in rows if r["fault_id"] == "opt"][0]
assert float(opt["dpp_to_slip_psi"]) == 0 and opt["already_slips"] == "1" and float(opt["fsp"]) == 1, opt
assert abs(float(opt["sigma_n_psi"]) * 0.006894757293168361 - 1.0) < 1e-6 or float(opt["sigma_n_psi"]) > 0
j = json.load(open(sys.argv[2]))
assert j["already_slipping"] >= 1 and j["units"] == "psi", j
PY

# --- The stress of an inversion of Crete's faults, its bootstrap tensors spread over the samples.
for t in 1 5; do
  run --fault-map "$faults" --use-inversion --faults "$data/../angelier_data.txt" --sense N --monte-carlo 60 \
      --spread Strike=uniform:5 --fault-table "$dir/inv$t.csv" --threads $t
  [ $status -eq 0 ] || fail "use-inversion: $(cat "$dir/err")"
done
cmp -s "$dir/inv1.csv" "$dir/inv5.csv" || fail "use-inversion: 5 threads differ from 1"
[ "$(wc -l < "$dir/inv1.csv")" -eq 4 ] || fail "use-inversion: $(cat "$dir/inv1.csv")"
grep -q "σ1" "$dir/err" || fail "use-inversion does not say its axes: $(cat "$dir/err")"

# --- Figures, by the name's extension, with their caption.
run --fault-map "$faults" --wells "$wells" --years 2016:2020 "${stress[@]}" "${mc[@]}" \
    --map-figure "$dir/m.svg" --cdf-figure "$dir/c.pdf" --fsp-figure "$dir/s.png"
[ $status -eq 0 ] || fail "figures: $(cat "$dir/err")"
python3 - "$dir" <<'PY' || fail "figures"
import sys, xml.etree.ElementTree as ET
d = sys.argv[1]
svg = open(f"{d}/m.svg", encoding="utf-8").read()
ET.fromstring(svg)
for text in ("Esfuerzo: Sv", "Hidrología: Theis, 1 pozos", "Fecha: 1 de enero de 2020", "Monte Carlo: 400 muestras"):
    assert text in svg, text
assert open(f"{d}/c.pdf", "rb").read(5) == b"%PDF-"
assert open(f"{d}/s.png", "rb").read(8) == b"\x89PNG\r\n\x1a\n"
PY
run --lang en --fault-map "$faults" --wells "$wells" --years 2016:2020 "${stress[@]}" --map-figure "$dir/m.svg"
grep -qF "Date: 1 January 2020" "$dir/m.svg" && grep -qF "Hydrology: Theis, 1 wells" "$dir/m.svg" && grep -qF "x (km, east)" "$dir/m.svg" ||
  fail "the figure's words do not follow --lang en"
expected="--map-figure necesita un nombre terminado en .svg, .pdf o .png" usage --fault-map "$faults" "${stress[@]}" --map-figure "$dir/m.gif"
# The tornado of the fault of highest FSP: a bar per spread input of the mechanics, the caption's four parts.
run --fault-map "$faults" --wells "$wells" --years 2016:2020 "${stress[@]}" "${mc[@]}" --tornado-figure "$dir/t.svg"
[ $status -eq 0 ] || fail "tornado: $(cat "$dir/err")"
python3 - "$dir/t.svg" <<'PY' || fail "tornado figure"
import sys, xml.etree.ElementTree as ET
svg = open(sys.argv[1], encoding="utf-8").read()
ET.fromstring(svg)
for text in ("Tornado de ", "para deslizar de la falla opt", ">Strike<", ">Dip<", ">Friction<", "Esfuerzo: Sv",
             "Hidrología: Theis, 1 pozos", "Fecha: 1 de enero de 2020", "Monte Carlo: 400 muestras", "Pp determinista"):
    assert text in svg, text
PY
run --lang en --fault-map "$faults" --wells "$wells" --years 2016:2020 "${stress[@]}" "${mc[@]}" --tornado-figure "$dir/t.png"
[ $status -eq 0 ] && [ "$(head -c 4 "$dir/t.png" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || fail "tornado png: $(cat "$dir/err")"
expected="--tornado-figure necesita --monte-carlo N" usage --fault-map "$faults" "${stress[@]}" --tornado-figure "$dir/t2.svg"
expected="--tornado-figure no se combina con --use-inversion" usage --fault-map "$faults" --use-inversion --faults "$data/../angelier_data.txt" --monte-carlo 10 --tornado-figure "$dir/t2.svg"
[ ! -e "$dir/t2.svg" ] || fail "a refused tornado run wrote its figure"

# --- The help names every option, in Spanish and English.
for lang in es en; do
  run --help --lang $lang
  for o in --fault-map --stress-gradients --aphi --use-inversion --wells --aquifer --at --years --fault-table --geojson --units --pressure-at --map-figure --cdf-figure --fsp-figure --tornado-figure; do
    grep -qF -- "$o" "$dir/out" || fail "--help ($lang) lacks $o"
  done
done
run --help --lang en
grep -qF "Slip potential of mapped faults" "$dir/out" || fail "--help in English lacks the section's title"
echo ok
