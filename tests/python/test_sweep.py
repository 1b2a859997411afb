# faldoran.sweep gives what faldoran-cli gives: the --json counts and every
# row of the --poles CSV, bit for bit (both print 17 significant digits).
import csv
import json
import math
import os
import subprocess

import numpy as np
import pytest

import faldoran

POLE_COLUMNS = ["azimuth", "plunge", "dip_direction", "dip", "margin_mpa"]


def run_cli(cli, tmp_path, regime, step, params):
    poles = tmp_path / "poles.csv"
    args = [cli, "--json", "--regime", regime, "--step", repr(step), "--poles", str(poles)]
    for name, value in params.items():
        args += ["--set", f"{name}={value}"]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(args, check=True, capture_output=True, text=True, env=env)
    with open(poles, newline="") as f:
        rows = list(csv.DictReader(f))
    return json.loads(done.stdout), rows


CASES = [
    ("normal", 1.0, {}),
    ("lateral", 1.0, {}),
    ("inverso", 1.0, {}),
    ("normal", 0.2, {}),
    ("inverso", 0.2, {"Cohesion2": 5e6, "ShapeFactorR": 0.3}),
    ("lateral", 1.0, {"FrictionRock": 0.75, "PPF2": 0.6, "Depth": 3500}),
    ("normal", 0.5, {"Cohesion1": "30 MPa", "Density": "2.7g/cm3", "Friction2": 0.45}),
    ("normal", 1.0, {"FrictionRock": 0, "Cohesion1": 0}),  # nothing re-activated
]


@pytest.mark.parametrize("regime,step,params", CASES)
def test_sweep_equals_cli(cli, tmp_path, regime, step, params):
    summary, rows = run_cli(cli, tmp_path, regime, step, params)
    result = faldoran.sweep(params, regime, step)

    for key in ["regime", "step", "sampled", "reactivated", "gauge", "dmax", "diff_rock_pa"]:
        assert result[key] == summary[key], key
    assert len(rows) == result["reactivated"]
    for column in POLE_COLUMNS:
        expected = np.array([float(row[column]) for row in rows], dtype=np.float64)
        assert result[column].dtype == np.float64
        assert np.array_equal(result[column], expected), column
    expected_grey = np.array([int(row["grey_level"]) for row in rows], dtype=np.int64)
    assert np.array_equal(result["grey_level"].astype(np.int64), expected_grey)


def test_defaults_are_the_reference_figures():
    result = faldoran.sweep()
    assert (result["sampled"], result["reactivated"], result["gauge"]) == (5244, 2638, 50)
    assert result["dmax"] == 45.278530607079823
    # The largest margin is black, and every margin is positive.
    assert result["grey_level"][np.argmax(result["margin_mpa"])] == 0
    assert (result["margin_mpa"] > 0).all()


def test_float_means_its_decimal_as_on_the_command_line():
    # 0.3 as a Python float and as the text "0.3" are the same parameter.
    # (The double nearest 0.3 read exactly would give other margins.)
    as_text = faldoran.sweep({"ShapeFactorR": "0.3"})
    for value in (0.3, np.float64(0.3)):
        as_float = faldoran.sweep({"ShapeFactorR": value})
        assert as_float["dmax"] == as_text["dmax"]
        assert np.array_equal(as_float["margin_mpa"], as_text["margin_mpa"])
    # Integers in full, numpy's too.
    assert faldoran.sweep({"Depth": np.int64(12000)})["dmax"] == faldoran.sweep({"Depth": "12000"})["dmax"]


@pytest.mark.parametrize(
    "kwargs,error,message",
    [
        ({"params": {"Gravity": 9.81}}, ValueError, 'parámetro desconocido: "Gravity"'),
        ({"params": {"Depth": "10 MPa"}}, ValueError, "unidad no válida para Depth"),
        ({"params": {"Depth": float("nan")}}, ValueError, "valor numérico no válido"),
        ({"params": {"Depth": math.inf}}, ValueError, "valor numérico no válido"),
        ({"params": {"Depth": True}}, TypeError, "True/False"),
        ({"params": {"Depth": [1]}}, TypeError, "número o un texto"),
        ({"params": [("Depth", 1)]}, TypeError, "dict"),
        ({"regime": "oblicuo"}, ValueError, 'régimen desconocido: "oblicuo"'),
        ({"step": 0.001}, ValueError, "entre 0.01 y 10"),
        ({"step": float("nan")}, ValueError, "entre 0.01 y 10"),
        # Values beyond the parameters' ranges are refused before any arithmetic.
        ({"params": {"Depth": "1e4000"}}, ValueError, r'"1e4000" de Depth está fuera de su intervalo válido, de 0 a 30000 m'),
        ({"params": {"Depth": 10, "Density": "1e4000"}}, ValueError, "Density está fuera de su intervalo"),
    ],
)
def test_bad_input_is_a_clear_error(kwargs, error, message):
    with pytest.raises(error, match=message):
        faldoran.sweep(**kwargs)


def test_float_fault_is_the_module_exception_and_leaves_python_working():
    # Parameters within their ranges never make the arithmetic fail; the
    # exception is still the module's own kind of FloatingPointError.
    assert issubclass(faldoran.FloatingPointFault, FloatingPointError)
    faldoran.sweep({"Depth": 30000, "Density": 30000, "Cohesion1": "200 MPa"})
    with pytest.raises(ValueError):
        faldoran.sweep({"Depth": "1e4000", "Density": "1e4000"})
    # The caller's floating-point environment is back: numpy still reports
    # an overflow as a warning, not as a leftover flag of the sweep.
    with np.errstate(over="raise"):
        with pytest.raises(FloatingPointError):
            np.float64(1e308) * np.float64(10)
    assert faldoran.sweep()["reactivated"] == 2638
