"""Builds the Python module `faldoran` with setuptools, from the same sources as the CMake build.

`pip install --no-build-isolation .` builds it offline into any venv of Python 3.9 or later that has numpy:
the sources are the CMake targets' own lists (each module's libraries and the libraries those link, read from
the layers' CMakeLists.txt), compiled with the same arithmetic flags (no fused operations, never -ffast-math) and
the options CMake gives single sources. pybind11's headers come from the pybind11 package where the venv has it,
else from Debian's pybind11-dev.

The figures (faldoran._figure, the CLI's drawing code) need Qt 6 Gui and Svg, found by pkg-config, and Qt's
lrelease and rcc for the English the programs carry. Where pkg-config finds no Qt 6 (or FALDORAN_FIGURES=off)
the package is built with the analysis only and faldoran.figure() says so (FALDORAN_FIGURES=on makes that an
error). FALDORAN_BUILD_JOBS sets how many
sources compile at once (default every core).
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from concurrent.futures import ThreadPoolExecutor

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext
from setuptools.command.build_py import build_py

ROOT = pathlib.Path(__file__).resolve().parent


# The folders whose CMakeLists.txt define the libraries the modules link.
LAYERS = ("analysis", "netgraphics", "files", "cli")


def cmake_text(folder):
    return (ROOT / folder / "CMakeLists.txt").read_text(encoding="utf-8")


def cmake_sources(folder, target):
    """The .cpp files a CMake target of `folder` lists (add_library and target_sources)."""
    sources = []
    pattern = r"(?:add_library\(\s*%s\s+STATIC|target_sources\(\s*%s\s+PRIVATE)([^)]*)\)" % (target, target)
    for block in re.findall(pattern, cmake_text(folder)):
        sources += [f"{folder}/{word}" for word in block.split() if word.endswith(".cpp")]
    if not sources:
        raise RuntimeError(f"no sources of {target} found in {folder}/CMakeLists.txt")
    return sources


def cmake_links(folder, target):
    """The project's libraries (faldoran_*) a target of `folder` links, PUBLIC or PRIVATE."""
    words = []
    for block in re.findall(r"target_link_libraries\(\s*%s\s([^)]*)\)" % target, cmake_text(folder)):
        words += [w for w in block.split() if w.startswith("faldoran_")]
    return words


def library_folders():
    """Each static library of the layers and the folder that defines it."""
    folders = {}
    for folder in LAYERS:
        for name in re.findall(r"add_library\(\s*(\w+)\s+STATIC", cmake_text(folder)):
            folders[name] = folder
    return folders


def linked_libraries(module_target):
    """Every library a module of python/ links, directly or through others (a static library's
    links are the program's too)."""
    folders = library_folders()
    seen, queue = [], cmake_links("python", module_target)
    while queue:
        name = queue.pop(0)
        if name in seen:
            continue
        if name not in folders:
            raise RuntimeError(f"{name}, linked by {module_target}, is not defined in {', '.join(LAYERS)}")
        seen.append(name)
        queue += cmake_links(folders[name], name)
    return [(folders[name], name) for name in seen]


def source_options():
    """The compile options some sources get of their own (set_source_files_properties ... COMPILE_OPTIONS)."""
    options = {}
    for folder in LAYERS:
        pattern = r"set_source_files_properties\(([^)]*?)\s+PROPERTIES\s+COMPILE_OPTIONS\s+\"([^\"]*)\"\s*\)"
        for files, flags in re.findall(pattern, cmake_text(folder)):
            for name in files.split():
                options[os.path.normpath(f"{folder}/{name}")] = flags.replace(";", " ").split()
    return options


def module_sources(module_target):
    words = re.search(r"pybind11_add_module\(%s MODULE([^)]*)\)" % module_target, cmake_text("python")).group(1).split()
    return [f"python/{w}" for w in words if w.endswith(".cpp")]


def module_extension(name, module_target, include_dirs=(), libraries=(), **more):
    sources, folders = module_sources(module_target), []
    for folder, library in linked_libraries(module_target):
        sources += cmake_sources(folder, library)
        folders.append(folder)
    return Extension(
        name,
        sources=sources,
        include_dirs=[pybind11_include(), "python"] + list(dict.fromkeys(folders)) + ["/usr/include/eigen3"]
        + list(include_dirs),
        libraries=list(libraries) + ["tbb"],
        define_macros=[("FALDORAN_VERSION", f'"{VERSION}"')] + more.pop("define_macros", []),
        extra_compile_args=["-std=c++20", "-O2", "-fno-fast-math", "-ffp-contract=off", "-fvisibility=hidden"],
        language="c++",
        **more,
    )


def version():
    return re.search(r"project\(Faldoran VERSION ([0-9.]+)", cmake_text(".")).group(1)


def pybind11_include():
    try:
        import pybind11

        return pybind11.get_include()
    except ImportError:
        if (pathlib.Path("/usr/include/pybind11/pybind11.h")).exists():
            return "/usr/include"
        raise RuntimeError("pybind11's headers are needed: Debian's pybind11-dev, or the pybind11 package")


def pkg_config(*arguments):
    try:
        done = subprocess.run(["pkg-config", *arguments], capture_output=True, text=True)
    except FileNotFoundError:
        return None
    return done.stdout.split() if done.returncode == 0 else None


QT_MODULES = ("Qt6Gui", "Qt6Svg")
# The Qt tools that make the figures' English resource: where pkg-config says Qt6Core keeps them, and the
# Debian package of each.
QT_TOOLS = {"lrelease": ("bindir", "qt6-l10n-tools"), "rcc": ("libexecdir", "qt6-base-dev-tools")}


def qt_tool(name):
    """A Qt 6 tool from the folder pkg-config names for Qt6Core, else from PATH (NAME6 first), else None."""
    folder = (pkg_config("--variable=" + QT_TOOLS[name][0], "Qt6Core") or [""])[0]
    for candidate in ([os.path.join(folder, name)] if folder else []) + [shutil.which(name + "6"), shutil.which(name)]:
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def figure_extension():
    """faldoran._figure: the CLI's drawing with Qt 6 Gui and Svg (pkg-config's flags). FALDORAN_FIGURES=auto (the
    default) builds it where Qt 6 is found and otherwise leaves it out (the package then has the analysis only,
    and faldoran.figure() says so); on requires it; off leaves it out."""
    choice = os.environ.get("FALDORAN_FIGURES", "").strip().lower() or "auto"
    if choice not in ("auto", "on", "off"):
        raise RuntimeError(f"FALDORAN_FIGURES must be auto, on or off, not {os.environ['FALDORAN_FIGURES']!r}")
    if choice == "off":
        print("faldoran: FALDORAN_FIGURES=off: the package is built without figures", file=sys.stderr)
        return None
    missing = []
    cflags, libs = pkg_config("--cflags", *QT_MODULES), pkg_config("--libs", *QT_MODULES, "zlib")
    if cflags is None or libs is None:
        missing.append("Qt 6 Gui and Svg and zlib through pkg-config (Debian: qt6-base-dev, qt6-svg-dev, zlib1g-dev)")
    tools = {name: qt_tool(name) for name in QT_TOOLS}
    missing += [f"Qt 6's {name} (Debian: {QT_TOOLS[name][1]})" for name, path in tools.items() if path is None]
    if missing:
        text = "faldoran: the figures need " + "; ".join(missing) + ", not found"
        if choice == "on":
            raise RuntimeError(text + " (FALDORAN_FIGURES=on)")
        print(text + ": the package is built without figures", file=sys.stderr)
        return None
    extension = module_extension(
        "faldoran._figure", "faldoran_python_figure",
        include_dirs=[f[2:] for f in cflags if f.startswith("-I")],
        define_macros=[tuple(f[2:].split("=", 1)) if "=" in f else (f[2:], None) for f in cflags if f.startswith("-D")]
        + [("QT_NO_DEBUG", None)],
        extra_link_args=[f for f in libs if not f.startswith("-l")],
        libraries=[f[2:] for f in libs if f.startswith("-l")],
    )
    extension.qt_tools = tools
    return extension


VERSION = version()
extensions = [module_extension("faldoran._faldoran", "faldoran_python")]
if (figures := figure_extension()) is not None:
    extensions.append(figures)


def build_jobs(command):
    """How many sources compile at once: build_ext's --parallel, else FALDORAN_BUILD_JOBS, else every core."""
    if command.parallel:
        return int(command.parallel)
    text = os.environ.get("FALDORAN_BUILD_JOBS", "")
    if text:
        if not text.isdigit() or int(text) < 1:
            raise RuntimeError(f"FALDORAN_BUILD_JOBS must be a whole number of at least 1, not {text!r}")
        return int(text)
    return os.cpu_count() or 1


class ParallelBuildExt(build_ext):
    """Compiles the extensions' sources side by side (setuptools compiles one extension's sources in turn), each
    with the options CMake gives it of its own, and the figures' English as the Qt resource the programs carry."""

    def build_extensions(self):
        compile_one = self.compiler.compile
        own = source_options()
        jobs = build_jobs(self)

        def compile_source(source, kwargs):
            extra = own.get(os.path.normpath(source))
            if extra:
                kwargs = dict(kwargs, extra_postargs=list(kwargs.get("extra_postargs") or []) + extra)
            return compile_one([source], **kwargs)

        def compile_all(sources, output_dir=None, macros=None, include_dirs=None, debug=0, extra_preargs=None,
                        extra_postargs=None, depends=None):
            kwargs = dict(output_dir=output_dir, macros=macros, include_dirs=include_dirs, debug=debug,
                          extra_preargs=extra_preargs, extra_postargs=extra_postargs, depends=depends)
            with ThreadPoolExecutor(max_workers=jobs) as pool:
                done = pool.map(lambda source: compile_source(source, kwargs), sources)
                return [obj for objects in done for obj in objects]

        self.compiler.compile = compile_all
        super().build_extensions()

    def build_extension(self, ext):
        if "files/Language.cpp" in ext.sources:
            ext.sources = ext.sources + [self.translation_resource(ext.qt_tools)]
        super().build_extension(ext)

    def translation_resource(self, tools):
        """translations/faldoran_en.ts compiled by lrelease and embedded by rcc as :/i18n/faldoran_en.qm, the
        resource files/CMakeLists.txt gives the programs (their English, SetProgramLanguage)."""
        folder = pathlib.Path(self.build_temp).resolve() / "translations"
        folder.mkdir(parents=True, exist_ok=True)
        lrelease, rcc = tools["lrelease"], tools["rcc"]
        qm, qrc, cpp = folder / "faldoran_en.qm", folder / "faldoran_translations.qrc", folder / "qrc_faldoran_translations.cpp"
        subprocess.run([lrelease, "-silent", str(ROOT / "translations" / "faldoran_en.ts"), "-qm", str(qm)], check=True)
        qrc.write_text('<RCC><qresource prefix="/i18n"><file>faldoran_en.qm</file></qresource></RCC>\n', encoding="utf-8")
        subprocess.run([rcc, "--name", "faldoran_translations", "-o", str(cpp), str(qrc)], check=True)
        return str(cpp)



class BuildPy(build_py):
    """Adds the lower layers' English (translations/faldoran_en.ts) to the package."""

    def run(self):
        super().run()
        target = pathlib.Path(self.build_lib) / "faldoran"
        target.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(ROOT / "translations" / "faldoran_en.ts", target / "faldoran_en.ts")


class StubbedBuildExt(ParallelBuildExt):
    """Then the type stubs, from the built package (mypy's stubgen, where installed)."""

    def run(self):
        super().run()
        subprocess.run([sys.executable, str(ROOT / "python" / "make_stubs.py"), self.build_lib], check=True)


setup(version=VERSION, ext_modules=extensions, packages=["faldoran"], package_dir={"faldoran": "python/faldoran"},
      package_data={"faldoran": ["py.typed", "*.pyi", "faldoran_en.ts"]},
      cmdclass={"build_ext": StubbedBuildExt, "build_py": BuildPy})
