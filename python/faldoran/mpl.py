"""A thin matplotlib bridge: poles, great circles and density contours on a
stereonet drawn in net coordinates.

The projection is Lambert's equal-area (Schmidt) net, lower hemisphere,
radius 1, north up and east to the right: a line of trend t and plunge p
(degrees; a pole of a plane is its normal, pointing down) lies at
``r = sqrt(2) * sin((90 - p) / 2)``, ``x = r sin t``, ``y = r cos t``.
"""
from __future__ import annotations

from typing import Any, Optional, Sequence

import numpy as np

__all__ = ["net", "project", "pole_of"]


def project(trend: Any, plunge: Any) -> tuple[np.ndarray, np.ndarray]:
    """Net coordinates (x, y) of lines (trend, plunge in degrees; lower hemisphere)."""
    t = np.radians(np.asarray(trend, dtype=np.float64))
    p = np.asarray(plunge, dtype=np.float64)
    # A line pointing up is its lower-hemisphere opposite.
    up = p < 0
    t = np.where(up, t + np.pi, t)
    p = np.abs(p)
    r = np.sqrt(2.0) * np.sin(np.radians(90.0 - p) / 2.0)
    return r * np.sin(t), r * np.cos(t)


def pole_of(dip_direction: Any, dip: Any) -> tuple[np.ndarray, np.ndarray]:
    """The pole (trend, plunge) of planes of dip direction and dip (degrees)."""
    dd = np.asarray(dip_direction, dtype=np.float64)
    return np.mod(dd + 180.0, 360.0), 90.0 - np.asarray(dip, dtype=np.float64)


def _great_circle(dip_direction: float, dip: float, n: int = 181) -> tuple[np.ndarray, np.ndarray]:
    # The plane's lines from strike to strike through the dip line.
    strike = np.radians(dip_direction - 90.0)
    dd, d = np.radians(dip_direction), np.radians(dip)
    s = np.array([np.cos(strike), np.sin(strike), 0.0])          # north, east, down
    dline = np.array([np.cos(dd) * np.cos(d), np.sin(dd) * np.cos(d), np.sin(d)])
    a = np.linspace(0.0, np.pi, n)
    v = np.outer(np.cos(a), s) + np.outer(np.sin(a), dline)
    trend = np.degrees(np.arctan2(v[:, 1], v[:, 0]))
    plunge = np.degrees(np.arcsin(np.clip(v[:, 2], -1.0, 1.0)))
    return project(trend, plunge)


def _vectors(trend: np.ndarray, plunge: np.ndarray) -> np.ndarray:
    t, p = np.radians(trend), np.radians(plunge)
    return np.stack([np.cos(p) * np.cos(t), np.cos(p) * np.sin(t), np.sin(p)], axis=-1)


def net(ax: Any, poles: Optional[Sequence] = None, planes: Optional[Sequence] = None, *, circles: bool = False,
        contours: bool = False, sigma: float = 3.0, grid: bool = True, **style: Any) -> Any:
    """Draw a net on the matplotlib axes `ax` and what is given on it.

    Parameters
    ----------
    ax : matplotlib Axes
        Set to an equal aspect with the unit circle's limits; its frame is hidden.
    poles : (trends, plunges), optional
        Lines in degrees, drawn as points.
    planes : (dip directions, dips), optional
        Planes in degrees: their poles drawn as points, and their great
        circles where `circles`.
    contours : bool
        Contours of the poles' density (exponential Kamb, Vollmer 1995, in
        multiples of sigma of a uniform spread for `sigma`).
    style : keyword arguments for the points (``ax.plot``).

    Returns
    -------
    The axes.
    """
    a = np.linspace(0, 2 * np.pi, 361)
    ax.plot(np.cos(a), np.sin(a), color="black", linewidth=1)
    if grid:
        ax.plot([0], [0], marker="+", color="grey")
        ax.text(0, 1.04, "N", ha="center", va="bottom")
    ax.set_aspect("equal")
    ax.set_xlim(-1.08, 1.08)
    ax.set_ylim(-1.08, 1.12)
    ax.axis("off")
    trends, plunges = [], []
    if poles is not None:
        trends.append(np.asarray(poles[0], dtype=np.float64))
        plunges.append(np.asarray(poles[1], dtype=np.float64))
    if planes is not None:
        dd, dip = np.asarray(planes[0], dtype=np.float64), np.asarray(planes[1], dtype=np.float64)
        t, p = pole_of(dd, dip)
        trends.append(t)
        plunges.append(p)
        if circles:
            for one_dd, one_dip in zip(dd, dip):
                x, y = _great_circle(one_dd, one_dip)
                ax.plot(x, y, color="tab:blue", linewidth=0.6)
    if trends:
        t, p = np.concatenate(trends), np.concatenate(plunges)
        if contours and len(t) > 0:
            n = len(t)
            k = 2.0 * (1.0 + n / sigma**2)
            xs = np.linspace(-1, 1, 101)
            gx, gy = np.meshgrid(xs, xs)
            r = np.hypot(gx, gy)
            inside = r <= 1
            plunge_grid = 90.0 - np.degrees(2.0 * np.arcsin(np.clip(r / np.sqrt(2.0), 0, 1)))
            trend_grid = np.degrees(np.arctan2(gx, gy))
            g = _vectors(trend_grid, plunge_grid)
            data = _vectors(t, p)
            cos = np.abs(g.reshape(-1, 3) @ data.T)
            density = np.exp(k * (cos - 1.0)).sum(axis=1).reshape(gx.shape)
            expected = n / k
            sd = np.sqrt(n * (k / 2.0 - 1.0) / k**2)
            density = np.where(inside, (density - expected) / sd, np.nan)
            ax.contour(gx, gy, density, colors="tab:grey", linewidths=0.8)
        x, y = project(t, p)
        style.setdefault("marker", "o")
        style.setdefault("linestyle", "none")
        style.setdefault("markersize", 3)
        ax.plot(x, y, **style)
    return ax
