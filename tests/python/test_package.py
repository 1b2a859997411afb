# The package's Python layer: DataFrames and numpy columns in, result
# objects out (DataFrames with the input's index), one warnings policy
# (DataWarning), English messages unless set_language('es'), values with
# units, signatures and stubs, progress reports.
import inspect
import os
import pathlib
import subprocess
import sys
import warnings

import numpy as np
import pandas as pd
import pytest

import faldoran

LANGUAGE = "en"

PAIRS = [(120, 60), (300, 45), (10, 80), (200, 30), (95.5, 12.25)]
CLASSIFIED = ["dip_direction", "dip", "pole_trend", "pole_plunge", "sigma_n_mpa", "tau_mpa", "slip_tendency",
              "slip_tendency_norm", "dilation_tendency", "critical_dpf_mpa", "margin_mpa", "reactivated"]


def field_frame():
    return pd.DataFrame({"azi": [p[0] for p in PAIRS], "inc": [p[1] for p in PAIRS],
                         "site": list("abcde")}, index=[f"s{k}" for k in range(10, 15)])


def assert_same_values(table, reference):
    for column in CLASSIFIED:
        assert np.array_equal(np.asarray(table[column]), np.asarray(reference[column]), equal_nan=True), column


@pytest.mark.parametrize("planes,kwargs", [
    (field_frame(), {"columns": {"azi": "dip_direction", "inc": "dip"}}),
    (field_frame().rename(columns={"azi": "dd", "inc": "dip"}), {}),                   # the reader's synonyms
    (field_frame().rename(columns={"azi": "Dip Direction", "inc": "buzamiento"}), {}),
    (np.array(PAIRS, dtype=np.float64), {}),                                            # one (n, 2) array
    ((np.array([p[0] for p in PAIRS]), np.array([p[1] for p in PAIRS], dtype=np.float32)), {}),  # separate columns
    (field_frame().assign(strike=lambda f: (f.azi - 90) % 360).drop(columns="azi")
     .rename(columns={"inc": "dip"}), {}),                                              # right-hand-rule strike
])
def test_every_form_of_planes_gives_the_values_of_the_pairs(planes, kwargs):
    reference = faldoran.classify(PAIRS, {"Friction2": 0.5})
    result = faldoran.classify(planes, {"Friction2": 0.5}, **kwargs)
    assert_same_values(result.planes, reference)
    assert list(result.planes.columns[-len(CLASSIFIED):]) == CLASSIFIED
    if isinstance(planes, pd.DataFrame):
        assert list(result.planes.index) == list(planes.index)
        assert list(result.planes["site"]) == list("abcde")


def test_rejected_rows_keep_their_labels_and_warn_once():
    frame = field_frame()
    frame.loc["s11", "azi"] = 400
    frame.loc["s13", "inc"] = np.nan
    with pytest.warns(faldoran.DataWarning, match="^2 of 5 rows rejected") as caught:
        result = faldoran.classify(frame, columns={"azi": "dip_direction", "inc": "dip"})
    assert len([w for w in caught if issubclass(w.category, faldoran.DataWarning)]) == 1
    assert caught[0].filename == __file__  # said at the caller's line
    assert list(result.planes.index) == ["s10", "s12", "s14"]
    assert list(result.rejected.index) == ["s11", "s13"]
    assert result.rejected.loc["s11", "reason"] == "dip direction out of range (0 to 360)"
    assert "out of range" in result.rejected.loc["s13", "reason"]


@pytest.mark.parametrize("planes,kwargs,error,message", [
    (pd.DataFrame({"a": [1.0], "b": [2.0]}), {}, ValueError, "no columns of attitudes"),
    (field_frame(), {"columns": {"nope": "dip"}}, ValueError, "does not have: \\['nope'\\]"),
    (field_frame().assign(dd=1.0, dipdir=2.0, dip=3.0), {}, ValueError, "two columns of one meaning"),
    (np.array(PAIRS, dtype=complex), {}, TypeError, "not complex"),
    (np.array(PAIRS)[:, :1], {}, ValueError, "shape \\(n, 2\\)"),
    (field_frame().assign(azi=[400] * 5), {"columns": {"azi": "dd", "inc": "dip"}}, ValueError,
     "^no plane accepted \\(row 1: dip direction out of range \\(0 to 360\\)\\)$"),
])
def test_bad_tables_are_refused_with_a_clear_error(planes, kwargs, error, message):
    with pytest.raises(error, match=message):
        faldoran.classify(planes, **kwargs)


def test_a_file_takes_the_readers_options(tmp_path):
    # skip= and encoding= are handed to the reader's options (skipLines,
    # encoding); what the reader does with them is its own tests' matter.
    path = tmp_path / "campo.txt"
    path.write_bytes("# dip, dip direction, sitio\n60 120 Peña\n45 300 Güell\n".encode("utf-8"))
    result = faldoran.classify(path, columns={"a": "dip", "b": "dip_direction", "c": "sitio"}, skip=0,
                               encoding="UTF8")
    assert np.array_equal(result.planes["dip_direction"], [120, 300])
    assert list(result.planes["line"]) == [2, 3] and list(result.planes["sitio"]) == ["Peña", "Güell"]
    plain = tmp_path / "sin-cabecera.txt"
    plain.write_bytes(b"120 60\n300 45\n")
    with pytest.warns(faldoran.DataWarning, match="dip direction/dip is assumed"):
        told = faldoran.classify(plain, encoding="cp1252")
    assert told.warnings and all("assumed" in w for w in told.warnings)
    for kwargs, message in (({"encoding": "utf-7"}, "unsupported encoding"), ({"skip": -1}, "skip must be an integer"),
                            ({"skip": True}, "skip must be an integer")):
        with pytest.raises((ValueError, TypeError), match=message):
            faldoran.classify(path, **kwargs)
    with pytest.raises(ValueError, match="go with a file"):
        faldoran.classify(PAIRS, skip=1)


FAULTS = pd.DataFrame({"fazi": [0, 90, 180, 270, 45, 135, 225, 315], "finc": [60] * 8,
                       "lazi": [0, 90, 180, 270, 45, 135, 225, 315], "linc": [60] * 8,
                       "sense": ["N", "normal", "N", "N", "n", "N", "Normal", "N"]})


def test_faults_from_a_dataframe_are_the_files(tmp_path):
    path = tmp_path / "fallas.csv"
    FAULTS.to_csv(path, index=False)
    roles = {"fazi": "dip_direction", "finc": "dip", "lazi": "striae_trend", "linc": "striae_plunge"}
    from_frame = faldoran.invert(FAULTS, bootstrap=0, columns=roles)
    from_file = faldoran.invert(path, bootstrap=0, columns=",".join(list(roles.values()) + ["sense"]))
    for key in ("sigma1", "sigma2", "sigma3", "stress_ratio", "misfit_mean_deg"):
        assert from_frame[key] == from_file[key], key
    assert from_frame.sigma1["plunge"] > 89
    assert np.array_equal(from_frame.faults["misfit_deg"], from_file.faults["misfit_deg"])


def test_the_tables_are_dicts_of_arrays_without_pandas():
    script = ("import sys; sys.modules['pandas'] = None\n"
              "import faldoran\n"
              "r = faldoran.classify([(10, 20), (200, 60)])\n"
              "assert isinstance(r.planes, dict) and list(r.planes['dip']) == [20, 60], r.planes\n"
              "assert isinstance(r.statistics, dict) and r.statistics['count'][0] == 2\n"
              "assert isinstance(r.rejected, dict) and len(r.rejected['line']) == 0\n"
              "print('ok')\n")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=dict(os.environ))
    assert done.stdout.strip() == "ok", done.stderr


@pytest.mark.parametrize("call,english,spanish", [
    (lambda: faldoran.sweep({"Gravity": 9.8}), 'unknown parameter: "Gravity"', 'parámetro desconocido: "Gravity"'),
    (lambda: faldoran.sweep({"Depth": "1e4000"}), 'the value "1e4000" of Depth is outside its valid range, 0 to 30000 m',
     'el valor "1e4000" de Depth está fuera de su intervalo válido, de 0 a 30000 m'),
    (lambda: faldoran.sweep(step=0.001), "the step must lie between 0.01 and 10 degrees", "el paso debe estar entre 0.01 y 10 grados"),
    (lambda: faldoran.classify([(400, 10)]), "plane 1: dip direction out of range (0 to 360)",
     "el plano 1: dirección de buzamiento fuera de rango (0 a 360)"),
    (lambda: faldoran.invert([(10, 60, -90)] * 2, bootstrap=0), None, None),
    (lambda: faldoran.study([("PPF1", 0, 1, 1)]), "the number of values of PPF1 must be an integer from 2 to",
     "el número de valores de PPF1 debe ser un entero entre 2 y"),
])
def test_messages_are_english_unless_spanish_is_set(call, english, spanish):
    with pytest.raises(ValueError) as raised:
        call()
    text = str(raised.value)
    for word in ("debe", "fuera", "desconocid", "ningún", "archivo", " de "):
        assert word not in text, text
    if english:
        assert text.startswith(english)
    faldoran.set_language("es")
    with pytest.raises(ValueError) as raised:
        call()
    if spanish:
        assert str(raised.value).startswith(spanish)
    assert str(raised.value) != text


def test_a_missing_file_is_english_and_keeps_its_errno(tmp_path):
    with pytest.raises(FileNotFoundError) as raised:
        faldoran.classify(tmp_path / "nada.csv")
    assert raised.value.strerror == f"{tmp_path / 'nada.csv'}: cannot open the planes file (no such file or folder)" \
        or "cannot open the planes file" in raised.value.strerror
    assert "archivo" not in raised.value.strerror


@pytest.mark.parametrize("words", [("lateral", "strike-slip", "Strike-Slip", "desgarre"),
                                   ("inverso", "reverse", "inversa", "thrust")])
def test_regime_words_of_both_languages(words):
    results = [faldoran.sweep(regime=w, step=5) for w in words]
    for r in results[1:]:
        assert np.array_equal(r["margin_mpa"], results[0]["margin_mpa"])
        assert r["regime"] == words[0]


@pytest.mark.parametrize("notation", ["rhr", "strike", "rumbo", "right-hand rule"])
def test_notation_words_of_both_languages(notation):
    strikes = np.array([(p[0] - 90) % 360 for p in PAIRS]), np.array([p[1] for p in PAIRS])
    assert_same_values(faldoran.classify(strikes, notation=notation).planes, faldoran.classify(PAIRS))


STRESS = {"sv": 250, "shmax": 200, "shmin": 140, "pp": 100, "shmax_azimuth": 35}


@pytest.mark.parametrize("texts,numbers", [
    ({"sv": "250 MPa", "shmax": "200000 kPa", "shmin": "1400 bar", "pp": "0.1 GPa"}, {}),
    ({"sv": "1 psi/ft", "pp": "0.45 psi/ft", "depth": "10000 ft"},
     {"sv": 10000 * 0.00689475729, "pp": 4500 * 0.00689475729}),
    ({"sv": "25 MPa/km", "depth": "10 km"}, {"sv": 250.0}),
])
def test_stresses_with_units(texts, numbers):
    given = dict(STRESS, **texts)
    expected = faldoran.classify(PAIRS, stress=dict(STRESS, **numbers))
    got = faldoran.classify(PAIRS, stress=given).planes
    for column in CLASSIFIED:
        assert np.allclose(got[column], expected[column], rtol=1e-12, atol=0, equal_nan=True), column


def test_stress_keys_as_the_cli_writes_them_and_the_azimuth_argument():
    expected = faldoran.classify(PAIRS, stress=STRESS).planes
    written = {"Sv": 250, "SHmax": 200, "Shmin": 140, "Pp": 100}
    got = faldoran.classify(PAIRS, stress=written, shmax_azimuth=35).planes
    for column in CLASSIFIED:
        assert np.array_equal(got[column], expected[column], equal_nan=True), column
    # An azimuth inside the stress wins over the argument.
    inside = faldoran.classify(PAIRS, stress=dict(written, SHMAX_AZIMUTH=35), shmax_azimuth=80).planes
    assert np.array_equal(inside["tau_mpa"], expected["tau_mpa"], equal_nan=True)


@pytest.mark.parametrize("value,message", [("1.1 psi/ft", "needs a depth"), ("45 furlongs", "invalid value with a unit")])
def test_bad_units_are_refused(value, message):
    with pytest.raises(ValueError, match=message):
        faldoran.classify(PAIRS, stress=dict(STRESS, sv=value))


def test_signatures_docstrings_and_stubs():
    names = {"classify": ["planes", "params", "regime", "shmax_azimuth", "stress", "use_inversion", "columns",
                          "notation", "skip", "encoding", "wrap_azimuths"],
             "invert": ["faults", "method", "bootstrap", "seed", "threads", "max_misfit", "sense", "columns",
                        "notation", "skip", "encoding", "wrap_azimuths", "progress"],
             "study": ["vary", "params", "regime", "step", "threads", "progress"]}
    for function, expected in names.items():
        signature = inspect.signature(getattr(faldoran, function))
        assert list(signature.parameters) == expected
        doc = getattr(faldoran, function).__doc__
        assert "Parameters\n    ----------" in doc and "Returns" in doc
    assert inspect.signature(faldoran.invert).parameters["bootstrap"].default == 500
    doc = " ".join(faldoran.__doc__.split())
    assert "compression positive" in doc and "north-east-down" in doc and "effective" in doc
    package = pathlib.Path(faldoran.__file__).parent
    assert (package / "py.typed").exists()
    stub = (package / "__init__.pyi").read_text()
    assert "def classify(" in stub and "ClassifyResult" in stub
    assert "def classify(" in (package / "_faldoran.pyi").read_text()


def test_progress_reports_to_the_total_and_a_failing_callback_stops_the_run():
    seen = []
    faldoran.monte_carlo(40, {"Friction2": ("normal", 0.1)}, step=5, threads=2, progress=lambda d, t: seen.append((d, t)))
    assert seen and seen[-1] == (40, 40)
    assert all(t == 40 for _, t in seen) and [d for d, _ in seen] == sorted(d for d, _ in seen)

    class Stop(Exception):
        pass

    def stop(done, total):
        raise Stop(f"{done}/{total}")

    with pytest.raises(Stop):
        faldoran.study([("Friction2", 0.2, 0.8, 3)], step=5, progress=stop)
    with pytest.raises(TypeError, match="progress must be a callable"):
        faldoran.study([("Friction2", 0.2, 0.8, 3)], step=5, progress="yes")


def test_progress_true_shows_a_tqdm_bar():
    script = ("import faldoran\n"
              "faldoran.invert([(dd, 60, -90) for dd in range(0, 360, 45)], bootstrap=60, threads=1, progress=True)\n")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=dict(os.environ))
    assert done.returncode == 0, done.stderr
    assert "60/60" in done.stderr


def test_a_dataframe_is_taken_by_columns_never_row_by_row(monkeypatch):
    # Row-wise access of any kind fails the call: the columns go to the core
    # as whole numpy arrays, and the table comes back by columns too.
    n = 200000
    rng = np.random.default_rng(5)
    frame = pd.DataFrame({"dd": rng.uniform(0, 360, n), "dip": rng.uniform(0, 90, n), "site": "x"})
    reference = faldoran.classify(np.column_stack([frame.dd.to_numpy(), frame.dip.to_numpy()]))

    def refused(*args, **kwargs):
        raise AssertionError("a row-by-row access")

    for owner, name in ((pd.DataFrame, "iterrows"), (pd.DataFrame, "itertuples"), (pd.DataFrame, "apply"),
                        (pd.Series, "__iter__"), (pd.Series, "apply"), (pd.Series, "tolist")):
        monkeypatch.setattr(owner, name, refused)
    result = faldoran.classify(frame)
    monkeypatch.undo()
    assert len(result.planes) == n
    assert_same_values(result.planes, reference.planes)
