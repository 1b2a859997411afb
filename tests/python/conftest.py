# The CLI that the module's results are compared with, from CTest's
# environment (FALDORAN_CLI), and the folder of the sources (for the docs).
import os
import pathlib

import pytest


@pytest.fixture(scope="session")
def cli():
    path = os.environ.get("FALDORAN_CLI")
    if not path:
        pytest.fail("FALDORAN_CLI must name the faldoran-cli to compare with")
    return path


@pytest.fixture(scope="session")
def source_dir():
    return pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(autouse=True)
def language(request):
    """The language of the package during a test: a module's LANGUAGE, else
    Spanish, the CLI's own words, which the tests that compare with the CLI
    hold its messages to."""
    import faldoran

    faldoran.set_language(getattr(request.module, "LANGUAGE", "es"))
    yield
    faldoran.set_language("en")
