#!/usr/bin/python3
"""Inputs of the fault slip potential benchmark (bench/fsp_whole_process.sh), in one local frame (km east, north):
WELLS monthly volumes of N_WELLS wells over MONTHS months from January 2015, POINTS random points, FAULTS random faults
(right-hand-rule strike, dip), all in a 100 km square, from a fixed seed.

make_fsp_inputs.py WELLS.csv POINTS.csv FAULTS.csv [N_WELLS MONTHS N_POINTS N_FAULTS]
"""
import sys

import numpy as np

wells_path, points_path, faults_path = sys.argv[1:4]
n_wells, months, n_points, n_faults = (int(v) for v in (sys.argv[4:8] or (200, 120, 500, 500)))
rng = np.random.default_rng(20270103)
with open(wells_path, "w") as f:
    f.write("WellID,Easting (km),Northing (km),Year,Month,InjectionVolume(bbl/month)\n")
    for w in range(n_wells):
        x, y = rng.uniform(-50, 50, 2)
        base = rng.uniform(5e3, 3e5)
        for m in range(months):
            volume = max(0.0, base * (1 + 0.3 * np.sin(m / 7 + w)) + rng.normal(0, 0.05 * base))
            f.write(f"W{w:03d},{x:.4f},{y:.4f},{2015 + m // 12},{m % 12 + 1},{volume:.1f}\n")
with open(points_path, "w") as f:
    f.write("x_km,y_km\n")
    for x, y in rng.uniform(-60, 60, (n_points, 2)):
        f.write(f"{x:.4f},{y:.4f}\n")
with open(faults_path, "w") as f:
    f.write("FaultID,Easting (km),Northing (km),Strike,Dip\n")
    for k in range(n_faults):
        x, y = rng.uniform(-60, 60, 2)
        f.write(f"F{k:03d},{x:.4f},{y:.4f},{rng.uniform(0, 360):.1f},{rng.uniform(45, 90):.1f}\n")
