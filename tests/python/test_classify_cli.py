# faldoran.classify gives what `faldoran-cli --classify` writes: every
# column of every row bit for bit (the CLI prints 17 significant digits),
# the passed-through columns and the --json counts, for several notations
# (told by the files' headers or letters) and stress sources.
import csv
import json
import math
import os
import subprocess

import pytest

import faldoran

NUMBER_COLUMNS = ["dip_direction", "dip", "pole_trend", "pole_plunge", "sigma_n_mpa", "tau_mpa",
                  "slip_tendency", "slip_tendency_norm", "dilation_tendency", "critical_dpf_mpa",
                  "margin_mpa"]

FILES = {
    "dd.csv": "site,dip_direction,dip\nA,120,60\nB,0,0\nC,359.5,90\nD,45,30\nE,300,x\n",
    "rhr.tsv": "strike\tdip\tid\n0\t30\t1\n270\t90\t2\n135.25\t45\t3\n",
    "pole.txt": "# poles\ntrend plunge\n270 30\n90 0\n180 90\n10.5 61\n",
    "quadrant.csv": "strike,dip\nN30E,45NW\nS10W,80E\nE10N,20N\n",
}
REAL = "angelier_data.txt"  # quadrant letters, the header a comment

# (name, the CLI's options, classify's keyword arguments)
STRESSES = [
    ("rock failure, normal", [], {}),
    ("rock failure, lateral, SHmax 30", ["--regime", "lateral", "--shmax-azimuth", "30"],
     {"regime": "lateral", "shmax_azimuth": 30.0}),
    ("rock failure, inverso, parameters", ["--regime", "inverso", "--shmax-azimuth", "300",
                                           "--set", "Friction2=0.45", "--set", "Cohesion2=2e6",
                                           "--set", "Depth=3500"],
     {"regime": "inverso", "shmax_azimuth": 300.0,
      "params": {"Friction2": 0.45, "Cohesion2": 2e6, "Depth": 3500}}),
    ("magnitudes", ["--stress", "Sv=100,SHmax=80,Shmin=50,Pp=35", "--shmax-azimuth", "72.5"],
     {"stress": {"sv": 100.0, "shmax": 80.0, "shmin": 50.0, "pp": 35.0, "shmax_azimuth": 72.5}}),
    ("magnitudes, reverse order, plane strength", ["--stress", "Sv=40,SHmax=120,Shmin=70,Pp=15",
                                                    "--set", "Friction2=0.7"],
     {"stress": {"sv": 40.0, "shmax": 120.0, "shmin": 70.0, "pp": 15.0, "shmax_azimuth": 0.0},
      "params": {"Friction2": 0.7}}),
]


def run_cli(cli, tmp_path, planes, options):
    out = tmp_path / "out.csv"
    args = [cli, "--json", "--planes", str(planes), "--classify", str(out)] + options
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(args, check=True, capture_output=True, text=True, env=env)
    with open(out, newline="", encoding="utf-8") as f:
        reader = csv.DictReader(f)
        return json.loads(done.stdout), reader.fieldnames, list(reader)


def same_number(text, value):
    if text == "":
        return math.isnan(value)
    return float(text) == value  # 17 digits read back give the very double


@pytest.mark.parametrize("name,options,kwargs", STRESSES, ids=[s[0] for s in STRESSES])
@pytest.mark.parametrize("file", sorted(FILES) + [REAL])
def test_classify_equals_the_cli_bit_for_bit(cli, source_dir, tmp_path, file, name, options, kwargs):
    if file == REAL:
        planes = source_dir / "tests" / "data" / REAL
    else:
        planes = tmp_path / file
        planes.write_text(FILES[file], encoding="utf-8")
    summary, header, rows = run_cli(cli, tmp_path, planes, options)
    table = faldoran.classify(str(planes), **kwargs)

    assert len(rows) == len(table["dip"]) > 0
    assert summary["planes_read"] == len(rows)
    assert summary["planes_rejected"] == len(table["rejected"])
    assert summary["planes_reactivated"] == int(table["reactivated"].sum())
    extra = header[: header.index("dip_direction")]
    for column in extra:
        assert [row[column] for row in rows] == list(table[column]), column
    for i, row in enumerate(rows):
        for column in NUMBER_COLUMNS:
            assert same_number(row[column], float(table[column][i])), (i, column, row[column], table[column][i])
        assert row["reactivated"] == ("1" if table["reactivated"][i] else "0"), i
