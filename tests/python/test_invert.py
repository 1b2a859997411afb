# faldoran.invert: the stress inversion of fault-slip data, the same numbers
# as faldoran-cli --faults --invert --json, bootstrap arrays that do not
# depend on the threads, and the errors of files and arguments.
import json
import math
import os
import subprocess
import warnings

import numpy as np
import pytest

import faldoran

# The Crete file names no columns and mixes lettered rakes with azimuths: the
# reader says so each time (checked once below).
pytestmark = pytest.mark.filterwarnings("ignore:sin nombres de columnas", "ignore:la columna")


def crete(source_dir):
    return source_dir / "tests" / "data" / "angelier_data.txt"


def unit(axis):
    t, p = math.radians(axis["trend"]), math.radians(axis["plunge"])
    return np.array([math.cos(t) * math.cos(p), math.sin(t) * math.cos(p), math.sin(p)])


@pytest.mark.parametrize("method", ["michael", "angelier"])
def test_crete_is_the_clis_result(cli, source_dir, method):
    with warnings.catch_warnings(record=True) as said:
        warnings.simplefilter("always")
        result = faldoran.invert(crete(source_dir), method=method, bootstrap=50, seed=3, sense="N")
    assert any("cabeceos con letra" in str(w.message) for w in said)
    done = subprocess.run([cli, "--faults", str(crete(source_dir)), "--sense", "N", "--invert", "--method", method,
                           "--bootstrap", "50", "--seed", "3", "--json"], capture_output=True, text=True,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True)
    expected = json.loads(done.stdout)["inversion"]
    for key in ["method", "faults_read", "faults_used", "faults_rejected", "sigma1", "sigma2", "sigma3",
                "stress_ratio", "misfit_mean_deg", "misfit_max_deg", "confidence"]:
        assert result[key] == expected[key], key
    assert result["sigma1"]["plunge"] > 70
    axes = [unit(result[f"sigma{k}"]) for k in (1, 2, 3)]
    assert abs(axes[0] @ axes[1]) < 1e-9 and abs(axes[1] @ axes[2]) < 1e-9
    # Per fault: one value each, all used; the resamples as arrays.
    assert list(result["line"]) == list(range(6, 44))
    assert result["misfit_deg"].shape == (38,) and result["used"].dtype == bool and result["used"].all()
    assert result["misfit_deg"].max() == pytest.approx(result["misfit_max_deg"])
    assert result["misfit_deg"].mean() == pytest.approx(result["misfit_mean_deg"])
    assert np.all(result["slip_tendency"] > 0)
    for k in (1, 2, 3):
        assert result["bootstrap"][f"sigma{k}"].shape == (50, 2)
    assert result["bootstrap"]["stress_ratio"].shape == (50,)
    assert result["columns"]["Rake"][0] == "80E"  # the commented header "#Strike	Dip	Rake" names it


def test_a_seed_gives_the_same_resamples_with_any_threads(source_dir):
    one = faldoran.invert(crete(source_dir), bootstrap=80, seed=11, threads=1, sense="N")
    two = faldoran.invert(crete(source_dir), bootstrap=80, seed=11, threads=2, sense="N")
    other = faldoran.invert(crete(source_dir), bootstrap=80, seed=12, threads=2, sense="N")
    for key in ["sigma1", "sigma2", "sigma3", "stress_ratio"]:
        assert np.array_equal(one["bootstrap"][key], two["bootstrap"][key]), key
    assert one["confidence"] == two["confidence"]
    assert not np.array_equal(one["bootstrap"]["stress_ratio"], other["bootstrap"]["stress_ratio"])


def test_dip_slip_normal_faults_all_around_give_a_vertical_sigma1():
    # Pure normal slip (rake -90) on planes dipping 60 degrees every 45 degrees of azimuth.
    triples = [(dd, 60.0, -90.0) for dd in range(0, 360, 45)]
    for method in ["michael", "angelier"]:
        result = faldoran.invert(triples, method=method, bootstrap=0)
        assert result["sigma1"]["plunge"] == pytest.approx(90, abs=1e-3), method
        assert result["misfit_max_deg"] == pytest.approx(0, abs=1e-3), method
        assert result["confidence"] is None and result["bootstrap"] is None
        assert list(result["line"]) == list(range(1, 9))


def test_max_misfit_drops_faults_and_marks_them_unused(source_dir):
    result = faldoran.invert(crete(source_dir), bootstrap=0, max_misfit=20, sense="normal")
    assert result["dropped"], "nothing dropped above 20 degrees"
    assert sorted(result["dropped"]) == [int(n) for n in result["line"][~result["used"]]]
    assert result["faults_used"] + len(result["dropped"]) == result["faults_read"] == 38


def test_lines_of_a_file_are_rejected_with_their_reasons(tmp_path):
    path = tmp_path / "fallas.csv"
    path.write_text("site,dd,dip,striae_trend,striae_plunge,sense\nA,90,60,90,60,N\nB,90,60,90,48,N\n"
                    "C,0,45,0,45,N\nD,180,50,180,50,N\nE,270,70,270,70,N\nF,45,60,45,60,X\n", encoding="utf-8")
    result = faldoran.invert(path, bootstrap=0)
    assert result["columns"]["site"] == ["A", "C", "D", "E"]
    assert result["rejected"] == [
        (3, "estría a 12.0 grados del plano de falla (más de 10)"),
        (7, 'sentido desconocido: "X" (N, I, R, T, D, S, +1, -1, o normal, inversa, reverse, thrust, dextral, '
            'sinistral)')]


@pytest.mark.parametrize(
    "faults,kwargs,error,text",
    [
        ([(90, 60, -90), (0, 45, -90), (180, 50, -80)], {}, ValueError, "datos insuficientes"),
        ([(90, 60, -90)] * 5, {}, ValueError, "datos insuficientes"),
        ([(90, 95, -90)], {}, ValueError, "la falla 1: buzamiento fuera de rango"),
        ([(90, 60, 200)], {}, ValueError, "la falla 1: cabeceo fuera de rango"),
        ([(90, 60)], {}, ValueError, "no es una terna"),
        ([(90, 60, -90)] * 5, {"method": "bott"}, ValueError, "método desconocido"),
        ([(90, 60, -90)] * 5, {"sense": "N"}, ValueError, "sense se usa con un archivo"),
        ([(90, 60, -90)] * 5, {"threads": 300}, ValueError, "threads"),
        ([(90, 60, -90)] * 5, {"bootstrap": -1}, ValueError, "bootstrap"),
        ([(90, 60, -90)] * 5, {"bootstrap": 39}, ValueError, "al menos 40 remuestreos"),
        ([(dd, 60.0, -90.0) for dd in range(0, 360, 45)], {"max_misfit": 0}, ValueError, "desajuste máximo"),
    ],
)
def test_bad_faults_and_arguments(faults, kwargs, error, text):
    with pytest.raises(error, match=text):
        faldoran.invert(faults, **kwargs)


def test_files_that_give_no_fault(source_dir, tmp_path):
    with pytest.raises(FileNotFoundError):
        faldoran.invert(tmp_path / "no-existe.txt")
    with pytest.raises(ValueError, match="ninguna falla aceptada \\(línea 6: falta el sentido del movimiento"):
        faldoran.invert(crete(source_dir))
    with pytest.raises(ValueError, match="sentido desconocido"):
        faldoran.invert(crete(source_dir), sense="oblicuo")
    empty = tmp_path / "vacio.csv"
    empty.write_text("dd,dip,rake\n", encoding="utf-8")
    with pytest.raises(ValueError, match="ninguna falla aceptada"):
        faldoran.invert(empty)


def test_too_few_usable_resamples_give_no_confidence():
    # Four planes: most resamples repeat a plane and cannot determine the
    # tensor, so no 95 % interval can be stated (as --invert --json says).
    four = [(90, 60, -80), (0, 45, -100), (180, 50, -70), (270, 70, -95)]
    with pytest.warns(UserWarning, match="la confianza del 95 % necesita al menos 40"):
        result = faldoran.invert(four, bootstrap=100)
    assert result["confidence"] is None and result["bootstrap"] is None
