# The module's first use from several threads at once: each case runs in a
# fresh interpreter (the first call is what matters), in a subprocess with a
# timeout, so that a deadlock fails the test instead of hanging the suite.
import os
import subprocess
import sys
import textwrap

import pytest

CALLS = {
    "sweep": "faldoran.sweep()",
    "classify": "faldoran.classify([(10, 20), (200, 60)])",
    "classify_file": "faldoran.classify(PLANES)",
    "study": 'faldoran.study([("Friction2", 0.2, 0.8, 2)], threads=1)',
    "monte_carlo": 'faldoran.monte_carlo(2, {"Friction2": ("normal", 0.1)}, threads=1)',
    "invert": "faldoran.invert([(dd, 60, -90) for dd in range(0, 360, 45)], bootstrap=40, threads=1)",
}

SCRIPT = textwrap.dedent("""
    import sys, threading
    import faldoran
    PLANES = sys.argv[2]
    threads = int(sys.argv[1])
    start = threading.Barrier(threads)
    failures = []

    def first_call():
        start.wait()
        try:
            {call}
        except BaseException as e:
            failures.append(repr(e))

    workers = [threading.Thread(target=first_call) for _ in range(threads)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    print(len(failures), failures)
""")


@pytest.mark.parametrize("threads", [2, 8])
@pytest.mark.parametrize("name", sorted(CALLS))
def test_first_calls_from_several_threads_finish(tmp_path, name, threads):
    planes = tmp_path / "planos.csv"
    planes.write_text("dd,dip\n10,20\n200,60\n", encoding="utf-8")
    script = SCRIPT.replace("{call}", CALLS[name])
    try:
        done = subprocess.run([sys.executable, "-c", script, str(threads), str(planes)], capture_output=True,
                              text=True, timeout=60, env=dict(os.environ))
    except subprocess.TimeoutExpired:
        pytest.fail(f"{threads} threads calling {name} first did not finish in 60 s (deadlock)")
    assert done.returncode == 0, done.stderr
    assert done.stdout.strip() == "0 []", done.stdout + done.stderr
