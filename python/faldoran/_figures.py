"""Figures of a scene, drawn by the program's own figure code (the one
``faldoran-cli --figure`` calls), shown inline in notebooks."""
from __future__ import annotations

import os
import tempfile
from typing import Any, Mapping, Optional

import numpy as np

from ._messages import get_language, reraise as _reraise


def _values(params: Optional[Mapping[str, Any]]) -> list[tuple[str, str]]:
    from . import _faldoran as core  # the core's own rules for the texts of values

    settings = []
    for name, value in (params or {}).items():
        if isinstance(value, str):
            settings.append((name, value))
        elif isinstance(value, (bool, np.bool_)) or not isinstance(value, (int, float, np.integer, np.floating)):
            core.sweep({name: value}, step=10)  # raises the core's TypeError for it
        else:
            settings.append((name, str(int(value)) if isinstance(value, (int, np.integer)) else repr(float(value))))
    return settings


class Figure:
    """A figure of a net: ``_repr_svg_`` and ``_repr_png_`` for notebooks, and
    :meth:`save` to a ``.svg``, ``.pdf`` or ``.png`` file (written
    atomically: a temporary file beside it, renamed into place)."""

    def __init__(self, arguments: dict[str, Any]):
        self._arguments = arguments
        self._bytes: dict[str, bytes] = {}

    def to_bytes(self, format: str = "svg") -> bytes:
        """The figure's bytes as "svg", "pdf" or "png"."""
        if format not in ("svg", "pdf", "png"):
            raise ValueError(f"unknown figure format: {format!r} (svg, pdf or png)" if get_language() == "en"
                             else f"formato de figura desconocido: {format!r} (svg, pdf o png)")
        if format not in self._bytes:
            try:
                from . import _figure
            except ImportError:
                raise RuntimeError("figures are drawn by the program's Qt code, which this installation was built "
                                   "without (pip's build needs Qt 6 Gui and Svg through pkg-config, and Qt's lrelease "
                                   "and rcc; or FALDORAN_FIGURES was off): it has the analysis only"
                                   if get_language() == "en" else
                                   "las figuras las dibuja el código Qt del programa, y esta instalación se construyó "
                                   "sin él (la construcción de pip necesita Qt 6 Gui y Svg con pkg-config, y lrelease "
                                   "y rcc de Qt; o FALDORAN_FIGURES era off): solo tiene el análisis") from None

            try:
                self._bytes[format] = _figure.render("figure." + format, language=get_language(), **self._arguments)
            except (ValueError, TypeError) as error:
                _reraise(error)
        return self._bytes[format]

    def _repr_svg_(self) -> str:
        return self.to_bytes("svg").decode("utf-8")

    def _repr_png_(self) -> bytes:
        return self.to_bytes("png")

    def save(self, path: Any) -> None:
        """Write the figure to `path`, its format by the extension (.svg, .pdf, .png)."""
        name = os.fspath(path)
        ext = os.path.splitext(name if isinstance(name, str) else os.fsdecode(name))[1].lower().lstrip(".")
        if ext not in ("svg", "pdf", "png"):
            raise ValueError(f"{name!r}: the figure's name must end in .svg, .pdf or .png" if get_language() == "en"
                             else f"{name!r}: el nombre de la figura debe acabar en .svg, .pdf o .png")
        data = self.to_bytes(ext)
        folder = os.path.dirname(os.path.abspath(name))
        handle, temporary = tempfile.mkstemp(prefix=".faldoran-", suffix="." + ext, dir=folder)
        try:
            with os.fdopen(handle, "wb") as f:
                f.write(data)
                f.flush()
                os.fsync(f.fileno())
            os.replace(temporary, name)
        except BaseException:
            os.unlink(temporary)
            raise


def figure(params: Optional[Mapping[str, Any]] = None, regime: str = "normal", *, step: float = 1.0,
           shmax_azimuth: float = 0.0, stress: Optional[Mapping[str, Any]] = None, frame: str = "stress",
           shade: str = "margin", projection: str = "equal-area", hemisphere: str = "lower",
           contours: Optional[bool] = None, planes: Any = None, columns: Any = None, draw: str = "poles",
           density: Optional[str] = None, width_mm: float = 160, dpi: int = 300, caption: str = "full") -> Figure:
    """A figure of the net, as ``faldoran-cli --figure`` draws it.

    Parameters
    ----------
    params, regime, step, shmax_azimuth : as in :func:`faldoran.sweep` and :func:`faldoran.classify`
    stress : dict, optional
        Measured ``sv``, ``shmax``, ``shmin``, ``pp`` (MPa, total,
        compression positive); SHmax at `shmax_azimuth`.
    frame : str
        "stress" (the sweep's own net) or "geographic" (north up).
    shade : str
        "margin" (grey, the sweep's), "slip", "slip-norm", "dilation" (tendencies) or "dpf"
        (the pore-pressure rise to slip, MPa), as ``--shade``.
    projection, hemisphere : str
        "equal-area" or "equal-angle"; "lower" or "upper".
    planes : DataFrame, array, path or list of pairs, optional
        Measured planes drawn on the net (read as :func:`faldoran.classify`
        reads them), `draw` "poles", "circles" or "both", with `density`
        contours ("kamb" or "exp-kamb").
    width_mm, dpi, caption : the figure's width, the PNG's resolution, "none", "short" or "full".

    Returns
    -------
    Figure
        Shown inline by Jupyter (SVG or PNG); ``.save("net.pdf")``.
    """
    from . import _regime, _stress, classify

    try:
        planes_arrays = None
        if planes is not None:
            table = classify(planes, params, regime, shmax_azimuth, columns=columns) if stress is None else \
                classify(planes, params, columns=columns, stress=dict(stress, shmax_azimuth=shmax_azimuth))
            planes_arrays = (np.asarray(table["dip_direction"]), np.asarray(table["dip"]))
        measured = None
        if stress is not None:
            s = _stress(stress, params)
            measured = tuple(float(s[k]) for k in ("sv", "shmax", "shmin", "pp"))
        arguments = dict(params=_values(params), regime=_regime(regime), step=float(step),
                         shmax_azimuth=float(shmax_azimuth), stress=measured, frame=frame, shade=shade,
                         projection=projection, hemisphere=hemisphere, contours=contours, planes=planes_arrays,
                         drawing=draw, density=density, width_mm=float(width_mm), dpi=int(dpi), caption=caption)
    except (ValueError, TypeError) as error:
        _reraise(error)
    result = Figure(arguments)
    result.to_bytes("svg")  # refusals now, not when the notebook shows it
    return result
