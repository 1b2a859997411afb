#!/usr/bin/python3
"""The wells' pressure rise of `faldoran-cli --pressure-at` against the Theis superposition written here with scipy's
exp1, to 1e-6 relative: constant annual rates, monthly volumes, a shut-in and several wells; its limits (the well's
own point bounded, nothing before the first injection, nothing far away); and each mapped fault's sigma_n', tau and
pressure rise to slip against the stress tensor written out with numpy, on the demo faults.

check_fsp_hydrology.py CLI DATA_FOLDER
"""
import calendar
import csv
import datetime
import os
import subprocess
import sys
import tempfile

import numpy as np
from scipy.special import exp1

CLI, DATA = sys.argv[1], sys.argv[2]
BARREL = 0.158987294928
RHO, G, MU, BETA, ALPHA = 1000.0, 9.81, 0.0008, 3.6e-10, 1.08e-9
H, PHI, K = 100 * 0.3048, 0.10, 200 * 9.869233e-16
S, T = RHO * G * H * (ALPHA + PHI * BETA), K * RHO * G / MU * H
EPOCH = datetime.date(1970, 1, 1)
failures = []


def seconds(d):
    return (d - EPOCH).days * 86400.0


def steps_of(rows):
    """(start s, rate m3/s) steps with the shut-ins, as the wells file means them."""
    steps = []
    for start, end, rate in rows:
        if steps and steps[-1][0] == start:
            steps[-1] = (start, rate)
        else:
            steps.append((start, rate))
        steps.append((end, 0.0))
    return steps


def reference(wells, x, y, t):
    """(MPa) rho g / (4 pi T) sum dQ E1(r^2 S / (4 T (t - t_i))) over every well."""
    total = 0.0
    for wx, wy, rows in wells:
        r2 = max(((x - wx) ** 2 + (y - wy) ** 2) * 1e6, 0.01)
        previous = 0.0
        for start, rate in steps_of(rows):
            if start >= t:
                break
            total += (rate - previous) * exp1(r2 * S / (4 * T * (t - start)))
            previous = rate
    return RHO * G / (4 * np.pi * T) * total / 1e6


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True)


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}: {detail}")


with tempfile.TemporaryDirectory() as tmp:
    # Wells: A constant for 2010-2030 (annual rows, bbl/day); B monthly volumes over 2015-2016 (shut in after,
    # and in a month without a row); C annual in m3/day with a gap (2012 shut in, again from 2013 at another rate).
    annual = os.path.join(tmp, "annual.csv")
    with open(annual, "w") as f:
        f.write("WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\n")
        f.write("A,0,0,2010,2030,5000\n")
    monthly = os.path.join(tmp, "monthly.csv")
    b_rows = []
    with open(monthly, "w") as f:
        f.write("WellID,Easting (km),Northing (km),Year,Month,InjectionVolume(bbl/month)\n")
        for y in (2015, 2016):
            for m in range(1, 13):
                if (y, m) == (2016, 3):
                    continue  # a month without a row injects nothing
                v = 30000 + 1000 * m + 500 * (y - 2015)
                f.write(f"B,3.5,-1.25,{y},{m},{v}\n")
                days = calendar.monthrange(y, m)[1]
                end = datetime.date(y + (m == 12), m % 12 + 1, 1)
                b_rows.append((seconds(datetime.date(y, m, 1)), seconds(end), v * BARREL / (days * 86400.0)))
    several = os.path.join(tmp, "several.csv")
    with open(several, "w") as f:
        f.write("WellID,X (km),Y (km),StartYear,EndYear,InjectionRate(m3/day)\n")
        f.write("A,0,0,2010,2030,794.936474640\n")
        f.write("C,-2,6,2008,2011,300\nC,-2,6,2013,2020,450\n")
        f.write("D,10,10,2019,2019,1000\n")

    def annual_rows(start, end, rate_m3_day):
        return (seconds(datetime.date(start, 1, 1)), seconds(datetime.date(end + 1, 1, 1)), rate_m3_day / 86400.0)

    a_well = (0.0, 0.0, [annual_rows(2010, 2030, 5000 * BARREL)])
    cases = {
        "constant": (annual, [a_well]),
        "monthly with a shut-in": (monthly, [(3.5, -1.25, b_rows)]),
        "several wells": (several, [(0.0, 0.0, [annual_rows(2010, 2030, 794.936474640)]),
                                    (-2.0, 6.0, [annual_rows(2008, 2011, 300), annual_rows(2013, 2020, 450)]),
                                    (10.0, 10.0, [annual_rows(2019, 2019, 1000)])]),
    }
    points = [(0.3, 0.4), (1, 2), (-3, 5), (5, -5), (12, 3), (3.5, -1.0), (-2, 6.01), (25, 25), (0.05, 0)]
    pointText = ";".join(f"{x},{y}" for x, y in points)
    for name, (path, wells) in cases.items():
        for date in ("2012-07-01", "2015-03-15", "2016-03-20", "2017-01-01", "2021-06-30", "2040-01-01"):
            r = run("--wells", path, "--at", date, "--pressure-at", pointText)
            if r.returncode != 0:
                check(f"{name} at {date}", False, r.stderr)
                continue
            rows = list(csv.DictReader(r.stdout.splitlines()))
            t = seconds(datetime.date.fromisoformat(date))
            for (x, y), row in zip(points, rows):
                got, want = float(row["pressure_mpa"]), reference(wells, x, y, t)
                ok = abs(got - want) <= 1e-6 * abs(want) if want != 0 else got == 0
                check(f"{name} at {date}, point {x},{y}", ok, f"{got!r} against {want!r}")

    # Limits: the well's own point is bounded (the rise at 0.1 m), nothing before injection (said once), nothing far.
    r = run("--wells", annual, "--at", "2020-01-01", "--pressure-at", "0,0;0.0001,0;1000,1000")
    rows = list(csv.DictReader(r.stdout.splitlines()))
    check("at the well: finite", np.isfinite(float(rows[0]["pressure_mpa"])), rows[0])
    check("at the well: the rise at 0.1 m", rows[0]["pressure_mpa"] == rows[1]["pressure_mpa"], rows[:2])
    check("far away", float(rows[2]["pressure_mpa"]) == 0, rows[2])
    r = run("--wells", annual, "--at", "2009-06-01", "--pressure-at", "1,1;2,2")
    rows = list(csv.DictReader(r.stdout.splitlines()))
    check("before injection: 0", all(float(row["pressure_mpa"]) == 0 for row in rows), r.stdout)
    check("before injection: said once", r.stderr.count("no es posterior a ninguna inyección") == 1, r.stderr)
    r = run("--wells", annual, "--at", "2010-01-01", "--pressure-at", "1,1")
    check("at the first injection: 0", float(list(csv.DictReader(r.stdout.splitlines()))[0]["pressure_mpa"]) == 0, r.stdout)
    # psi out.
    r_mpa = run("--wells", annual, "--at", "2020-01-01", "--pressure-at", "1,1")
    r_psi = run("--wells", annual, "--at", "2020-01-01", "--pressure-at", "1,1", "--units", "psi")
    mpa = float(list(csv.DictReader(r_mpa.stdout.splitlines()))[0]["pressure_mpa"])
    psi = float(list(csv.DictReader(r_psi.stdout.splitlines()))[0]["pressure_psi"])
    check("psi", abs(psi * 0.006894757293168361 / mpa - 1) < 1e-8, (mpa, psi))

    # Mechanics of the demo faults against the tensor written out (north, east, down axes).
    table = os.path.join(tmp, "t.csv")
    r = run("--fault-map", os.path.join(DATA, "demo_faults_100.csv"), "--stress-gradients",
            "Sv=1.1psi/ft,SHmax=1.22psi/ft,Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft", "--shmax-azimuth", "70",
            "--fault-table", table)
    check("demo faults run", r.returncode == 0, r.stderr)
    psi_ft = 0.006894757293168361 * 11000
    sv, sH, sh, pp = (g * psi_ft for g in (1.1, 1.22, 0.693, 0.43))
    a = np.radians(70.0)
    eH = np.array([np.cos(a), np.sin(a), 0.0])
    eh = np.array([-np.sin(a), np.cos(a), 0.0])
    stress = sH * np.outer(eH, eH) + sh * np.outer(eh, eh) + sv * np.outer([0, 0, 1.0], [0, 0, 1.0])
    faults = list(csv.DictReader(open(os.path.join(DATA, "demo_faults_100.csv"))))
    rows = list(csv.DictReader(open(table))) if r.returncode == 0 else []
    check("a row per fault in the file's order", [row["fault_id"] for row in rows] == [f["FaultID"] for f in faults])
    for f, row in zip(faults, rows):
        dd, dip = np.radians(float(f["Strike"]) + 90), np.radians(float(f["Dip"]))
        n = np.array([-np.sin(dip) * np.cos(dd), -np.sin(dip) * np.sin(dd), np.cos(dip)])
        t = stress @ n
        sn = t @ n - pp
        tau = np.sqrt(max(t @ t - (t @ n) ** 2, 0))
        mu = float(f["FrictionCoefficient"])
        for column, want in (("sigma_n_mpa", sn), ("tau_mpa", tau), ("dpp_to_slip_mpa", max(sn - tau / mu, 0))):
            got = float(row[column])
            check(f"{f['FaultID']} {column}", abs(got - want) <= 1e-9 * max(1, abs(want)), f"{got} against {want}")

if failures:
    print("\n".join(failures[:40]))
    print(f"{len(failures)} failures")
    sys.exit(1)
print("ok")
