"""faldoran.fault_slip_potential against faldoran-cli --fault-map on the same faults, wells and Monte Carlo:
the same numbers from files and from a DataFrame of the same faults; bad input refused with the file, line and field."""
import csv
import subprocess

import numpy as np
import pandas as pd
import pytest

import faldoran

PSI_FT_AT_11000 = 0.006894757293168361 / 0.3048 * 11000 * 0.3048
STRESS = {k: g * PSI_FT_AT_11000 for k, g in (("Sv", 1.1), ("SHmax", 1.22), ("Shmin", 0.693), ("Pp", 0.43))}
GRADIENTS = "Sv=1.1psi/ft,SHmax=1.22psi/ft,Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft"


@pytest.fixture
def files(tmp_path):
    faults = tmp_path / "faults.csv"
    faults.write_text("FaultID,Easting (km),Northing (km),Strike,Dip,LengthKm\n"
                      "a,0.5,0,130,90,2\nb,4,1,40,70,1\nc,-3,2,100,60,1\n")
    wells = tmp_path / "wells.csv"
    wells.write_text("WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\n"
                     "W,0,0,2015,2030,20000\nV,3,3,2017,2019,8000\n")
    return faults, wells


def cli_table(cli, tmp_path, faults, wells, *extra):
    out = tmp_path / "t.csv"
    subprocess.run([cli, "--fault-map", str(faults), "--wells", str(wells), "--stress-gradients", GRADIENTS,
                    "--shmax-azimuth", "70", "--years", "2016:2021", "--fault-table", str(out), *extra], check=True)
    return list(csv.DictReader(open(out)))


@pytest.mark.parametrize("samples", [0, 300])
def test_the_same_numbers_as_the_cli_from_files_and_from_a_dataframe(cli, tmp_path, files, samples):
    faults, wells = files
    spreads = {"Strike": ("uniform", 10.0), "Dip": ("uniform", 5.0), "Friction": ("uniform", 0.05)}
    extra = ["--monte-carlo", str(samples), "--seed", "9", "--spread", "Strike=uniform:10", "--spread",
             "Dip=uniform:5", "--spread", "Friction=uniform:0.05"] if samples else []
    rows = cli_table(cli, tmp_path, faults, wells, *extra)
    times = [f"{y}-01-01" for y in range(2016, 2022)]
    kwargs = dict(stress=STRESS, shmax_azimuth=70, wells=str(wells), times=times, samples=samples, seed=9,
                  spreads=spreads if samples else {})
    from_file = faldoran.fault_slip_potential(faults, **dict(kwargs, wells=wells))   # pathlib's paths as their names
    frame = pd.DataFrame({"fault_id": ["a", "b", "c"], "x_km": [0.5, 4, -3], "y_km": [0, 1, 2],
                          "strike": [130, 40, 100], "dip": [90, 70, 60]})
    from_frame = faldoran.fault_slip_potential(frame, **kwargs)
    assert from_file["fault_id"] == ["a", "b", "c"]
    for result in (from_file, from_frame):
        for column in ("sigma_n_mpa", "tau_mpa", "slip_tendency", "dpp_to_slip_mpa"):
            np.testing.assert_allclose(result[column], [float(r[column]) for r in rows], rtol=1e-12, err_msg=column)
        for j, year in enumerate(range(2016, 2022)):
            np.testing.assert_array_equal(result["fsp"][:, j], [float(r[f"fsp_{year}"]) for r in rows])
        np.testing.assert_allclose(result["pressure_mpa"][:, -1], [float(r["pressure_mpa"]) for r in rows], rtol=1e-12)
    if samples:
        np.testing.assert_allclose(from_file["dpp_to_slip_p50_mpa"], [float(r["dpp_to_slip_p50_mpa"]) for r in rows])
    table = pd.DataFrame({k: v for k, v in from_file.items() if k not in ("times", "pressure_mpa", "fsp")})
    assert list(table.index) == [0, 1, 2] and "already_slips" in table and ("dpp_to_slip_p95_mpa" in table) == bool(samples)


BAD_WELLS = "WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\nW,0,0,2015,2016,-4\n"
# Each bad input: the call (on the fixture's faults and wells, a bad wells file), the error, its English and
# its Spanish (after set_language("es")).
BAD_INPUT = [
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, 70, wells=bad, times=["2020-01-01"]), ValueError,
     r"bad.csv, line 2, field InjectionRate\(bbl/day\): negative rate",
     r"bad.csv, línea 2, campo InjectionRate\(bbl/day\): caudal negativo"),
    (lambda f, w, bad: faldoran.fault_slip_potential({"fault_id": ["a"], "x_km": [0], "y_km": [0], "strike": [10]},
                                                     STRESS, 70), ValueError,
     "the faults table lacks the column dip", "a la tabla de fallas le falta la columna dip"),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, 70, wells=w, times=["2020-02-30"]), ValueError,
     'the date "2020-02-30" does not exist', 'la fecha "2020-02-30" no existe'),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, 70, samples=10, spreads={"Colour": ("uniform", 1.0)}),
     ValueError, "unknown spread: Colour", "dispersión desconocida: Colour"),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, {"Sv": 80}, 70), ValueError,
     r"the stress lacks SHmax \(MPa\)", r"al esfuerzo le falta SHmax \(MPa\)"),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, dict(STRESS, Sv="high"), 70), TypeError,
     'stress\\["Sv"\\] must be a number, not str', 'stress\\["Sv"\\] debe ser un número, no str'),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, "north"), TypeError,
     "shmax_azimuth must be a number, not str", "shmax_azimuth debe ser un número, no str"),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, 70, samples=10, spreads={"Dip": "wide"}), ValueError,
     r'spreads takes \{name: \("uniform" or "normal", width\)\}', r'spreads espera \{nombre: \("uniform" o "normal", anchura\)\}'),
    (lambda f, w, bad: faldoran.fault_slip_potential(f, STRESS, 70, threads=1000), ValueError,
     r"threads must be an integer from 0 \(one per core\) to 256, not 1000",
     r"threads debe ser un entero entre 0 \(uno por núcleo\) y 256, no 1000"),
]


@pytest.mark.parametrize("call, error, english, spanish", BAD_INPUT)
def test_bad_input_is_refused_with_its_place_in_either_language(tmp_path, files, call, error, english, spanish):
    faults, wells = files
    bad = tmp_path / "bad.csv"
    bad.write_text(BAD_WELLS)
    faldoran.set_language("en")
    with pytest.raises(error, match=english):
        call(str(faults), str(wells), str(bad))
    faldoran.set_language("es")
    with pytest.raises(error, match=spanish):
        call(str(faults), str(wells), str(bad))


def test_progress_is_reported_to_its_end_and_its_exception_stops_the_call(files):
    faults, wells = files
    kwargs = dict(wells=str(wells), times=["2018-01-01", "2021-01-01"], samples=3000, seed=9,
                  spreads={"Rates": ("uniform", 0.2), "Dip": ("uniform", 5.0)})
    seen = []
    with_progress = faldoran.fault_slip_potential(str(faults), STRESS, 70, progress=lambda d, t: seen.append((d, t)),
                                                  **kwargs)
    without = faldoran.fault_slip_potential(str(faults), STRESS, 70, **kwargs)
    np.testing.assert_array_equal(with_progress["fsp"], without["fsp"])
    done = [d for d, _ in seen]
    assert seen and done == sorted(done) and seen[-1][0] == seen[-1][1] and len({t for _, t in seen}) == 1

    class Stop(Exception):
        pass

    def stop(done, total):
        raise Stop(done)

    with pytest.raises(Stop):
        faldoran.fault_slip_potential(str(faults), STRESS, 70, progress=stop, **kwargs)
