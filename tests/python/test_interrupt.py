# Ctrl-C stops a long call: a SIGINT raises KeyboardInterrupt in the call
# soon, rather than when the C++ work ends. Each case runs in a fresh
# interpreter, which the test interrupts once the call is under way.
import os
import signal
import subprocess
import sys
import time

import pytest

CALLS = {
    "monte_carlo": "faldoran.monte_carlo(200000, {'Friction2': ('normal', 0.05)}, step=0.2, threads=2)",
    "study": "faldoran.study((('Friction2', 0.3, 0.9, 400), ('PPF2', 0.0, 0.8, 400)), step=0.2, threads=2)",
    "invert": "faldoran.invert([(dd, 40 + dd % 40, -90 + dd % 50) for dd in range(0, 360, 3)], "
              "method='angelier', bootstrap=100000, threads=2)",
}


@pytest.mark.parametrize("name", sorted(CALLS))
def test_ctrl_c_raises_keyboard_interrupt_in_a_long_call(name):
    script = ("import sys, time, faldoran\n"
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
    try:
        out, err = child.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        child.kill()
        pytest.fail(f"{name} went on after Ctrl-C")
    waited = time.monotonic() - sent
    assert "interrupted after" in out, out + err
    # Well before the work would end (minutes); the interpreter's own exit included.
    assert waited < 5, f"{name} took {waited:.1f} s to stop"
