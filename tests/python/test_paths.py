# Files given to classify and invert: any name the system can open (str,
# bytes, os.PathLike; names that are not UTF-8), never a shorter name than
# the one given, a file without an accepted plane as the CLI's error, and
# texts of the file that are not UTF-8 read as Windows-1252.
import os
import pathlib
import subprocess
import warnings

import numpy as np
import pytest

import faldoran

PLANES = b"dd,dip,sitio\n120,60,a\n300,45,b\n10,80,c\n"
FAULTS = b"dd,dip,rake\n" + b"".join(b"%d,60,-90\n" % dd for dd in range(0, 360, 45))
CALLS = {
    "classify": (PLANES, lambda path: faldoran.classify(path)["sigma_n_mpa"]),
    "invert": (FAULTS, lambda path: faldoran.invert(path, bootstrap=0)["misfit_deg"]),
}


def run_cli(cli, args):
    return subprocess.run([cli] + args, capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


@pytest.mark.parametrize("function", sorted(CALLS))
def test_a_name_that_is_not_utf8_is_read_in_every_form(cli, tmp_path, function):
    content, call = CALLS[function]
    plain = tmp_path / "datos.csv"
    plain.write_bytes(content)
    raw = os.fsencode(tmp_path) + b"/datos-\xff\xfe.csv"
    with open(raw, "wb") as f:
        f.write(content)
    expected = call(plain)
    as_str = os.fsdecode(raw)  # '\udcff\udcfe': the surrogates of os.fsdecode
    for path in (as_str, raw, pathlib.Path(as_str)):
        assert np.array_equal(call(path), expected), repr(path)
    # The CLI opens the same name.
    option = "--planes" if function == "classify" else "--faults"
    assert run_cli(cli, [option.encode(), raw] + ([] if function == "classify" else [b"--invert"])).returncode == 0
    # A missing one is named in its error as Python names it.
    with pytest.raises(FileNotFoundError) as raised:
        call(as_str + "-no")
    assert raised.value.strerror.startswith(as_str + "-no: ")


@pytest.mark.parametrize("function", sorted(CALLS))
def test_a_name_with_a_nul_is_refused_not_cut_short(tmp_path, function):
    content, call = CALLS[function]
    path = tmp_path / "datos.csv"
    path.write_bytes(content)
    # Cut at the NUL, each of these names a file that exists.
    for bad in (str(path) + "\0.bak", os.fsencode(path) + b"\0", pathlib.Path(str(path) + "\0x")):
        with pytest.raises(ValueError, match="contiene un carácter nulo"):
            call(bad)


def test_bytes_are_a_path_not_a_list_of_planes(tmp_path):
    path = tmp_path / "datos.csv"
    path.write_bytes(PLANES)
    assert np.array_equal(faldoran.classify(os.fsencode(path))["dip"], [60, 45, 80])
    with pytest.raises(FileNotFoundError):
        faldoran.classify(os.fsencode(tmp_path / "no-existe.csv"))
    with pytest.raises(FileNotFoundError):
        faldoran.invert(os.fsencode(tmp_path / "no-existe.csv"))


@pytest.mark.parametrize("content,reason", [
    (b"", r"ningún plano aceptado \(el archivo no tiene líneas de datos\)"),
    (b"dd,dip\n", r"ningún plano aceptado \(el archivo no tiene líneas de datos\)"),
    (b"dd,dip\n400,10\n10,95\n", r"ningún plano aceptado \(línea 2: dirección de buzamiento fuera de rango \(0 a 360\)\)"),
])
def test_a_file_without_an_accepted_plane_is_the_clis_error(cli, tmp_path, content, reason):
    path = tmp_path / "planos.csv"
    path.write_bytes(content)
    with pytest.raises(ValueError, match="^" + str(path) + ": " + reason + "$") as raised:
        faldoran.classify(path)
    done = run_cli(cli, ["--planes", str(path)])
    assert done.returncode == 1
    assert str(raised.value) in done.stderr.decode("utf-8")


def test_texts_that_are_not_utf8_are_read_as_windows_1252(tmp_path):
    # A Latin-1 spreadsheet export: its name column and values, decoded
    # (Windows-1252 holds Latin-1's letters); encoding= may say it.
    path = tmp_path / "latin1.csv"
    path.write_bytes("dd;dip;año;sitio\n120;60;1998;Peña\n300;45,5;2001;Güell\n400;10;1;x\n".encode("latin-1"))
    for encoding in (None, "latin-1"):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            table = faldoran.classify(path, encoding=encoding)
        assert "año" in table
        assert list(table["sitio"]) == ["Peña", "Güell"]
    with pytest.raises(ValueError, match="no es UTF-8 válido"):
        faldoran.classify(path, encoding="utf-8")
    assert [line for line, _ in table["rejected"]] == [4]


def test_skip_leaves_out_the_lines_told(tmp_path):
    # A title above the header: skipped by itself with a warning, or by skip=1 without.
    path = tmp_path / "titled.txt"
    path.write_text("Stereonet export\nID\tStrike\tDip\n1\t30\t45\n2\t210\t60\n3\t300\t10\n", encoding="utf-8")
    with pytest.warns(UserWarning, match="se salta la línea 1"):
        alone = faldoran.classify(path)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        told = faldoran.classify(path, skip=1)
    assert list(told["ID"]) == list(alone["ID"]) == ["1", "2", "3"]
    with pytest.raises(ValueError, match="skip y encoding se usan con un archivo"):
        faldoran.classify([(10, 20)], skip=1)
    with pytest.raises(ValueError, match="codificación no admitida"):
        faldoran.classify(path, encoding="ebcdic")
