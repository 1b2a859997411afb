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


# use_inversion: the dict of invert() turns the failure state as
# faldoran-cli --use-inversion does. The CLI keeps the fit's own vectors and
# the module rebuilds them from trend and plunge, so the values agree to
# rounding, not bit for bit.
@pytest.mark.filterwarnings("ignore:sin nombres de columnas", "ignore:la columna")
@pytest.mark.parametrize("file", ["dd.csv", "quadrant.csv"])
def test_use_inversion_is_the_clis(cli, source_dir, tmp_path, file):
    crete = source_dir / "tests" / "data" / "angelier_data.txt"
    planes = tmp_path / file
    planes.write_text(FILES[file], encoding="utf-8")
    summary, header, rows = run_cli(cli, tmp_path, planes, ["--faults", str(crete), "--sense", "N", "--use-inversion"])
    inversion = faldoran.invert(str(crete), bootstrap=0, sense="N")
    table = faldoran.classify(str(planes), use_inversion=inversion)
    taken, stated = table["stress_from_inversion"], summary["stress_from_inversion"]
    assert taken["regime"] == stated["regime"] == "normal"
    assert taken["stress_ratio"] == stated["stress_ratio"] == inversion["stress_ratio"]
    for key in ["sigma1_mpa", "sigma2_mpa", "sigma3_mpa", "pore_pressure_mpa", "shmax_azimuth"]:
        assert taken[key] == pytest.approx(stated[key], rel=1e-12, abs=1e-9), key
    for k in (1, 2, 3):
        assert taken[f"sigma{k}"]["plunge"] == pytest.approx(stated[f"sigma{k}"]["plunge"], abs=1e-9)
    assert summary["planes_reactivated"] == int(table["reactivated"].sum())
    for i, row in enumerate(rows):
        for column in NUMBER_COLUMNS:
            expected = float(row[column]) if row[column] else math.nan
            got = float(table[column][i])
            assert (math.isnan(got) and math.isnan(expected)) or got == pytest.approx(expected, rel=1e-9, abs=1e-9), \
                (i, column)
        assert row["reactivated"] == ("1" if table["reactivated"][i] else "0"), i
    # Without it the planes are classified otherwise (the parameters' R and axes).
    plain = faldoran.classify(str(planes))
    assert "stress_from_inversion" not in plain
    assert list(plain["critical_dpf_mpa"]) != list(table["critical_dpf_mpa"])


def test_use_inversion_refuses_other_stresses_and_bad_fits(tmp_path):
    planes = [(120.0, 60.0), (0.0, 30.0)]
    fit = {"sigma1": {"trend": 0.0, "plunge": 80.0}, "sigma2": {"trend": 180.0, "plunge": 10.0}, "stress_ratio": 0.3}
    table = faldoran.classify(planes, use_inversion=fit)
    assert table["stress_from_inversion"]["regime"] == "normal"
    lateral = dict(fit, sigma1={"trend": 90.0, "plunge": 0.0}, sigma2={"trend": 0.0, "plunge": 90.0})
    assert faldoran.classify(planes, use_inversion=lateral)["stress_from_inversion"]["regime"] == "lateral"
    cases = [
        ({"use_inversion": fit, "stress": {"sv": 1, "shmax": 1, "shmin": 1, "pp": 0, "shmax_azimuth": 0}},
         "no se combina con stress"),
        ({"use_inversion": fit, "regime": "lateral"}, "no se combina con regime"),
        ({"use_inversion": fit, "shmax_azimuth": 30.0}, "no se combina con regime ni shmax_azimuth"),
        ({"use_inversion": {"sigma1": fit["sigma1"], "stress_ratio": 0.3}}, "falta \"sigma2\""),
        ({"use_inversion": dict(fit, sigma2={"trend": 180.0, "plunge": 20.0})}, "no son perpendiculares"),
        ({"use_inversion": dict(fit, stress_ratio=1.5)}, "R debe estar entre 0 y 1"),
        ({"use_inversion": dict(fit, stress_ratio=math.nan)}, "R debe estar entre 0 y 1"),
    ]
    for kwargs, message in cases:
        with pytest.raises(ValueError, match=message):
            faldoran.classify(planes, **kwargs)
