# dask.distributed: a classification split into chunks over a LocalCluster
# of several worker processes gives the single-process result bit for bit.
import functools

import numpy as np
import pandas as pd
import pytest

import faldoran

distributed = pytest.importorskip("distributed")

LANGUAGE = "en"


def field_planes(n, seed):
    rng = np.random.default_rng(seed)
    return pd.DataFrame({"azi": rng.uniform(0, 360, n), "inc": rng.uniform(0, 90, n),
                         "site": rng.choice(["a", "b", "c"], n)},
                        index=pd.RangeIndex(1000, 1000 + n, name="sample"))


def test_a_classification_over_a_cluster_is_the_single_process_one():
    planes = field_planes(20000, 7)
    classify = functools.partial(faldoran.classify, params={"Friction2": 0.5, "Cohesion2": "1 MPa"}, regime="reverse",
                                 shmax_azimuth=40, columns={"azi": "dip_direction", "inc": "dip"})
    alone = classify(planes).planes
    chunks = [planes.iloc[k:k + 3000] for k in range(0, len(planes), 3000)]
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=50) as cluster, distributed.Client(cluster) as client:
        futures = client.map(classify, chunks)
        results = client.gather(futures)
        pids = set(client.run(__import__("os").getpid).values())
    assert len(pids) == 3
    together = pd.concat([r.planes for r in results])
    pd.testing.assert_frame_equal(together, alone, check_exact=True)
    for column in ("sigma_n_mpa", "tau_mpa", "margin_mpa"):
        assert np.array_equal(together[column].to_numpy(), alone[column].to_numpy())
