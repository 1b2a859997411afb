"""Faldoran: re-activation of planes of weakness under a stress state.

The same analysis as ``faldoran-cli``, bit for bit. Conventions everywhere:
stresses in MPa (parameters in SI units: Pa, m, kg/m³), compression
positive; ``sigma_n_mpa`` and the margins are effective stresses (total
stress less the pore pressure); axes north-east-down, trends and azimuths
in degrees clockwise from north, plunges in degrees downwards; the slip is
the hanging wall's.

Messages are English unless ``set_language('es')``; every non-fatal problem
is a :class:`DataWarning` (a ``UserWarning``), every refusal an exception
(``ValueError``, ``TypeError``, ``OSError``) with the CLI's message.
"""
from __future__ import annotations

import codecs
import functools
import os
import re
from typing import Any, Callable, Mapping, Optional, Sequence, Union

import numpy as np

from . import _faldoran as _core
from ._messages import DataWarning, get_language, reraise as _reraise, set_language, translate as _translate
from ._messages import warn as _warn
from ._tables import ClassifyResult, InversionResult, LinesResult, Result, has_pandas as _has_pandas, table as _table
from ._tables import lines_of_file as _lines_of_file

__all__ = ["sweep", "classify", "lines", "invert", "study", "monte_carlo", "fault_slip_potential", "figure", "Figure", "DataWarning",
           "FloatingPointFault", "set_language", "get_language", "ClassifyResult", "InversionResult", "LinesResult", "Result"]
__version__: str = _core.__version__
__license__ = "MIT"
FloatingPointFault = _core.FloatingPointFault

Progress = Union[None, bool, Callable[[int, int], Any]]

# Words of either language for the regimes and notations.
_REGIMES = {"normal": "normal", "lateral": "lateral", "strike-slip": "lateral", "strikeslip": "lateral",
            "strike_slip": "lateral", "strike slip": "lateral", "desgarre": "lateral", "inverso": "inverso",
            "inversa": "inverso", "reverse": "inverso", "thrust": "inverso", "compresivo": "inverso"}
_NOTATIONS = {"dd": "dd", "dip_direction": "dd", "dip direction": "dd", "dipdirection": "dd",
              "direccion de buzamiento": "dd", "dirección de buzamiento": "dd", "rhr": "rhr", "strike": "rhr",
              "right-hand rule": "rhr", "right hand rule": "rhr", "rumbo": "rhr", "regla de la mano derecha": "rhr",
              "quadrant": "quadrant", "cuadrante": "quadrant", "cuadrantes": "quadrant", "pole": "pole",
              "poles": "pole", "polo": "pole", "polos": "pole"}


def _english(function):
    """Raises the core's refusals in the package's language."""

    @functools.wraps(function)
    def call(*args, **kwargs):
        try:
            return function(*args, **kwargs)
        except (ValueError, TypeError, OSError, FloatingPointError) as error:
            _reraise(error)

    return call


def _regime(word: Any) -> Any:
    return _REGIMES.get(word.strip().lower(), word) if isinstance(word, str) else word


def _notation(word: Any) -> Any:
    return _NOTATIONS.get(word.strip().lower(), word) if isinstance(word, str) else word


# Values with units, parsed here: pressures, gradients and depths.
_PRESSURE = {"pa": 1e-6, "kpa": 1e-3, "mpa": 1.0, "gpa": 1e3, "bar": 0.1, "kbar": 100.0, "psi": 0.00689475729,
             "ksi": 6.89475729}
_LENGTH = {"m": 1.0, "km": 1000.0, "ft": 0.3048}
_VALUE = re.compile(r"\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*([A-Za-z]+)?\s*(?:/\s*([A-Za-z]+))?\s*")


def _mpa(what: str, value: Any, depth_m: Optional[float]) -> Any:
    """A stress in MPa from a number (MPa) or a text with a unit: "45 MPa",
    "6500 psi", or a gradient times the depth ("1.1 psi/ft", "25 MPa/km")."""
    if not isinstance(value, str):
        return value
    m = _VALUE.fullmatch(value)
    if m and not m.group(2):
        return value  # a text says its unit: the core refuses a bare one
    unit = (m.group(2) or "").lower() if m else ""
    per = (m.group(3) or "").lower() if m and m.group(3) else None
    if not m or (unit and unit not in _PRESSURE) or (per is not None and per not in _LENGTH):
        raise ValueError(_translate(f"{what}: valor con unidad no válido: {value!r}")
                         if get_language() == "es" else f"{what}: invalid value with a unit: {value!r} "
                         "(a pressure in Pa, kPa, MPa, GPa, bar, psi, or a gradient such as psi/ft, MPa/km)")
    number = float(m.group(1)) * _PRESSURE.get(unit or "mpa", 1.0)
    if per is None:
        return number
    if depth_m is None:
        raise ValueError(f"{what}: the gradient {value!r} needs a depth: give stress['depth'] or params['Depth']"
                         if get_language() == "en" else
                         f"{what}: el gradiente {value!r} necesita una profundidad: stress['depth'] o params['Depth']")
    return number / _LENGTH[per] * depth_m


def _depth_m(value: Any) -> Optional[float]:
    if value is None:
        return None
    if isinstance(value, str):
        m = _VALUE.fullmatch(value)
        if not m or m.group(3) or (m.group(2) or "m").lower() not in _LENGTH:
            raise ValueError(f"invalid depth: {value!r} (m, km or ft)" if get_language() == "en"
                             else f"profundidad no válida: {value!r} (m, km o ft)")
        return float(m.group(1)) * _LENGTH[(m.group(2) or "m").lower()]
    return float(value)


def _stress(stress: Any, params: Any, shmax_azimuth: Any = None) -> Any:
    if not isinstance(stress, Mapping):
        return stress
    # Keys in any case, as the CLI's --stress Sv=...,SHmax=... writes them.
    stress = {key.lower() if isinstance(key, str) else key: value for key, value in stress.items()}
    if shmax_azimuth is not None and "shmax_azimuth" not in stress:
        stress["shmax_azimuth"] = shmax_azimuth
    depth = stress.get("depth", params.get("Depth") if isinstance(params, Mapping) else None)
    depth_m = _depth_m(depth)
    out = {}
    for key, value in stress.items():
        if key == "depth":
            continue
        out[key] = value if key == "shmax_azimuth" else _mpa(f'stress["{key}"]', value, depth_m)
    return out


def _encoding(name: Optional[str]) -> Optional[str]:
    if name is None:
        return None
    if not isinstance(name, str):
        raise TypeError("encoding must be a text" if get_language() == "en" else "encoding debe ser un texto")
    if name.lower() == "auto":
        return "auto"
    try:
        return codecs.lookup(name).name
    except LookupError:
        return name  # the core names what it takes


def _progress(progress: Progress):
    """The callable `progress` means, and what closes it afterwards."""
    if progress is None or progress is False:
        return None, lambda: None
    if progress is True:
        try:
            from tqdm.auto import tqdm
        except ImportError:
            _warn("tqdm no está instalado: sin barra de progreso" if get_language() == "es"
                  else "tqdm is not installed: no progress bar", stacklevel=5)
            return None, lambda: None
        bar: dict[str, Any] = {}

        def report(done: int, total: int) -> None:
            if "bar" not in bar:
                bar["bar"] = tqdm(total=total)
            bar["bar"].update(done - bar["bar"].n)

        return report, lambda: bar["bar"].close() if "bar" in bar else None
    if not callable(progress):
        raise TypeError("progress must be a callable (done, total), True or None" if get_language() == "en"
                        else "progress debe ser un invocable (hechas, total), True o None")
    return progress, lambda: None


def _is_frame(value: Any) -> bool:
    return type(value).__name__ == "DataFrame" and hasattr(value, "columns") and hasattr(value, "iloc")


def _is_columns(value: Any) -> bool:
    """A numpy array of shape (n, 2) (or (n, k)), or a tuple of 1-D arrays or Series."""
    if isinstance(value, np.ndarray):
        return True
    return (isinstance(value, tuple) and len(value) >= 2 and
            all(isinstance(v, np.ndarray) or type(v).__name__ == "Series" for v in value))


def _real_column(values: Any, what: str) -> np.ndarray:
    """A column of real numbers as float64, in one go; complex, boolean and
    text columns are refused (their conversion would lose or invent values)."""
    array = np.asarray(values)
    if array.dtype.kind == "c":
        raise TypeError(f"{what} must be real numbers, not complex ({array.dtype})" if get_language() == "en"
                        else f"{what} debe ser de números reales, no el complejo ({array.dtype})")
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{what} must be numbers, not {array.dtype}" if get_language() == "en"
                        else f"{what} debe ser de números, no {array.dtype}")
    return array.astype(np.float64, copy=False)


def _split_columns(value: Any, count: int, what: str) -> list[np.ndarray]:
    if isinstance(value, np.ndarray):
        if value.ndim != 2 or value.shape[1] != count:
            raise ValueError(f"{what} as one array must have shape (n, {count}), not {value.shape}"
                             if get_language() == "en" else
                             f"{what} en un array debe tener la forma (n, {count}), no {value.shape}")
        return [_real_column(value[:, k], f"{what}[:, {k}]") for k in range(count)]
    if len(value) != count:
        raise ValueError(f"{what} as separate columns takes {count} of them, not {len(value)}"
                         if get_language() == "en" else f"{what} en columnas separadas lleva {count}, no {len(value)}")
    return [_real_column(v, f"{what}[{k}]") for k, v in enumerate(value)]


def _roles(frame: Any, columns: Optional[Mapping[str, str]]) -> dict[Any, str]:
    """Each column of `frame` with its role: `columns` maps names to roles
    (a role is also any header name the reader knows: "dd", "buzamiento");
    the columns it leaves out, and every column without it, by the reader's
    header synonyms."""
    roles = {}
    given = dict(columns or {})
    unknown = [name for name in given if name not in frame.columns]
    if unknown:
        raise ValueError(f"columns names columns the DataFrame does not have: {unknown!r}" if get_language() == "en"
                         else f"columns nombra columnas que el DataFrame no tiene: {unknown!r}")
    for name in frame.columns:
        roles[name] = _role_word(given.get(name, str(name)))
    return roles


_ROLE_WORDS = {"dip_direction", "strike", "trend", "dip", "plunge", "extra", "ignored", "rake", "striae_trend",
               "striae_plunge", "sense", "line_trend", "line_plunge"}


def _role_word(word: str) -> str:
    word = {"pole_trend": "trend", "pole_plunge": "plunge", "azimuth": "dip_direction"}.get(word, word)
    return word if word in _ROLE_WORDS else _core._column_role(word)


def _one(roles: dict[Any, str], role: str, what: str) -> Any:
    names = [n for n, r in roles.items() if r == role]
    if len(names) > 1:
        raise ValueError(f"two columns of one meaning ({role}): {names[0]!r} and {names[1]!r}" if get_language() == "en"
                         else f"dos columnas de un mismo significado ({role}): {names[0]!r} y {names[1]!r}")
    return names[0] if names else None


def _attitude_columns(frame: Any, roles: dict[Any, str], notation: Optional[str]) -> tuple[str, Any, Any]:
    pairs = {"dd": ("dip_direction", "dip"), "rhr": ("strike", "dip"), "pole": ("trend", "plunge")}
    found = {k: (_one(roles, a, k), _one(roles, b, k)) for k, (a, b) in pairs.items()}
    if notation is None:
        complete = [k for k, (a, b) in found.items() if a is not None and b is not None]
        if not complete and _one(roles, "line_trend", "lines") is not None:
            count = len(frame)
            raise ValueError(f"only lines ({count}, lineations or striae) and no plane: only planes are classified; "
                             "faldoran.lines() gives their statistics" if get_language() == "en" else
                             f"solo hay líneas ({count}, lineaciones o estrías) y ningún plano: solo se clasifican "
                             "planos; faldoran.lines() da su estadística")
        if not complete:
            raise ValueError("the DataFrame has no columns of attitudes (dip_direction and dip, strike and dip, or "
                             "trend and plunge of the pole): name them with columns={name: role}"
                             if get_language() == "en" else
                             "el DataFrame no tiene columnas de orientaciones (dip_direction y dip, strike y dip, o "
                             "trend y plunge del polo): nómbrelas con columns={nombre: papel}")
        notation = complete[0]
    if notation not in pairs:
        raise ValueError(f"unknown notation for columns: {notation!r} (dd, rhr or pole)" if get_language() == "en"
                         else f"notación desconocida para columnas: {notation!r} (dd, rhr o pole)")
    a, b = found[notation]
    if a is None or b is None:
        need = " and ".join(pairs[notation])
        raise ValueError(f"the notation {notation} needs the columns {need}" if get_language() == "en"
                         else f"la notación {notation} necesita las columnas {need}")
    return notation, _real_column(frame[a].to_numpy(), repr(a)), _real_column(frame[b].to_numpy(), repr(b))


def _rejected_table(raw_rejected: list, labels: Any = None) -> Any:
    lines = np.array([line for line, _ in raw_rejected], dtype=np.int64)
    reasons = [_translate(reason) for _, reason in raw_rejected]
    if labels is None:
        return _table({"line": lines, "reason": np.array(reasons, dtype=object)})
    return _table({"reason": np.array(reasons, dtype=object)}, index=labels[lines - 1] if len(lines) else labels[:0])


def _warn_rejected(raw_rejected: list, total: int, lines: bool = False) -> None:
    if raw_rejected:
        what = "líneas" if lines else "filas"
        _warn(f"{len(raw_rejected)} {what} rechazadas de {total}; véase result.rejected", stacklevel=5)


_PLANE_COLUMNS = ["dip_direction", "dip", "pole_trend", "pole_plunge", "sigma_n_mpa", "tau_mpa", "slip_tendency",
                  "slip_tendency_norm", "dilation_tendency", "critical_dpf_mpa", "margin_mpa", "reactivated"]


@_english
def sweep(params: Optional[Mapping[str, Any]] = None, regime: str = "normal", step: float = 1.0) -> dict:
    """Sweep every pole orientation, as ``faldoran-cli`` does.

    Parameters
    ----------
    params : dict, optional
        ``{name: value}`` with the names of ``faldoran-cli --set``
        (FrictionRock, Friction2, Density, PPF1, PPF2, Depth, Cohesion1,
        Cohesion2, ShapeFactorR); numbers in SI units (Pa, m, kg/m³), or
        texts with a unit ("30 MPa", "10 km", "2.7 g/cm3").
    regime : str
        "normal", "lateral" (or "strike-slip") or "inverso" (or "reverse").
    step : float
        The sampling step in degrees, 0.01 to 10.

    Returns
    -------
    dict
        The re-activated poles of one octant of the net (azimuths 0 to 90°,
        as the sweep samples them; the net shows each mirrored into the
        other three quadrants) as numpy arrays ``azimuth``, ``plunge``,
        ``dip_direction``, ``dip`` (degrees), ``margin_mpa`` (MPa, effective
        = total differential stress) and ``grey_level``; and the counts
        ``sampled``, ``reactivated``, ``gauge`` (%), ``dmax`` (MPa),
        ``diff_rock_pa`` (Pa), ``regime``, ``step``.
    """
    return _core.sweep(params, _regime(regime), step)


@_english
def classify(planes: Any = None, params: Optional[Mapping[str, Any]] = None, regime: str = "normal",
             shmax_azimuth: float = 0.0, stress: Optional[Mapping[str, Any]] = None,
             use_inversion: Optional[Mapping[str, Any]] = None, *, columns: Any = None,
             notation: Optional[str] = None, skip: Optional[int] = None, encoding: Optional[str] = None,
             wrap_azimuths: bool = False) -> ClassifyResult:
    """Classify measured planes under a stress state.

    Parameters
    ----------
    planes : path, DataFrame, array or list of pairs
        A planes file (str, bytes or os.PathLike; read as ``faldoran-cli
        --planes`` reads it, with `columns`, `notation`, `skip`,
        `encoding` and `wrap_azimuths` as its options); a pandas DataFrame
        (columns by `columns`, a dict ``{column: role}`` such as
        ``{"azi": "dip_direction", "inc": "dip"}``, else by the reader's
        header names: dd, dip, strike, trend, plunge and their synonyms);
        a numpy array of shape (n, 2) or a tuple of two 1-D arrays (dip
        direction and dip in degrees, or as `notation` says: "dd", "rhr",
        "pole"); or a list of (dip direction, dip) pairs.
    params, regime : as in :func:`sweep`
        The stress is the one at which intact rock fails under them, SHmax
        turned to `shmax_azimuth` (degrees from north); the planes'
        strength is Friction2 and Cohesion2.
    stress : dict, optional
        Measured magnitudes instead: ``sv``, ``shmax``, ``shmin``, ``pp``
        (MPa, total, compression positive; or texts "45 MPa", "6500 psi",
        or gradients "1.1 psi/ft" with ``depth`` or params' Depth) and
        ``shmax_azimuth`` (degrees; else the `shmax_azimuth` argument).
    use_inversion : dict, optional
        The result of :func:`invert`: its axes and R for the rock-failure stress.

    Returns
    -------
    ClassifyResult
        ``result.planes`` (one row per accepted plane; sigma_n effective,
        MPa), ``result.statistics``, ``result.rejected``; ``result[name]``
        the core's arrays by name.

    Warns
    -----
    DataWarning
        What the reader assumed, rejected lines or rows, planes held open
        by the pore pressure (slip tendency NaN), a dubious measured stress.
    """
    regime = _regime(regime)
    stress = _stress(stress, params, shmax_azimuth)
    if isinstance(use_inversion, Result):
        use_inversion = dict(use_inversion)
    notation = _notation(notation)
    encoding = _encoding(encoding)
    labels = None
    extras: dict[str, Any] = {}
    if _is_frame(planes) or _is_columns(planes):
        if skip is not None or encoding is not None:
            raise ValueError("skip and encoding go with a file" if get_language() == "en"
                             else "skip y encoding se usan con un archivo")
        if _is_frame(planes):
            roles = _roles(planes, columns)
            notation, first, second = _attitude_columns(planes, roles, notation)
            labels = planes.index
            extras = {name: planes[name] for name, role in roles.items()
                      if role not in ("dip_direction", "strike", "trend", "dip", "plunge", "ignored")}
        else:
            if columns is not None:
                raise ValueError("columns goes with a file or a DataFrame" if get_language() == "en"
                                 else "columns se usa con un archivo o un DataFrame")
            first, second = _split_columns(planes, 2, "planes")
            notation = notation or "dd"
        raw = _core.classify(None, params, regime, shmax_azimuth, stress, use_inversion,
                             wrap_azimuths=wrap_azimuths, arrays=(notation, first, second))
        total = len(first)
        _warn_rejected(raw["rejected"], total)
    else:
        if isinstance(columns, Mapping):
            columns = ",".join(columns.values())
        raw = _core.classify(planes, params, regime, shmax_azimuth, stress, use_inversion, columns=columns,
                             notation=notation, wrap_azimuths=wrap_azimuths, skip=skip, encoding=encoding)
        if raw["rejected"]:
            _warn_rejected(raw["rejected"], len(raw["line"]) + len(raw["rejected"]), lines=True)
    positions = raw["line"] - 1
    data: dict[str, Any] = {}
    if labels is not None:
        for name, series in extras.items():
            data[name] = series.to_numpy()[positions]
        index = labels[positions]
    else:
        for name in raw:
            if isinstance(raw[name], list) and name not in ("rejected", "warnings"):
                data[name] = np.array(raw[name], dtype=object)
        index = None
        data["line"] = raw["line"]
    for name in _PLANE_COLUMNS:
        data[name] = raw[name]
    planes_table = _table(data, index=index)
    rejected = _rejected_table(raw["rejected"], labels)
    return ClassifyResult(raw, planes_table, rejected)


@_english
def lines(lines: Any, *, columns: Any = None, skip: Optional[int] = None, encoding: Optional[str] = None,
          wrap_azimuths: bool = False) -> LinesResult:
    """Lines (lineations, striae, fold axes) and their orientation statistics.

    Lines are never classified as planes: :func:`classify` leaves a file's
    lines aside (in ``result.lines``) and refuses lines alone.

    Parameters
    ----------
    lines : path, DataFrame, array or tuple of two arrays
        A file (str, bytes or os.PathLike, read with `columns`, `skip`,
        `encoding` and `wrap_azimuths` as :func:`classify` reads one): its
        rows of line columns (``lazi``/``linc``, "line trend", "lineation
        plunge"...), or of an apsg ``structure`` column's L1, L2..., the
        planes' rows left aside; a file of two unnamed columns, or of a
        trend and a plunge alone, is read as lines. A DataFrame whose
        columns (`columns` ``{column: role}``, else the reader's header
        names) have the roles ``line_trend`` and ``line_plunge`` (else
        ``trend`` and ``plunge``). A numpy array (n, 2) or two 1-D arrays
        of trends and plunges.
        Trends 0 to 360 degrees clockwise from north, plunges 0 to 90
        downwards (north-east-down axes).

    Returns
    -------
    LinesResult
        ``result.lines`` (the input's other columns, ``trend``,
        ``plunge``), ``result.statistics`` (the lines as axes: mean line,
        Fisher's k and alpha95, the orientation tensor's eigenvalues and
        eigenvectors, Woodcock's k and C, the girdle's pole),
        ``result.rejected``.
    """
    encoding = _encoding(encoding)
    labels = None
    extras: dict[str, Any] = {}
    if _is_frame(lines) or _is_columns(lines):
        if skip is not None or encoding is not None:
            raise ValueError("skip and encoding go with a file" if get_language() == "en"
                             else "skip y encoding se usan con un archivo")
        if _is_frame(lines):
            roles = _roles(lines, columns)
            trend, plunge = _one(roles, "line_trend", "lines"), _one(roles, "line_plunge", "lines")
            if trend is None and plunge is None:
                trend, plunge = _one(roles, "trend", "lines"), _one(roles, "plunge", "lines")
            if trend is None or plunge is None:
                raise ValueError("the DataFrame has no columns of lines (line_trend and line_plunge): name them "
                                 "with columns={name: role}" if get_language() == "en" else
                                 "el DataFrame no tiene columnas de líneas (line_trend y line_plunge): nómbrelas con "
                                 "columns={nombre: papel}")
            first = _real_column(lines[trend].to_numpy(), repr(trend))
            second = _real_column(lines[plunge].to_numpy(), repr(plunge))
            labels = lines.index
            extras = {name: lines[name] for name, role in roles.items()
                      if name not in (trend, plunge) and role != "ignored"}
        else:
            if columns is not None:
                raise ValueError("columns goes with a file or a DataFrame" if get_language() == "en"
                                 else "columns se usa con un archivo o un DataFrame")
            first, second = _split_columns(lines, 2, "lines")
        raw = _core.lines(None, wrap_azimuths=wrap_azimuths, arrays=(first, second))
        _warn_rejected(raw["rejected"], len(first))
        positions = raw["line"] - 1
        data: dict[str, Any] = {name: series.to_numpy()[positions] for name, series in extras.items()}
        data["trend"] = raw["trend"]
        data["plunge"] = raw["plunge"]
        return LinesResult(raw, _table(data, index=labels[positions] if labels is not None else None),
                           _rejected_table(raw["rejected"], labels if labels is not None else None))
    if isinstance(columns, Mapping):
        columns = ",".join(columns.values())
    raw = _core.lines(lines, columns=columns, wrap_azimuths=wrap_azimuths, skip=skip, encoding=encoding)
    if raw["rejected"]:
        _warn_rejected(raw["rejected"], len(raw["line"]) + len(raw["rejected"]), lines=True)
    return _lines_of_file(raw, _rejected_table(raw["rejected"]))


_SENSE_LETTERS = {"N": 0, "R": 1, "I": 1, "D": 2, "S": 3}


def _sense_codes(values: Any) -> np.ndarray:
    """Sense codes (0 normal, 1 reverse, 2 dextral, 3 sinistral, -1 none) of
    a column of letters or words, looked up once per distinct value."""
    values = np.asarray(values, dtype=object)
    uniques, inverse = np.unique(values.astype(str), return_inverse=True)
    codes = np.array([_core._sense_code(u) if u.strip() not in ("", "nan", "None") else -1 for u in uniques],
                     dtype=np.int32)
    return codes[inverse]


@_english
def invert(faults: Any = None, method: str = "michael", bootstrap: int = 500, seed: int = 1, threads: int = 0,
           max_misfit: Optional[float] = None, sense: Optional[str] = None, *, columns: Any = None,
           notation: Optional[str] = None, skip: Optional[int] = None, encoding: Optional[str] = None,
           wrap_azimuths: bool = False, progress: Progress = None) -> InversionResult:
    """Stress inversion of fault-slip data, as ``faldoran-cli --faults FILE --invert``.

    North-east-down axes (trends clockwise from north, plunges downwards),
    compression positive; the slip is the hanging wall's.

    Parameters
    ----------
    faults : path, DataFrame or list of triples
        A faults file (read with `columns`, `notation`, `skip`, `encoding`,
        `wrap_azimuths` and `sense` for the lines that give none); a
        DataFrame whose columns (`columns` ``{column: role}``, else the
        reader's header names) give dip_direction and dip, and either rake
        (Aki-Richards, degrees) or striae_trend, striae_plunge and sense
        (letters N, I/R, D, S or the words, either language); a numpy array
        (n, 3) or three 1-D arrays (dip direction, dip, rake); or a list of
        (dip direction, dip, rake) triples.
    method : str
        "michael" or "angelier".
    bootstrap, seed, threads : int
        Resamples of the 95 % confidence (0: none), their seed, threads
        (0: one per core); the result does not depend on threads.
    max_misfit : float, optional
        Degrees above which faults are dropped and the rest inverted again.
    progress : callable, True or None
        Called with (done, total) resamples as the bootstrap goes on;
        True shows a tqdm bar.

    Returns
    -------
    InversionResult
        ``sigma1``..``sigma3`` ({"trend", "plunge"}, degrees),
        ``stress_ratio``, ``faults`` (per fault misfit_deg, slip_tendency,
        used), ``rejected``; ``result[name]`` as the core gives it.
    """
    report, close = _progress(progress)
    labels = None
    extras: dict[str, Any] = {}
    encoding = _encoding(encoding)
    notation = _notation(notation)
    try:
        if _is_frame(faults) or _is_columns(faults):
            if _is_frame(faults):
                roles = _roles(faults, columns)
                dd, dip = (_one(roles, r, "faults") for r in ("dip_direction", "dip"))
                rake = _one(roles, "rake", "faults")
                trend, plunge = _one(roles, "striae_trend", "faults"), _one(roles, "striae_plunge", "faults")
                if trend is None and plunge is None:  # a line beside the plane is its stria (apsg's lazi, linc)
                    trend, plunge = _one(roles, "line_trend", "faults"), _one(roles, "line_plunge", "faults")
                sense_column = _one(roles, "sense", "faults")
                if dd is None or dip is None or (rake is None and (trend is None or plunge is None)):
                    raise ValueError("the DataFrame needs dip_direction and dip, and rake or striae_trend and "
                                     "striae_plunge: name them with columns={name: role}" if get_language() == "en"
                                     else "el DataFrame necesita dip_direction y dip, y rake o striae_trend y "
                                     "striae_plunge: nómbrelas con columns={nombre: papel}")
                f = lambda name: _real_column(faults[name].to_numpy(), repr(name))
                if rake is not None:
                    arrays: tuple = ("rake", f(dd), f(dip), f(rake))
                else:
                    codes = (_sense_codes(faults[sense_column].to_numpy()) if sense_column is not None
                             else np.full(len(faults), -1, dtype=np.int32))
                    arrays = ("striae", f(dd), f(dip), f(trend), f(plunge), codes)
                used = {dd, dip, rake, trend, plunge, sense_column}
                labels = faults.index
                extras = {n: faults[n] for n, r in roles.items() if n not in used and r != "ignored"}
            else:
                a, b, c = _split_columns(faults, 3, "faults")
                arrays = ("rake", a, b, c)
            raw = _core.invert(None, method, bootstrap, seed, threads, max_misfit, sense,
                               wrap_azimuths=wrap_azimuths, arrays=arrays, progress=report)
            _warn_rejected(raw["rejected"], len(arrays[1]))
        else:
            if isinstance(columns, Mapping):
                columns = ",".join(columns.values())
            raw = _core.invert(faults, method, bootstrap, seed, threads, max_misfit, sense, columns=columns,
                               notation=notation, wrap_azimuths=wrap_azimuths, skip=skip, encoding=encoding,
                               progress=report)
            if raw["rejected"]:
                _warn_rejected(raw["rejected"], len(raw["line"]) + len(raw["rejected"]), lines=True)
    finally:
        close()
    positions = raw["line"] - 1
    data: dict[str, Any] = {}
    if labels is not None:
        for name, series in extras.items():
            data[name] = series.to_numpy()[positions]
        index = labels[positions]
    else:
        for name, values in raw["columns"].items():
            data[name] = np.array(values, dtype=object)
        data["line"] = raw["line"]
        index = None
    for name in ("misfit_deg", "slip_tendency", "used"):
        data[name] = raw[name]
    return InversionResult(raw, _table(data, index=index), _rejected_table(raw["rejected"], labels))


@_english
def study(vary: Sequence[tuple], params: Optional[Mapping[str, Any]] = None, regime: str = "normal",
          step: float = 1.0, threads: int = 0, *, progress: Progress = None) -> dict:
    """A parameter study, as ``faldoran-cli --vary ... --study``.

    Parameters
    ----------
    vary : list of (name, from, to, n)
        One or two parameters, n values each from `from` to `to` (SI units
        or texts with a unit).
    params, regime, step : as in :func:`sweep`
    threads : int
        0 (one per core) to 256; the result does not depend on it.
    progress : callable, True or None
        Called with (done, total) runs; True shows a tqdm bar.

    Returns
    -------
    dict
        numpy arrays, one row per combination: the varied parameters (SI),
        ``sampled``, ``reactivated``, ``gauge`` (%), ``dmax`` (MPa).
    """
    report, close = _progress(progress)
    try:
        return _core.study(vary, params, _regime(regime), step, threads, report)
    finally:
        close()


@_english
def monte_carlo(samples: int, spread: Mapping[str, tuple], params: Optional[Mapping[str, Any]] = None,
                regime: str = "normal", step: float = 1.0, seed: int = 20261216, threads: int = 0, *,
                progress: Progress = None) -> dict:
    """Monte Carlo uncertainty, as ``faldoran-cli --monte-carlo``.

    Parameters
    ----------
    samples : int
        1 to 10 000 000 samples.
    spread : dict
        ``{name: ("normal", sd) or ("uniform", half_width)}`` in SI units or
        texts with a unit; draws outside a parameter's range are clamped.
    params, regime, step : as in :func:`sweep`
    seed, threads : int
        The same seed gives the same result with any number of threads.
    progress : callable, True or None
        Called with (done, total) samples; True shows a tqdm bar.

    Returns
    -------
    dict
        ``azimuth``, ``plunge`` and ``probability`` (of re-activation) per
        sampled orientation of the octant; ``gauge_mean``, ``gauge_p05``,
        ``gauge_p50``, ``gauge_p95`` (%); ``samples``, ``seed``, ``clamped``.
    """
    report, close = _progress(progress)
    try:
        return _core.monte_carlo(samples, spread, params, _regime(regime), step, seed, threads, report)
    finally:
        close()


@_english
def fault_slip_potential(faults: Any, stress: Mapping[str, Any], shmax_azimuth: float, wells: Any = None,
                         aquifer: Optional[Mapping[str, Any]] = None, times: Sequence[str] = (), samples: int = 0,
                         seed: int = 20261216, spreads: Optional[Mapping[str, tuple]] = None, threads: int = 0, *,
                         progress: Progress = None) -> dict:
    """The fault slip potential of mapped faults near injection wells, as ``faldoran-cli --fault-map``.

    Parameters
    ----------
    faults : path, dict or DataFrame
        A faults file (CSV/TSV, GeoJSON or shapefile), or columns
        ``fault_id``, ``x_km``, ``y_km`` (local frame, km east and north),
        ``strike`` (right-hand rule, degrees), ``dip`` and optional
        ``friction`` and ``length_km``.
    stress : dict
        MPa, total, compression positive, at the faults' depth: ``Sv``,
        ``SHmax``, ``Shmin``, ``Pp``; or ``aphi``, ``Sv``, ``Pp`` and
        optional ``Shmin``.
    shmax_azimuth : float
        Degrees clockwise from north.
    wells : path, optional
        A wells file (yearly or monthly rates).
    aquifer : dict, optional
        SI values (thickness, porosity, permeability, density, viscosity,
        fluid_compressibility, rock_compressibility); FSP's defaults for
        the keys left out.
    times : list of str
        Dates ``YYYY-MM-DD`` at which the pressure and the potential are given.
    samples, seed, spreads : Monte Carlo
        ``spreads`` ``{name: ("uniform" | "normal", width)}`` with the names
        of ``--spread``.
    threads : int
        0 (one per core) to 256; the result does not depend on it.
    progress : callable, True or None
        Called with (done, total) blocks of work (the pressures, the
        samples) from the calling thread; True shows a tqdm bar.

    Returns
    -------
    dict
        Per-fault arrays (``sigma_n_mpa`` effective, ``tau_mpa``,
        ``slip_tendency``, ``dpp_to_slip_mpa``, ``already_slips``,
        ``cff_mpa``, ``scu``; with samples ``dpp_to_slip_p05_mpa``...
        ``p95``) and ``pressure_mpa`` and ``fsp`` of shape (faults, times).
        Ctrl-C raises ``KeyboardInterrupt`` within a fraction of a second.
    """
    faults = os.fspath(faults) if isinstance(faults, os.PathLike) else faults   # a pathlib.Path as its name
    wells = os.fspath(wells) if isinstance(wells, os.PathLike) else wells
    report, close = _progress(progress)
    try:
        return _core.fault_slip_potential(faults, stress, shmax_azimuth, wells, dict(aquifer or {}), list(times),
                                          samples, seed, dict(spreads or {}), threads, report)
    finally:
        close()

from ._figures import Figure, figure  # noqa: E402  (needs the functions above)
