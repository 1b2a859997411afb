# The module's arguments: the parameters' valid ranges (those faldoran-cli
# --help states), the sampling step of every sweep, and values of the wrong
# kind refused with an error that names the argument.
import math
import os
import subprocess

import numpy as np
import pytest

import faldoran

# Each parameter's valid range in its SI unit: the program's controls.
RANGES = {
    "FrictionRock": (0, 1),
    "Friction2": (0, 1),
    "Density": (0, 30000),
    "PPF1": (0, 1),
    "PPF2": (0, 1),
    "Depth": (0, 30000),
    "Cohesion1": (0, 200e6),
    "Cohesion2": (0, "200000000.0001"),
    "ShapeFactorR": (0, 1),
}

FAULTS = [(dd, 60, -90) for dd in range(0, 360, 45)]


def every_call_with(params):
    """The four calls that take parameters, each at the coarsest step."""
    return [
        lambda: faldoran.sweep(params, step=10),
        lambda: faldoran.classify([(10, 20)], params),
        lambda: faldoran.study([("Friction2", 0.2, 0.8, 2)], params, step=10),
        lambda: faldoran.monte_carlo(2, {"Friction2": ("normal", 0.1)}, params, step=10),
    ]


@pytest.mark.parametrize("name", sorted(RANGES))
def test_each_parameter_takes_its_range_and_nothing_beyond(name):
    low, high = RANGES[name]
    for end in (low, high):
        assert faldoran.sweep({name: end}, step=10)["sampled"] > 0
    unit = {"Density": " kg/m3", "Depth": " m"}.get(name, " Pa" if name.startswith("Cohesion") else "")
    beyond = ("-1e-300", f"{float(high) * (1 + 1e-12)!r}" if name != "Cohesion2" else "200000000.0002")
    for value in beyond:
        for call in every_call_with({name: value}):
            with pytest.raises(ValueError, match=rf'^el valor "{value}" de {name} está fuera de su intervalo '
                                                 rf"válido, de 0 a .*{unit}$"):
                call()


def test_values_the_cli_refuses_are_refused_not_infinite(cli):
    # Formerly classify gave sigma_n = inf and a margin of -inf for these.
    for value in ("1e4000 km", "1e4000", 10**400, 1e308, 40000):
        for call in every_call_with({"Depth": value}):
            with pytest.raises(ValueError, match="Depth está fuera de su intervalo válido, de 0 a 30000 m"):
                call()
    done = subprocess.run([cli, "--set", "Depth=1e4000 km"], capture_output=True, text=True,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    assert done.returncode != 0 and "Depth" in done.stderr


@pytest.mark.parametrize("call", [
    lambda step, bad: faldoran.sweep(step=step),
    lambda step, bad: faldoran.study([("Friction2", 0.2, 0.8, 1 if bad else 2)], step=step),
    lambda step, bad: faldoran.monte_carlo(2, {"Friction2": ("gauss" if bad else "normal", 0.1)}, step=step),
])
def test_every_sweep_takes_the_steps_of_the_cli(call):
    # A step of 1e-9 would run for minutes in gigabytes, one of 100 sample two
    # poles. The step is refused before anything runs: the bad vary or spread
    # given with it is never reached.
    for step in (1e-9, 0.001, 0.00999, 10.001, 100, 0, -1, math.nan, math.inf):
        with pytest.raises(ValueError, match="^el paso debe estar entre 0.01 y 10 grados$"):
            call(step, True)
    assert call(10, False) is not None


def inversion(**changes):
    fit = {"sigma1": {"trend": 0, "plunge": 90}, "sigma2": {"trend": 0, "plunge": 0}, "stress_ratio": 0.5}
    for key, value in changes.items():
        axis, _, part = key.partition("_")
        if axis.startswith("sigma") and part:
            fit[axis] = dict(fit[axis], **{part: value})
        else:
            fit[key] = value
    return fit


STRESS = {"sv": 250, "shmax": 200, "shmin": 140, "pp": 100, "shmax_azimuth": 35}

BAD_ARGUMENTS = [
    # Planes and faults: strings are no pairs, and each angle is a real number.
    (lambda: faldoran.classify(["ab"]), ValueError, r"^el plano 1 no es un par \(dirección de buzamiento, buzamiento\)$"),
    (lambda: faldoran.classify([(10, 20), ("10", 20)]), TypeError,
     r"^el plano 2: la dirección de buzamiento debe ser un número, no un texto \('10'\)$"),
    (lambda: faldoran.classify([(10**400, 20)]), ValueError, "^el plano 1: la dirección de buzamiento no cabe en un número doble$"),
    (lambda: faldoran.classify([(10, 20 + 1j)]), TypeError, r"^el plano 1: el buzamiento debe ser un número real, no el complejo"),
    (lambda: faldoran.classify(np.array([[10, 20]], dtype=complex)), TypeError, "no el complejo"),
    (lambda: faldoran.classify([(np.True_, 20)]), TypeError, "True/False"),
    (lambda: faldoran.classify([(10, None)]), TypeError, "^el plano 1: el buzamiento debe ser un número, no NoneType$"),
    (lambda: faldoran.invert(["abc"] * 5), ValueError, "^la falla 1 no es una terna"),
    (lambda: faldoran.invert([(0, 60, np.complex128(-90 + 1j))] + FAULTS), TypeError,
     "^la falla 1: el rake debe ser un número real, no el complejo"),
    (lambda: faldoran.invert([(2**2000, 60, -90)] + FAULTS), ValueError, "^la falla 1: la dirección de buzamiento no cabe"),
    # Parameters.
    (lambda: faldoran.sweep({"Depth": np.complex128(5000)}), TypeError, "^el valor de Depth debe ser un número real o un texto, no el complejo"),
    (lambda: faldoran.sweep({"Depth": 10**5000}), ValueError, "^el valor de Depth es un entero de demasiadas cifras$"),
    (lambda: faldoran.sweep({"Depth": np.bool_(True)}), TypeError, "True/False"),
    (lambda: faldoran.sweep({"Depth": "\udcff"}), ValueError, "^el valor de Depth no es un texto válido"),
    (lambda: faldoran.sweep(step=np.complex128(1 + 1j)), TypeError, "^step debe ser un número real, no el complejo"),
    (lambda: faldoran.sweep(step="1"), TypeError, r"^step debe ser un número, no un texto \('1'\)$"),
    (lambda: faldoran.sweep(step=10**400), ValueError, "^step no cabe en un número doble$"),
    # Stresses: numbers of MPa and an azimuth that --shmax-azimuth would take.
    (lambda: faldoran.classify([(10, 20)], stress=dict(STRESS, sv="250")), TypeError,
     r'^stress\["sv"\] debe ser un número, no un texto'),
    (lambda: faldoran.classify([(10, 20)], stress=dict(STRESS, pp=100 + 0j)), TypeError, r'^stress\["pp"\] debe ser un número real'),
    (lambda: faldoran.classify([(10, 20)], stress=[250, 200]), TypeError, "^stress debe ser un dict"),
    (lambda: faldoran.classify([(10, 20)], stress=dict(STRESS, shmax_azimuth=1e300)), ValueError,
     r'stress\["shmax_azimuth"\]: 1e\+300 \(grados, de -1e6 a 1e6\)$'),
    (lambda: faldoran.classify([(10, 20)], shmax_azimuth=math.inf), ValueError, "^valor numérico no válido para shmax_azimuth"),
    (lambda: faldoran.classify([(10, 20)], shmax_azimuth=np.complex128(30)), TypeError, "^shmax_azimuth debe ser un número real"),
    # The inverted stress: lower-hemisphere axes, as invert() gives them.
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma1_trend=1e6)), ValueError,
     r"^use_inversion: el azimut \(trend\) de sigma1 debe estar entre 0 y 360 grados, no 1000000.0$"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma2_trend=-1)), ValueError, "trend.*de sigma2"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma1_plunge=90.5)), ValueError,
     r"^use_inversion: la inmersión \(plunge\) de sigma1 debe estar entre 0 y 90 grados, no 90.5$"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma2_plunge=-30)), ValueError, "plunge.*de sigma2"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma1_trend=math.nan)), ValueError, "no nan$"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma1_trend="0")), TypeError,
     r'^use_inversion\["sigma1"\]\["trend"\] debe ser un número'),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(stress_ratio=0.5j)), TypeError, "stress_ratio"),
    (lambda: faldoran.classify([(10, 20)], use_inversion=inversion(sigma1=[0, 90])), TypeError, r'^use_inversion\["sigma1"\] debe ser un dict'),
    (lambda: faldoran.classify([(10, 20)], use_inversion="fit"), TypeError, "^use_inversion debe ser un dict"),
    # Studies and uncertainty runs.
    (lambda: faldoran.study([(1, 0, 1, 3)]), TypeError, r"^el nombre de un parámetro de vary debe ser un texto, no int \(1\)$"),
    (lambda: faldoran.study([("PPF1", 0, 1, 10**30)]), ValueError, "^el número de valores de PPF1 debe ser un entero entre 2 y 1001"),
    (lambda: faldoran.study([("PPF1", 0, 1, 3.0)]), TypeError, r"^el número de valores de PPF1 debe ser un entero, no float \(3.0\)$"),
    (lambda: faldoran.study([("PPF1", 0, 1j, 3)]), TypeError, "^el valor de PPF1 debe ser un número real"),
    (lambda: faldoran.study("PPF1"), TypeError, "^vary debe ser una lista de tuplas"),
    (lambda: faldoran.study(["abcd"]), ValueError, r"^vary espera tuplas \(nombre, desde, hasta, n\)$"),
    (lambda: faldoran.monte_carlo(2, {1: ("normal", 0.1)}), TypeError, r"^un nombre de spread debe ser un texto, no int \(1\)$"),
    (lambda: faldoran.monte_carlo(2, {"PPF1": (0, 0.1)}), TypeError, "^la distribución de PPF1 debe ser un texto"),
    (lambda: faldoran.monte_carlo(2, {"PPF1": "ab"}), ValueError, "^spread espera"),
    (lambda: faldoran.monte_carlo(2, {"PPF1": ("normal", np.complex128(0.1))}), TypeError, "no el complejo"),
    (lambda: faldoran.monte_carlo(2, [("PPF1", "normal", 0.1)]), TypeError, "^spread debe ser un dict"),
    (lambda: faldoran.monte_carlo(10**30, {"PPF1": ("normal", 0.1)}), ValueError, "^el número de muestras .* entre 1 y 10000000"),
    (lambda: faldoran.monte_carlo(2.0, {"PPF1": ("normal", 0.1)}), TypeError, "^el número de muestras .* debe ser un entero, no float"),
    (lambda: faldoran.monte_carlo(2, {"PPF1": ("normal", 0.1)}, seed=-1), ValueError,
     "^seed debe ser un entero entre 0 y 18446744073709551615, no -1$"),
    (lambda: faldoran.monte_carlo(2, {"PPF1": ("normal", 0.1)}, seed=2**64), ValueError, "^seed debe ser un entero entre 0 y"),
    (lambda: faldoran.study([("PPF1", 0, 1, 2)], threads=2.0), TypeError, "^threads debe ser un entero, no float"),
    (lambda: faldoran.study([("PPF1", 0, 1, 2)], threads=True), TypeError, "^threads debe ser un entero, no bool"),
    (lambda: faldoran.study([("PPF1", 0, 1, 2)], threads=10**30), ValueError, r"^threads debe ser un entero entre 0 \(uno por núcleo\) y 256"),
    # The inversion's own numbers.
    (lambda: faldoran.invert(FAULTS, bootstrap=10**30), ValueError, r"^bootstrap debe ser un entero entre 0 \(ninguno\) y 100000"),
    (lambda: faldoran.invert(FAULTS, bootstrap=5.0), TypeError, "^bootstrap debe ser un entero, no float"),
    (lambda: faldoran.invert(FAULTS, seed=-5), ValueError, "^seed debe ser un entero entre 0 y"),
    (lambda: faldoran.invert(FAULTS, bootstrap=0, max_misfit=10 + 1j), TypeError, "^max_misfit debe ser un número real"),
    (lambda: faldoran.invert(FAULTS, bootstrap=0, max_misfit="10"), TypeError, "^max_misfit debe ser un número"),
]


@pytest.mark.parametrize("call,error,message", BAD_ARGUMENTS)
def test_values_of_the_wrong_kind_name_their_argument(call, error, message):
    with pytest.raises(error, match=message):
        call()


def test_numbers_of_every_real_kind_are_taken():
    # numpy's scalars and 0-d arrays, ints, and a seed of 64 bits.
    plain = faldoran.classify([(10, 20)], shmax_azimuth=30.0)
    same = faldoran.classify([(np.int64(10), np.float32(20))], shmax_azimuth=np.array(30.0))
    assert np.array_equal(plain["sigma_n_mpa"], same["sigma_n_mpa"])
    assert faldoran.sweep(step=np.float64(10))["step"] == 10.0
    assert faldoran.monte_carlo(np.int64(2), {"PPF1": ("normal", 0.1)}, step=10, seed=2**64 - 1)["seed"] == 2**64 - 1
    assert len(faldoran.study((("PPF1", 0, 1, np.int32(2)),), step=10, threads=np.int8(1))["gauge"]) == 2
    fit = faldoran.invert(FAULTS, bootstrap=np.int64(40), seed=np.uint64(7), max_misfit=np.float64(90))
    assert fit["confidence"]["resamples"] == 40
    # An inverted stress given by hand with axes at the ends of their ranges.
    turned = faldoran.classify([(10, 20)], use_inversion=inversion(sigma2_trend=360))
    assert turned["stress_from_inversion"]["regime"] == "normal"
