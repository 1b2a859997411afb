# faldoran.classify: measured planes under the stress at which intact rock
# fails (the sweep's criteria) or under measured stress magnitudes.
import math
import os
import subprocess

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
        (("/no/existe/planos.csv",), {}, OSError),                # the CLI's file checks
    ],
)
def test_bad_planes_or_stress_are_clear_errors(args, kwargs, error):
    with pytest.raises(error):
        faldoran.classify(*args, **kwargs)


@pytest.mark.parametrize(
    "plane,reason",
    [
        ((-1, 45), "dirección de buzamiento fuera de rango (0 a 360)"),
        ((720.5, 45), "dirección de buzamiento fuera de rango (0 a 360)"),
        ((float("nan"), 45), "dirección de buzamiento fuera de rango (0 a 360)"),
        ((10, 90.5), "buzamiento fuera de rango (0 a 90)"),
        ((10, -1e-300), "buzamiento fuera de rango (0 a 90)"),
    ],
)
def test_angles_out_of_range_are_refused_as_the_reader_refuses_them(tmp_path, plane, reason):
    with pytest.raises(ValueError, match=r"^el plano 2: " + reason.replace("(", r"\(").replace(")", r"\)") + "$"):
        faldoran.classify([(10, 20), plane])
    # The same angles in a file: the reader rejects the line for the same
    # reason (a NaN is no number a file can hold).
    if any(math.isnan(x) for x in plane):
        return
    path = tmp_path / "planos.csv"
    path.write_text("dd,dip\n%r,%r\n10,20\n" % plane, encoding="utf-8")
    assert faldoran.classify(path)["rejected"] == [(2, reason)]


def test_the_ends_of_the_ranges_and_minus_zero_read_as_in_a_file(tmp_path):
    table = faldoran.classify([(360, 90), (-0.0, -0.0)])
    assert list(table["dip_direction"]) == [0.0, 0.0]
    assert list(table["dip"]) == [90.0, 0.0]
    assert not any(math.copysign(1, x) < 0 for x in list(table["dip_direction"]) + list(table["dip"]))
    path = tmp_path / "planos.csv"
    path.write_text("dd,dip\n360,90\n-0,-0\n", encoding="utf-8")
    from_file = faldoran.classify(path)
    for column in ["dip_direction", "dip", "pole_trend", "pole_plunge"]:
        assert list(from_file[column]) == list(table[column]), column


def test_a_planes_file_is_checked_as_the_cli_checks_it(cli, tmp_path):
    fifo = tmp_path / "tuberia"
    os.mkfifo(fifo)
    big = tmp_path / "grande.csv"
    big.write_text("dd,dip\n", encoding="utf-8")
    os.truncate(big, 64 * 1024 * 1024 + 1)  # sparse: no disk used
    cases = [
        (tmp_path / "no-existe.csv", FileNotFoundError),
        (tmp_path, IsADirectoryError),
        (fifo, PermissionError),          # refused at once, not waited for
        ("/dev/zero", PermissionError),   # never read
        (big, OSError),
    ]
    for path, error in cases:
        with pytest.raises(error) as raised:
            faldoran.classify(path)
        # The CLI's message, word for word.
        done = subprocess.run([cli, "--planes", str(path)], capture_output=True, text=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        assert done.returncode == 1, path
        assert raised.value.strerror in done.stderr, (raised.value.strerror, done.stderr)
        assert raised.value.strerror.startswith(str(path) + ": ")


def test_a_layout_without_planes_is_a_value_error_with_the_cli_message(tmp_path):
    path = tmp_path / "planos.csv"
    path.write_text("buzamiento,sitio\n10,a\n", encoding="utf-8")
    with pytest.raises(ValueError, match="^" + str(path) + ": no hay columna de dirección"):
        faldoran.classify(path)
def test_open_planes_have_nan_slip_tendency_with_one_warning():
    # Pp 60 above Shmin 50: the plane facing east (sigma_n' -10) is held
    # open; the horizontal one (sigma_n' 40) is not.
    with pytest.warns(UserWarning) as caught:
        table = faldoran.classify([(0.0, 0.0), (90.0, 90.0), (90.0, 45.0)], stress=dict(MAGNITUDES, pp=60.0))
    texts = [str(w.message) for w in caught]
    assert sum("tendencia al deslizamiento vacía en 1 de 3 planos" in t for t in texts) == 1, texts
    assert any("Pp = 60 MPa supera a Shmin = 50 MPa" in t for t in texts), texts
    assert table["sigma_n_mpa"][1] == pytest.approx(-10.0, abs=1e-9)
    assert math.isnan(table["slip_tendency"][1]) and math.isnan(table["slip_tendency_norm"][1])
    assert table["dilation_tendency"][1] == pytest.approx(1.0, abs=1e-9)
    assert table["slip_tendency"][0] == pytest.approx(0.0, abs=1e-12)
    assert table["slip_tendency"][2] == pytest.approx(25.0 / 15.0, rel=1e-12)  # sigma_n' 75 - 60, tau 25


@pytest.mark.parametrize("stress,said", [
    (dict(MAGNITUDES, shmin=0.0), "Shmin = 0 MPa no es una compresión"),
    (dict(MAGNITUDES, pp=-5.0), "Pp = -5 MPa es negativa"),
])
def test_questionable_stresses_are_computed_with_a_warning(stress, said):
    with pytest.warns(UserWarning, match=said):
        table = faldoran.classify([(0.0, 45.0)], stress=stress)
    assert len(table["slip_tendency"]) == 1


def test_a_usual_stress_gives_no_warning():
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        faldoran.classify([(0.0, 45.0)], stress=dict(MAGNITUDES, pp=20.0))


def test_a_headerless_file_takes_the_clis_columns_notation_and_wrap(cli, source_dir, tmp_path):
    # kinematic_data1.txt gives dip first, then dip direction, and no header:
    # read as dip direction/dip it gives a few planes, and says it assumed so.
    data = source_dir / "tests" / "data" / "kinematic_data1.txt"
    with pytest.warns(UserWarning, match="se supone dirección de buzamiento/buzamiento"):
        assumed = faldoran.classify(data)
    assert len(assumed["dip"]) < 100
    told = faldoran.classify(data, columns="dip,dip_direction")
    same = faldoran.classify(data, columns=["dip", "dip_direction"])
    assert len(told["dip"]) == 199 and [line for line, _ in told["rejected"]] == [95]
    assert np.array_equal(told["dip_direction"], same["dip_direction"])
    table = tmp_path / "t.csv"
    subprocess.run([cli, "--planes", str(data), "--columns", "dip,dip_direction", "--classify", str(table)],
                   check=True, capture_output=True)
    rows = table.read_text().splitlines()[1:]
    assert [float(r.split(",")[0]) for r in rows] == list(told["dip_direction"])
    wrapped = faldoran.classify(data, columns="dip,dip_direction", wrap_azimuths=True)
    assert len(wrapped["dip"]) == 200 and wrapped["dip_direction"][94] == 4
    # The same columns read as poles: the first is the pole's plunge, the plane's dip its complement.
    pole = faldoran.classify(data, columns="plunge,trend", notation="pole")
    assert np.allclose(pole["pole_plunge"], told["dip"], atol=1e-12)
    assert np.allclose(pole["dip"], 90 - told["dip"], atol=1e-12)


@pytest.mark.parametrize("kwargs,error,text", [
    ({"columns": "dip,dip_direction"}, ValueError, "se usan con un archivo"),
    ({"notation": "dd"}, ValueError, "se usan con un archivo"),
    ({"wrap_azimuths": True}, ValueError, "se usan con un archivo"),
])
def test_reading_options_go_with_a_file_only(kwargs, error, text):
    with pytest.raises(error, match=text):
        faldoran.classify([(90, 45)], **kwargs)


def test_an_unknown_notation_or_an_empty_column_name_is_refused(source_dir):
    data = source_dir / "tests" / "data" / "kinematic_data1.txt"
    with pytest.raises(ValueError, match="notación desconocida"):
        faldoran.classify(data, notation="quadrants")
    with pytest.raises(ValueError, match="un nombre vacío"):
        faldoran.classify(data, columns="dip,,dip_direction")


def test_a_planes_own_friction_column_decides_its_reactivation(source_dir, cli, tmp_path):
    # weak (0.2) slips and strong (1.0) holds, the other way round from
    # Friction2 (0.6, which the empty value takes); the same as the CLI's table.
    path = source_dir / "tests" / "data" / "layouts" / "own_friction.csv"
    table = faldoran.classify(str(path))
    assert list(table["id"]) == ["weak", "strong", "plain", "same"]
    assert list(table["reactivated"]) == [True, False, True, False]
    plain = faldoran.classify([(90.0, 45.0)])
    assert table["margin_mpa"][2] == plain["margin_mpa"][0]
    assert table["margin_mpa"][1] < 0 < plain["margin_mpa"][0]
    out = tmp_path / "t.csv"
    subprocess.run([cli, "--planes", str(path), "--classify", str(out)], check=True, capture_output=True)
    rows = [line.split(",") for line in out.read_text().splitlines()[1:]]
    np.testing.assert_array_equal([float(r[11]) for r in rows], table["critical_dpf_mpa"])
