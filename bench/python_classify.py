#!/usr/bin/env python3
"""One whole process of the Python classification for the benchmark
python_classify_whole_process.sh: the planes of PLANES.npy (dip direction,
dip as two float64 columns) as a DataFrame, classified under the measured
stress of the CLI's run; the call's own wall time (ms) goes to standard
error.   python_classify.py PLANES.npy"""
import sys
import time

import numpy as np
import pandas as pd

import faldoran

planes = np.load(sys.argv[1])
frame = pd.DataFrame({"dip_direction": planes[:, 0], "dip": planes[:, 1]})
start = time.perf_counter_ns()
result = faldoran.classify(frame, stress={"sv": 70, "shmax": 60, "shmin": 40, "pp": 25, "shmax_azimuth": 30})
took = time.perf_counter_ns() - start
assert len(result.planes) == len(frame)
print(f"{took / 1e6:.1f}", file=sys.stderr)
