# Ctrl-C stops a long call: a SIGINT raises KeyboardInterrupt in the call
# soon, rather than when the C++ work ends. Each case runs in a fresh
# interpreter, which the test interrupts once the call is under way.
import os
import select
import signal
import subprocess
import sys
import time

import pytest

# Fault slip potential: 20 faults near 50 wells, 15 dates, the hydrology drawn per sample (many seconds of work).
FSP_SETUP = """
import pathlib, tempfile
wells = pathlib.Path(tempfile.mkdtemp()) / 'wells.csv'
wells.write_text('WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\\n' +
                 ''.join(f'W{k},{k % 7 - 3},{k // 7 - 3},2015,2030,20000\\n' for k in range(50)))
faults = {'fault_id': [f'f{k}' for k in range(20)], 'x_km': [k % 5 - 2 for k in range(20)],
          'y_km': [k // 5 - 2 for k in range(20)], 'strike': [18 * k for k in range(20)], 'dip': [60] * 20}
"""
SETUP = {"fault_slip_potential": FSP_SETUP}

CALLS = {
    "fault_slip_potential": "faldoran.fault_slip_potential(faults, {'Sv': 80, 'SHmax': 90, 'Shmin': 50, 'Pp': 35}, 70, "
                            "wells=str(wells), times=[f'{y}-01-01' for y in range(2016, 2031)], samples=50000, "
                            "spreads={'Rates': ('uniform', 0.2), 'Permeability': ('uniform', 1e-14)}, threads=2)",
    "monte_carlo": "faldoran.monte_carlo(200000, {'Friction2': ('normal', 0.05)}, step=0.2, threads=2)",
    "study": "faldoran.study((('Friction2', 0.3, 0.9, 400), ('PPF2', 0.0, 0.8, 400)), step=0.2, threads=2)",
    "invert": "faldoran.invert([(dd, 40 + dd % 40, -90 + dd % 50) for dd in range(0, 360, 3)], "
              "method='angelier', bootstrap=100000, threads=2)",
}


@pytest.mark.parametrize("name", sorted(CALLS))
def test_ctrl_c_raises_keyboard_interrupt_in_a_long_call(name):
    script = ("import sys, time, faldoran\n" + SETUP.get(name, "") +
              "print('started', flush=True)\n"
              "start = time.monotonic()\n"
              "try:\n"
              f"    {CALLS[name]}\n"
              "    print('finished')\n"
              "except KeyboardInterrupt:\n"
              "    print('interrupted after', time.monotonic() - start, flush=True)\n")
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                             env=os.environ)
    assert child.stdout.readline().strip() == "started"
    time.sleep(0.5)  # the call is under way
    sent = time.monotonic()
    child.send_signal(signal.SIGINT)
    # How soon the call gives up (its KeyboardInterrupt caught and said), then the interpreter's exit.
    said = select.select([child.stdout], [], [], 30)[0] and child.stdout.readline()
    stopped = time.monotonic() - sent
    try:
        out, err = child.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        child.kill()
        pytest.fail(f"{name} went on after Ctrl-C")
    waited = time.monotonic() - sent
    assert said and "interrupted after" in said, (said or "") + out + err
    print(f"{name}: stopped {stopped:.3f} s after Ctrl-C")
    # Well before the work would end (minutes); the interpreter's own exit included.
    assert waited < 5, f"{name} took {waited:.1f} s to stop"
