# faldoran.study and faldoran.monte_carlo give what faldoran-cli gives:
# the --study CSV row for row and the --probability CSV and --json summary
# of --monte-carlo, value for value.
import csv
import json
import os
import subprocess

import numpy as np
import pytest

import faldoran


def run(cli, args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([cli] + args, check=True, capture_output=True, text=True, env=env).stdout


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


STUDIES = [
    ("lateral", [("Friction2", 0.2, 0.8, 4), ("Cohesion2", 0, "10 MPa", 3)], {}),
    ("normal", [("PPF2", 0, 0.9, 10)], {"Depth": "5 km"}),
]


@pytest.mark.parametrize("regime,vary,params", STUDIES)
def test_study_equals_cli(cli, tmp_path, regime, vary, params):
    out = tmp_path / "s.csv"
    args = ["--regime", regime, "--study", str(out)]
    for name, a, b, n in vary:
        args += ["--vary", f"{name}={a}:{b}:{n}".replace(" ", "")]
    for name, value in params.items():
        args += ["--set", f"{name}={value}".replace(" ", "")]
    run(cli, args)
    rows = read_csv(out)
    got = faldoran.study(vary, params=params, regime=regime, threads=2)
    assert len(rows) == len(got["gauge"])
    for i, row in enumerate(rows):
        for name, *_ in vary:
            assert float(row[name]) == got[name][i]
        for column in ("sampled", "reactivated", "gauge"):
            assert int(row[column]) == got[column][i]
        assert float(row["dmax"]) == got["dmax"][i]


def test_monte_carlo_equals_cli(cli, tmp_path):
    out = tmp_path / "p.csv"
    summary = json.loads(run(cli, ["--monte-carlo", "30", "--seed", "11", "--spread", "Friction2=normal:0.1",
                                   "--spread", "PPF2=uniform:0.5", "--probability", str(out), "--json"]))
    got = faldoran.monte_carlo(30, {"Friction2": ("normal", 0.1), "PPF2": ("uniform", 0.5)}, seed=11, threads=1)
    rows = read_csv(out)
    assert len(rows) == len(got["probability"])
    assert np.array_equal(np.array([float(r["probability"]) for r in rows]), got["probability"])
    assert np.array_equal(np.array([float(r["azimuth"]) for r in rows]), got["azimuth"])
    assert np.array_equal(np.array([float(r["plunge"]) for r in rows]), got["plunge"])
    for key in ("gauge_mean", "gauge_p05", "gauge_p50", "gauge_p95"):
        assert summary[key] == got[key]
    assert got["clamped"]["PPF2"] > 0  # 0.4 +- 0.5 leaves 0..1 now and then
    assert 0 < np.count_nonzero((got["probability"] > 0) & (got["probability"] < 1))


@pytest.mark.parametrize("call,message", [
    (lambda: faldoran.study([("Friction2", -0.1, 0.5, 3)]), "fuera de su intervalo"),
    (lambda: faldoran.study([("Gravity", 0, 1, 3)]), "parámetro desconocido"),
    (lambda: faldoran.study([("PPF1", 0, 1, 1)]), "entre 2 y"),
    (lambda: faldoran.monte_carlo(10, {"PPF1": ("gauss", 0.1)}), "distribución desconocida"),
    (lambda: faldoran.monte_carlo(0, {"PPF1": ("normal", 0.1)}), "número de muestras"),
    (lambda: faldoran.monte_carlo(10, {"PPF1": ("normal", -0.1)}), "no negativo"),
])
def test_bad_input_is_refused(call, message):
    with pytest.raises(ValueError, match=message):
        call()


@pytest.mark.parametrize("call", [
    lambda t: faldoran.study([("PPF2", 0, 0.9, 3)], threads=t),
    lambda t: faldoran.monte_carlo(3, {"PPF2": ("normal", 0.1)}, threads=t),
])
def test_threads_share_the_cli_limit(call):
    # 0 (one per core) to 256, as --threads; beyond it a ValueError, never a
    # crash of the interpreter.
    assert call(0) is not None
    assert call(256) is not None
    for bad in (-1, 257, 100000):
        with pytest.raises(ValueError, match="entre 0 .* y 256"):
            call(bad)
