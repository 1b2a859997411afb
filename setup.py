"""Builds the Python module `faldoran` with setuptools, from the same sources as the CMake build.

`pip install --no-build-isolation .` builds it offline into any venv of Python 3.9 or later that has numpy:
the sources are the CMake targets' own lists (analysis/ and the parameter-file part of files/, read from their
CMakeLists.txt), compiled with the same arithmetic flags (no fused operations, never -ffast-math). pybind11's
headers come from the pybind11 package where the venv has it, else from Debian's pybind11-dev.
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


def cmake_sources(folder, target):
    """The .cpp files a CMake target of `folder` lists (add_library and target_sources)."""
    text = (ROOT / folder / "CMakeLists.txt").read_text(encoding="utf-8")
    sources = []
    pattern = r"(?:add_library\(\s*%s\s+STATIC|target_sources\(\s*%s\s+PRIVATE)([^)]*)\)" % (target, target)
    for block in re.findall(pattern, text):
        sources += [f"{folder}/{word}" for word in block.split() if word.endswith(".cpp")]
    if not sources:
        raise RuntimeError(f"no sources of {target} found in {folder}/CMakeLists.txt")
    return sources


def module_sources():
    text = (ROOT / "python" / "CMakeLists.txt").read_text(encoding="utf-8")
    words = re.search(r"pybind11_add_module\(faldoran_python MODULE([^)]*)\)", text).group(1).split()
    return [f"python/{w}" for w in words if w.endswith(".cpp")]


def version():
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Faldoran VERSION ([0-9.]+)", text).group(1)


def pybind11_include():
    try:
        import pybind11

        return pybind11.get_include()
    except ImportError:
        if (pathlib.Path("/usr/include/pybind11/pybind11.h")).exists():
            return "/usr/include"
        raise RuntimeError("pybind11's headers are needed: Debian's pybind11-dev, or the pybind11 package")


VERSION = version()
extension = Extension(
    "faldoran._faldoran",
    sources=module_sources() + cmake_sources("analysis", "faldoran_analysis") + cmake_sources("files", "faldoran_paramfile"),
    include_dirs=[pybind11_include(), "python", "analysis", "files", "/usr/include/eigen3"],
    libraries=["tbb"],
    define_macros=[("FALDORAN_VERSION", f'"{VERSION}"')],
    extra_compile_args=["-std=c++20", "-O2", "-fno-fast-math", "-ffp-contract=off", "-fvisibility=hidden"],
    language="c++",
)



class ParallelBuildExt(build_ext):
    """Compiles the extension's sources on every core (setuptools compiles one extension's sources in turn)."""

    def build_extensions(self):
        compile_one = self.compiler.compile

        def compile_all(sources, *args, **kwargs):
            with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
                done = pool.map(lambda source: compile_one([source], *args, **kwargs), sources)
                return [obj for objects in done for obj in objects]

        self.compiler.compile = compile_all
        super().build_extensions()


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


# The figures (faldoran._figure) need the Qt build of CMake; a pip-installed
# package draws none and says so.
setup(version=VERSION, ext_modules=[extension], packages=["faldoran"], package_dir={"faldoran": "python/faldoran"},
      package_data={"faldoran": ["py.typed", "*.pyi", "faldoran_en.ts"]},
      cmdclass={"build_ext": StubbedBuildExt, "build_py": BuildPy})
