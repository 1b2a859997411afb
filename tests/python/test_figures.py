# Figures drawn by the CLI's --figure code, inline in notebooks and saved
# atomically, and the matplotlib net's projection.
import os
import subprocess

import numpy as np
import pytest

import faldoran
import faldoran.mpl

LANGUAGE = "en"


def cli_figure(cli, tmp_path, name, args):
    path = tmp_path / name
    # The CLI in the package's language, so that both write the same texts.
    subprocess.run([cli, "--lang", faldoran.get_language(), "--figure", str(path)] + args, check=True,
                   capture_output=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    return path.read_bytes()


@pytest.mark.parametrize("kwargs,args", [
    ({}, []),
    ({"regime": "strike-slip", "shmax_azimuth": 30, "frame": "geographic"},
     ["--regime", "lateral", "--shmax-azimuth", "30", "--geographic"]),
    ({"params": {"Friction2": 0.4, "Cohesion2": "2 MPa"}, "shade": "slip", "caption": "short"},
     ["--set", "Friction2=0.4", "--set", "Cohesion2=2MPa", "--shade", "slip", "--caption", "short"]),
])
def test_a_figure_is_the_clis_to_the_byte(cli, tmp_path, kwargs, args):
    figure = faldoran.figure(**kwargs)
    assert figure.to_bytes("svg") == cli_figure(cli, tmp_path, "net.svg", args)
    assert figure._repr_svg_().lstrip().startswith("<?xml")
    assert figure._repr_png_()[:8] == b"\x89PNG\r\n\x1a\n"


def test_a_figure_with_planes_is_the_clis(cli, tmp_path):
    planes = tmp_path / "planos.csv"
    planes.write_text("dd,dip\n120,60\n300,45\n10,80\n200,30\n", encoding="utf-8")
    figure = faldoran.figure(planes=planes, draw="both", width_mm=120, dpi=150)
    assert figure.to_bytes("png") == cli_figure(cli, tmp_path, "net.png", ["--planes", str(planes), "--draw", "both",
                                                                          "--width", "120", "--dpi", "150"])


@pytest.mark.parametrize("language,word,other", [("en", b"Margin (MPa)", b"Margen (MPa)"),
                                                  ("es", b"Margen (MPa)", b"Margin (MPa)")])
def test_a_figure_speaks_the_packages_language(language, word, other):
    faldoran.set_language(language)
    svg = faldoran.figure(step=5).to_bytes("svg")
    assert word in svg and other not in svg


def test_save_writes_each_format_and_refuses_others_without_touching_the_file(tmp_path):
    figure = faldoran.figure(step=5)
    for name, magic in (("net.pdf", b"%PDF"), ("net.svg", b"<?xml"), ("net.png", b"\x89PNG")):
        figure.save(tmp_path / name)
        assert (tmp_path / name).read_bytes().startswith(magic)
    kept = tmp_path / "net.jpg"
    kept.write_bytes(b"mine")
    with pytest.raises(ValueError, match="must end in .svg, .pdf or .png"):
        figure.save(kept)
    assert kept.read_bytes() == b"mine"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["net.jpg", "net.pdf", "net.png", "net.svg"]


@pytest.mark.parametrize("kwargs,message", [
    ({"shade": "colour"}, 'unknown'),
    ({"frame": "upside-down"}, "unknown"),
    ({"stress": {"sv": 250, "shmax": 200, "shmin": 140, "pp": 100}}, "margin"),  # the margin needs the rock's failure
    ({"step": 0}, "between 0.01 and 10"),
])
def test_bad_scenes_are_refused_at_once(kwargs, message):
    with pytest.raises(ValueError, match=message):
        faldoran.figure(**kwargs)


def test_a_measured_stress_is_shaded_by_slip_tendency(cli, tmp_path):
    figure = faldoran.figure(stress={"sv": 250, "shmax": 200, "shmin": 140, "pp": 100}, shmax_azimuth=35,
                             shade="slip", step=5)
    expected = cli_figure(cli, tmp_path, "st.svg", ["--stress", "Sv=250,SHmax=200,Shmin=140,Pp=100", "--shmax-azimuth", "35",
                                                     "--shade", "slip", "--step", "5"])
    assert figure.to_bytes("svg") == expected


@pytest.mark.parametrize("trend,plunge,x,y", [
    (0, 90, 0, 0),              # vertical: the centre
    (0, 0, 0, 1),               # north, horizontal: the top of the rim
    (90, 0, 1, 0),              # east: the right
    (180, 0, 0, -1),
    (45, 0, np.sqrt(0.5), np.sqrt(0.5)),
    (90, 30, np.sqrt(2) * np.sin(np.radians(30)), 0),   # equal area: r = sqrt(2) sin((90 - p) / 2)
    (270, -30, np.sqrt(2) * np.sin(np.radians(30)), 0),  # an upward line is its lower opposite
])
def test_the_mpl_projection_is_equal_area_lower_hemisphere_radius_one_north_up(trend, plunge, x, y):
    px, py = faldoran.mpl.project(trend, plunge)
    assert np.allclose([px, py], [x, y], atol=1e-15)


def test_the_mpl_net_draws_poles_circles_and_contours():
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots()
    rng = np.random.default_rng(1)
    dd, dip = rng.uniform(0, 360, 50), rng.uniform(40, 60, 50)
    faldoran.mpl.net(ax, planes=(dd, dip), circles=True, contours=True)
    points = ax.lines[-1]
    x, y = faldoran.mpl.project(*faldoran.mpl.pole_of(dd, dip))
    assert np.array_equal(points.get_xdata(), x) and np.array_equal(points.get_ydata(), y)
    assert len(ax.lines) == 1 + 1 + 50 + 1  # rim, centre mark, 50 circles, the poles
    assert ax.collections  # the contours
    plt.close(fig)
