"""Writes the package's type stubs (.pyi) beside its modules in FOLDER/faldoran
with mypy's stubgen, from the built package (FOLDER on sys.path).

    make_stubs.py FOLDER
"""
import pathlib
import shutil
import sys
import tempfile


def main() -> int:
    folder = pathlib.Path(sys.argv[1]).resolve()
    sys.path.insert(0, str(folder))
    try:
        from mypy.stubgen import main as stubgen
    except ImportError:
        print("make_stubs: mypy is not installed: the package has no type stubs", file=sys.stderr)
        (folder / "faldoran" / "_faldoran.pyi").write_text("from typing import Any\ndef __getattr__(name: str) -> Any: ...\n")
        return 0
    with tempfile.TemporaryDirectory() as out:
        # The Python modules from their sources, the compiled ones by inspection.
        stubgen(["-p", "faldoran", "-o", out])
        for stub in pathlib.Path(out, "faldoran").glob("*.pyi"):
            shutil.copyfile(stub, folder / "faldoran" / stub.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
