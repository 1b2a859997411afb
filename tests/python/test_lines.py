"""Lines (lineations, striae) in Python: apart from the planes, with their own statistics, never classified;
apsg's layouts read as they are (+1/-1 senses, S1/L1 structures)."""
import pathlib
import numpy as np
import pandas as pd
import pytest

import faldoran

LANGUAGE = "en"
LAYOUTS = pathlib.Path(__file__).resolve().parent.parent / "data" / "layouts"


def test_a_structures_file_gives_its_planes_to_classify_and_its_lines_apart():
    with pytest.warns(faldoran.DataWarning, match="2 lines .* left aside: only planes are classified"):
        result = faldoran.classify(LAYOUTS / "apsg_structures.csv")
    assert list(result.planes["structure"]) == ["S1", "S2"] and list(result.planes["line"]) == [2, 4]
    assert list(result.lines.lines["structure"]) == ["L1", "L3"]
    np.testing.assert_array_equal(result.lines.lines["trend"], [200, 0])   # 360 read as 0
    alone = faldoran.lines(LAYOUTS / "apsg_structures.csv")
    assert alone["planes_left_aside"] == 2
    pd.testing.assert_frame_equal(alone.lines, result.lines.lines)
    pd.testing.assert_frame_equal(alone.statistics, result.lines.statistics)


def test_line_statistics_are_those_of_axes():
    # 0/5 and 180/5 are one axis each side of the horizontal (180/5 is 0/-5): as axes their mean is horizontal,
    # as vectors it would be vertical.
    frame = pd.DataFrame({"lazi": [0, 180, 2, 358], "linc": [5, 5, 0, 0], "site": ["a", "b", "c", "d"]})
    stats = faldoran.lines(frame).statistics
    assert stats["count"][0] == 4
    assert stats["eigenvalue_1"][0] > 0.99
    assert min(abs(stats["mean_trend"][0] - t) for t in (0, 180, 360)) < 1e-9
    assert stats["mean_plunge"][0] == pytest.approx(0, abs=1e-9)


@pytest.mark.parametrize("data, message", [
    (pd.DataFrame({"lazi": [10, 20], "linc": [30, 40]}), r"only lines \(2, lineations or striae\) and no plane"),
    ("lines_only.csv", r"only lines \(2, lineations or striae\) and no plane"),
])
def test_lines_alone_are_refused_by_classify(tmp_path, data, message):
    if isinstance(data, str):
        (tmp_path / data).write_text("lazi,linc\n10,30\n20,40\n")
        data = tmp_path / data
    with pytest.raises(ValueError, match=message):
        faldoran.classify(data)
    faldoran.set_language("es")
    try:
        with pytest.raises(ValueError, match=r"solo hay líneas \(2, lineaciones o estrías\)"):
            faldoran.classify(data)
    finally:
        faldoran.set_language("en")
    assert len(faldoran.lines(data).lines) == 2


def test_lines_refuses_planes_and_bad_rows_with_their_reason(tmp_path):
    planes = tmp_path / "planes.csv"
    planes.write_text("dd,dip\n10,30\n20,40\n")
    with pytest.raises(ValueError, match=r"planes.csv: the file holds only planes \(2\) and no line"):
        faldoran.lines(planes)
    with pytest.warns(faldoran.DataWarning, match="2 of 3 rows rejected"):
        result = faldoran.lines(pd.DataFrame({"t": [10, 400, 20], "p": [5, 5, 95.5]}, index=["x", "y", "z"]),
                                columns={"t": "line_trend", "p": "line_plunge"})
    assert list(result.lines.index) == ["x"]
    assert list(result.rejected.index) == ["y", "z"]
    assert list(result.rejected["reason"]) == ["trend of the line out of range (0 to 360)",
                                               "plunge of the line out of range (0 to 90)"]
    with pytest.raises(ValueError, match="no line accepted"):
        faldoran.lines((np.array([400.0]), np.array([5.0])))


def test_apsg_signed_senses_read_as_the_file_reader_reads_them(tmp_path):
    # mele.csv's layout: +1 the hanging wall down (normal), -1 up (reverse).
    rng = np.random.default_rng(5)
    fazi = rng.uniform(0, 360, 12)
    finc = rng.uniform(40, 70, 12)
    sense = np.where(np.arange(12) % 4 == 0, -1, 1)
    signed = pd.DataFrame({"fazi": fazi, "finc": finc, "lazi": fazi, "linc": finc, "sense": sense})
    lettered = signed.assign(sense=np.where(sense > 0, "N", "R"))
    path = tmp_path / "mele.csv"
    signed.to_csv(path, index=False)
    fits = [faldoran.invert(data, bootstrap=0) for data in (signed, lettered, path)]
    for fit in fits[1:]:
        assert fit["sigma1"] == fits[0]["sigma1"] and fit["stress_ratio"] == fits[0]["stress_ratio"]
    np.testing.assert_array_equal(fits[0]["misfit_deg"], fits[2]["misfit_deg"])
