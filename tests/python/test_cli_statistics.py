# faldoran-cli --planes FILE --json gives the poles' orientation statistics:
# checked against numpy's own orientation tensor and Fisher mean, and, for
# a set of identical poles, the nulls JSON needs for infinite values.
import json
import math
import os
import subprocess

import numpy as np
import pytest


def cli_json(cli, path):
    done = subprocess.run([cli, "--planes", str(path), "--json"], capture_output=True, text=True,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True)
    return json.loads(done.stdout)


def pole_vector(dip_direction, dip):
    # The plane's lower-hemisphere normal, north-east-down.
    trend, plunge = math.radians(dip_direction + 180.0), math.radians(90.0 - dip)
    return np.array([math.cos(plunge) * math.cos(trend), math.cos(plunge) * math.sin(trend), math.sin(plunge)])


def line_of(v):
    if v[2] < 0:
        v = -v
    trend = math.degrees(math.atan2(v[1], v[0])) % 360.0
    return trend, math.degrees(math.asin(min(1.0, v[2])))


def axial_angle(a, b):
    # Degrees between two axes (a line and its antipode are one axis).
    va, vb = (np.array([math.cos(math.radians(p)) * math.cos(math.radians(t)),
                        math.cos(math.radians(p)) * math.sin(math.radians(t)),
                        math.sin(math.radians(p))]) for t, p in (a, b))
    return math.degrees(math.acos(min(1.0, abs(float(va @ vb)))))


def test_statistics_of_a_field_set_are_numpys(cli, tmp_path):
    planes = [(120, 60), (130, 55), (110, 65), (300, 85), (125, 40), (140, 70), (115, 50), (290, 80)]
    path = tmp_path / "planos.csv"
    path.write_text("dip_direction,dip\n" + "".join(f"{d},{p}\n" for d, p in planes), encoding="utf-8")
    stats = cli_json(cli, path)["statistics"]

    poles = np.array([pole_vector(d, p) for d, p in planes])
    tensor = poles.T @ poles / len(poles)
    values, vectors = np.linalg.eigh(tensor)
    order = np.argsort(values)[::-1]
    values, vectors = values[order], vectors[:, order]
    assert stats["count"] == len(planes)
    assert stats["eigenvalues"] == pytest.approx(list(values), abs=1e-12)
    for got, want in zip(stats["eigenvectors"], vectors.T):
        assert axial_angle((got["trend"], got["plunge"]), line_of(want)) < 1e-6
    assert axial_angle((stats["girdle_pole_trend"], stats["girdle_pole_plunge"]), line_of(vectors[:, 2])) < 1e-6
    # Fisher's mean of the poles turned to the first eigenvector's side:
    # the steep planes' poles straddle the horizontal and must not cancel.
    turned = np.array([p if p @ vectors[:, 0] >= 0 else -p for p in poles])
    resultant = turned.sum(axis=0)
    r = float(np.linalg.norm(resultant))
    assert axial_angle((stats["mean_trend"], stats["mean_plunge"]), line_of(resultant / r)) < 1e-6
    n = len(planes)
    assert stats["fisher_k"] == pytest.approx((n - 1) / (n - r), rel=1e-9)
    alpha95 = math.degrees(math.acos(1 - (n - r) / r * ((1 / 0.05) ** (1 / (n - 1)) - 1)))
    assert stats["alpha95"] == pytest.approx(alpha95, rel=1e-9)
    s1, s2, s3 = values
    assert stats["woodcock_k"] == pytest.approx(math.log(s1 / s2) / math.log(s2 / s3), rel=1e-9)
    assert stats["woodcock_c"] == pytest.approx(math.log(s1 / s3), rel=1e-9)


def test_identical_poles_give_nulls_for_the_unbounded_values(cli, tmp_path):
    path = tmp_path / "iguales.csv"
    path.write_text("dip_direction,dip\n90,45\n90,45\n90,45\n", encoding="utf-8")
    stats = cli_json(cli, path)["statistics"]
    assert stats["count"] == 3
    assert (stats["mean_trend"], stats["mean_plunge"]) == pytest.approx((270.0, 45.0), abs=1e-9)
    assert stats["fisher_k"] is None and stats["woodcock_k"] is None and stats["woodcock_c"] is None
    assert stats["alpha95"] == 0
    assert stats["eigenvalues"] == pytest.approx([1.0, 0.0, 0.0], abs=1e-12)


def test_a_run_without_planes_has_no_statistics(cli):
    done = subprocess.run([cli, "--json"], capture_output=True, text=True, check=True,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    assert "statistics" not in json.loads(done.stdout)


def test_the_module_gives_the_same_statistics_as_the_cli(cli, tmp_path):
    import faldoran
    planes = [(120, 60), (130, 55), (110, 65), (300, 85), (125, 40), (140, 70)]
    path = tmp_path / "planos.csv"
    path.write_text("dip_direction,dip\n" + "".join(f"{d},{p}\n" for d, p in planes), encoding="utf-8")
    want = cli_json(cli, path)["statistics"]
    got = faldoran.classify(str(path))["statistics"]
    assert got["count"] == want["count"]
    for key in ("mean_trend", "mean_plunge", "fisher_k", "alpha95", "woodcock_k", "woodcock_c",
                "girdle_pole_trend", "girdle_pole_plunge"):
        assert got[key] == pytest.approx(want[key], rel=1e-15, abs=1e-12), key
    assert list(got["eigenvalues"]) == pytest.approx(want["eigenvalues"], abs=1e-15)
    for g, w in zip(got["eigenvectors"], want["eigenvectors"]):
        assert (g["trend"], g["plunge"]) == pytest.approx((w["trend"], w["plunge"]), abs=1e-12)
