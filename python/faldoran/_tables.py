"""Result objects: the core's dict as a read-only mapping (``result["dip"]``),
and its tables as pandas DataFrames when pandas is installed, dicts of numpy
arrays otherwise."""
from __future__ import annotations

from collections.abc import Mapping
from typing import Any, Iterator

import numpy as np

try:  # pandas is optional: without it the tables are dicts of arrays
    import pandas as _pd
except ImportError:  # pragma: no cover - exercised in a subprocess
    _pd = None


def has_pandas() -> bool:
    return _pd is not None


def table(columns: dict[str, Any], index: Any = None) -> Any:
    """A DataFrame of `columns` (with `index`) or, without pandas, the dict itself."""
    if _pd is None:
        out = dict(columns)
        if index is not None:
            out["index"] = np.asarray(index)
        return out
    return _pd.DataFrame(columns, index=index, copy=False)


class Result(Mapping):
    """What a call gives: a read-only mapping of the core's values by name,
    with the tables as attributes."""

    def __init__(self, raw: dict[str, Any]):
        self._raw = raw

    def __getitem__(self, key: str) -> Any:
        return self._raw[key]

    def __iter__(self) -> Iterator[str]:
        return iter(self._raw)

    def __len__(self) -> int:
        return len(self._raw)

    def __repr__(self) -> str:
        return f"<{type(self).__name__}: {', '.join(self._raw)}>"

    @property
    def warnings(self) -> list[str]:
        """What the reader assumed, as the file reader said it (also given as DataWarning)."""
        from ._messages import translate

        return [translate(w) for w in self._raw.get("warnings", [])]


class LinesResult(Result):
    """Lines (lineations, striae, fold axes) and their statistics (see :func:`faldoran.lines`).

    Attributes
    ----------
    lines : DataFrame or dict of arrays
        One row per accepted line: the input's other columns, then
        ``trend`` and ``plunge`` (degrees, north-east-down, plunge
        downwards); indexed by the input DataFrame's index, else with the
        file's ``line``.
    statistics : DataFrame or dict
        One row: the lines' orientation statistics, handled as axes (a line
        and its antipode one orientation), with the columns of
        :attr:`ClassifyResult.statistics`.
    rejected : DataFrame or dict of arrays
        The lines or rows that gave no line, with the reason.
    """

    def __init__(self, raw: dict[str, Any], lines: Any, rejected: Any):
        super().__init__(raw)
        self.lines = lines
        self.rejected = rejected
        self.statistics = statistics_table(raw.get("statistics"))


def lines_of_file(raw: dict[str, Any], rejected: Any) -> LinesResult:
    """The LinesResult of the core's dict of a file's lines."""
    data: dict[str, Any] = {}
    for name, values in raw.items():
        if isinstance(values, list) and name not in ("rejected", "warnings"):
            data[name] = np.array(values, dtype=object)
    for name in ("line", "trend", "plunge"):
        data[name] = raw[name]
    return LinesResult(raw, table(data), rejected)


class ClassifyResult(Result):
    """The classification of measured planes (see :func:`faldoran.classify`).

    Attributes
    ----------
    planes : DataFrame or dict of arrays
        One row per accepted plane, columns named as in ``faldoran-cli
        --classify``: the input's other columns first, then ``dip_direction``,
        ``dip``, ``pole_trend``, ``pole_plunge`` (degrees), ``sigma_n_mpa``
        (effective normal stress, MPa, compression positive), ``tau_mpa``,
        ``slip_tendency``, ``slip_tendency_norm``, ``dilation_tendency``,
        ``critical_dpf_mpa`` (the pore-pressure rise that makes the plane
        slip, MPa), ``margin_mpa`` and ``reactivated``. The index is the input
        DataFrame's (its accepted rows), else the file's line numbers.
    statistics : DataFrame or dict
        One row: the orientation statistics of the poles (``faldoran-cli
        --json``'s ``statistics``, the eigenvalues and eigenvectors in
        columns of their own).
    rejected : DataFrame or dict of arrays
        The lines or rows that gave no plane: ``line`` (or the input's index)
        and ``reason``.
    lines : LinesResult or None
        A file's lines (lineations, striae: line columns, or apsg's L1, L2...
        rows), never classified as planes: their table and statistics.
    """

    def __init__(self, raw: dict[str, Any], planes: Any, rejected: Any):
        super().__init__(raw)
        self.planes = planes
        self.rejected = rejected
        self.statistics = statistics_table(raw.get("statistics"))
        self.lines = lines_of_file(raw["lines"], table({})) if raw.get("lines") is not None else None


class InversionResult(Result):
    """A stress inversion (see :func:`faldoran.invert`).

    Attributes
    ----------
    faults : DataFrame or dict of arrays
        One row per accepted fault: the input's other columns, ``misfit_deg``,
        ``slip_tendency`` and ``used``; indexed like :attr:`ClassifyResult.planes`.
    rejected : DataFrame or dict of arrays
        The lines or rows that gave no fault, with the reason.
    sigma1, sigma2, sigma3 : dict
        ``{"trend", "plunge"}`` in degrees, north-east-down, lower hemisphere.
    stress_ratio : float
        R = (σ2 − σ3) / (σ1 − σ3).
    """

    def __init__(self, raw: dict[str, Any], faults: Any, rejected: Any):
        super().__init__(raw)
        self.faults = faults
        self.rejected = rejected

    sigma1 = property(lambda self: self._raw["sigma1"])
    sigma2 = property(lambda self: self._raw["sigma2"])
    sigma3 = property(lambda self: self._raw["sigma3"])
    stress_ratio = property(lambda self: self._raw["stress_ratio"])
    confidence = property(lambda self: self._raw["confidence"])


def statistics_table(stats: dict[str, Any] | None) -> Any:
    if stats is None:
        return table({})
    row: dict[str, Any] = {}
    for key, value in stats.items():
        if key == "eigenvalues":
            for k, v in enumerate(value, 1):
                row[f"eigenvalue_{k}"] = [v]
        elif key == "eigenvectors":
            for k, v in enumerate(value, 1):
                row[f"eigenvector_{k}_trend"] = [v["trend"]]
                row[f"eigenvector_{k}_plunge"] = [v["plunge"]]
        else:
            row[key] = [value]
    return table({k: np.asarray(v) for k, v in row.items()})
