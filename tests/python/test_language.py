"""The package speaks English unless set_language("es"): the compiled core's own docstrings too."""
import re

import pytest

import faldoran
from faldoran import _faldoran

# Words of Spanish prose that English prose never holds.
SPANISH = re.compile(r"\b(el|los|las|del|una|que|con|como|según|devuelve|lanza|fallas|planos|grados|esfuerzos?)\b|[áéíóúñ¿]",
                     re.IGNORECASE)


@pytest.mark.parametrize("name", ["__doc__"] + sorted(n for n in dir(_faldoran) if callable(getattr(_faldoran, n))
                                                      and not n.startswith("__")))
def test_the_core_documents_itself_in_english(name):
    doc = _faldoran.__doc__ if name == "__doc__" else getattr(_faldoran, name).__doc__
    assert doc and not SPANISH.search(doc), (name, SPANISH.search(doc or "x"))


def test_every_public_function_has_an_english_docstring():
    for name in faldoran.__all__:
        doc = getattr(faldoran, name).__doc__
        assert doc and not SPANISH.search(doc), (name, SPANISH.search(doc or "x"))
