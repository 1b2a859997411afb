# faldoran.classify: measured planes under the stress at which intact rock
# fails (the sweep's criteria) or under measured stress magnitudes.
import math

import numpy as np
import pytest

import faldoran

MAGNITUDES = {"sv": 100.0, "shmax": 80.0, "shmin": 50.0, "pp": 0.0, "shmax_azimuth": 0.0}


def test_sweep_poles_classify_as_reactivated_with_the_same_margins():
    # Normal regime, SHmax to the north: the net is the geographic one, so
    # the planes the sweep found re-activated are so here, by the same margin
    # (to the rounding of the attitudes the sweep reports, a few 1e-6 MPa).
    swept = faldoran.sweep({}, "normal", 1.0)
    planes = list(zip(swept["dip_direction"], swept["dip"]))
    table = faldoran.classify(planes)
    assert table["reactivated"].all()
    np.testing.assert_allclose(table["margin_mpa"], swept["margin_mpa"], rtol=0, atol=1e-5)
    assert list(table["line"]) == list(range(1, len(planes) + 1))


@pytest.mark.parametrize(
    "plane,pp,sigma_n,dilation",
    [
        ((0.0, 0.0), 0.0, 100.0, 0.0),    # horizontal: normal to Sv = sigma1
        ((90.0, 90.0), 0.0, 50.0, 1.0),   # vertical, facing east = Shmin = sigma3
        ((0.0, 90.0), 0.0, 80.0, 0.4),    # vertical, facing north = SHmax = sigma2
        ((0.0, 0.0), 10.0, 90.0, 0.0),    # pore pressure makes it effective
    ],
)
def test_measured_magnitudes_on_principal_planes(plane, pp, sigma_n, dilation):
    table = faldoran.classify([plane], stress=dict(MAGNITUDES, pp=pp))
    assert table["sigma_n_mpa"][0] == pytest.approx(sigma_n, abs=1e-9)
    assert table["tau_mpa"][0] == pytest.approx(0.0, abs=1e-9)
    assert table["dilation_tendency"][0] == pytest.approx(dilation, abs=1e-9)
    assert math.isnan(table["margin_mpa"][0])  # no margin outside the rock-failure stress


def test_a_planes_file_reads_with_its_extra_columns_and_rejected_lines(tmp_path):
    path = tmp_path / "planos.csv"
    path.write_text("site,dip_direction,dip\nA,120,60\nB,300,x\nC,10,35\n", encoding="utf-8")
    table = faldoran.classify(path, stress=MAGNITUDES)
    same = faldoran.classify([(120, 60), (10, 35)], stress=MAGNITUDES)
    assert table["site"] == ["A", "C"]
    assert [line for line, _ in table["rejected"]] == [3]
    for column in ["dip_direction", "dip", "pole_trend", "pole_plunge", "sigma_n_mpa", "tau_mpa",
                   "slip_tendency", "dilation_tendency", "critical_dpf_mpa"]:
        assert np.array_equal(table[column], same[column]), column
    assert list(table["line"]) == [2, 4]


@pytest.mark.parametrize(
    "args,kwargs,error",
    [
        (([(10.0, 95.0)],), {}, ValueError),                       # dip beyond 90
        (([(10.0, 45.0, 3.0)],), {}, ValueError),                  # not a pair
        (([(10.0, 45.0)],), {"stress": {"sv": 1.0}}, ValueError),  # magnitudes missing
        (([(10.0, 45.0)],), {"stress": dict(MAGNITUDES, shmin=90.0)}, ValueError),  # SHmax < Shmin
        (("/no/existe/planos.csv",), {}, ValueError),
    ],
)
def test_bad_planes_or_stress_are_clear_errors(args, kwargs, error):
    with pytest.raises(error):
        faldoran.classify(*args, **kwargs)
