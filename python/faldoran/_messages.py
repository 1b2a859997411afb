"""The package's language: English by default, Spanish after ``set_language('es')``.

The compiled core and the file readers make their messages in Spanish, as the
CLI does; they are translated here with the program's own translation
(``faldoran_en.ts``, context "Messages" and "faldoran-cli") and with the
templates of the module's own messages below. A template's ``%1``, ``%2``
stand for the variable parts (names, numbers, inner messages), which are
translated in their turn. A message no template knows is left as it is.
"""
from __future__ import annotations

import functools
import pathlib
import re
import warnings
import xml.etree.ElementTree as ElementTree

__all__ = ["DataWarning", "set_language", "get_language", "translate"]


class DataWarning(UserWarning):
    """A problem with the data that does not stop the call.

    Rejected lines or rows, what the reader assumed (the notation of a file
    that does not say it), planes held open by the pore pressure, a dubious
    measured stress, resamples that do not determine the tensor.
    """


_language = "en"

# The module's own messages (python/FaldoranModule.cpp): Spanish template, English.
_OWN = [
    ("%1 debe ser un número, no True/False", "%1 must be a number, not True/False"),
    ("%1 debe ser un número real, no el complejo %2", "%1 must be a real number, not the complex %2"),
    ("%1 debe ser un número, no un texto (%2)", "%1 must be a number, not a text (%2)"),
    ("%1 debe ser un número, no %2", "%1 must be a number, not %2"),
    ("%1 no cabe en un número doble", "%1 does not fit a double"),
    ("%1 debe ser un entero %2, no uno de tantas cifras", "%1 must be an integer %2, not one of so many digits"),
    ("%1 debe ser un entero %2, no %3", "%1 must be an integer %2, not %3"),
    ("%1 debe ser un entero, no %2 (%3)", "%1 must be an integer, not %2 (%3)"),
    ("%1 debe ser un texto, no %2 (%3)", "%1 must be a text, not %2 (%3)"),
    ("%1 debe ser un dict %2, no %3", "%1 must be a dict %2, not %3"),
    ("%1 no es un texto válido: %2", "%1 is not a valid text: %2"),
    ("%1 debe ser una columna de números, no %2", "%1 must be a column of numbers, not %2"),
    ("%1 debe ser una columna (un array de una dimensión)", "%1 must be a column (a one-dimensional array)"),
    ("entre %1 y %2", "from %1 to %2"),
    ("entre 0 (uno por núcleo) y %1", "from 0 (one per core) to %1"),
    ("entre 0 (ninguno) y %1", "from 0 (none) to %1"),
    ("el paso debe estar entre 0.01 y 10 grados", "the step must lie from 0.01 to 10 degrees"),
    ("valor numérico no válido para %1: %2 (grados, de -1e6 a 1e6)",
     "invalid numeric value for %1: %2 (degrees, -1e6 to 1e6)"),
    ("la ruta %1 contiene un carácter nulo", "the path %1 holds a NUL character"),
    ("el valor de %1 debe ser un número o un texto, no True/False", "the value of %1 must be a number or a text, not True/False"),
    ("el valor de %1 debe ser un número real o un texto, no el complejo %2",
     "the value of %1 must be a real number or a text, not the complex %2"),
    ("el valor de %1 es un entero de demasiadas cifras", "the value of %1 is an integer of too many digits"),
    ("el valor de %1 debe ser un número o un texto", "the value of %1 must be a number or a text"),
    ("el valor de %1", "the value of %1"),
    ("params debe ser un dict {nombre: valor}", "params must be a dict {name: value}"),
    ("los nombres de los parámetros son textos", "the parameters' names are texts"),
    ("el nombre de un parámetro", "the name of a parameter"),
    ("el plano %1 no es un par (dirección de buzamiento, buzamiento)", "plane %1 is not a pair (dip direction, dip)"),
    ("el plano %1: la dirección de buzamiento", "plane %1: the dip direction"),
    ("el plano %1: el buzamiento", "plane %1: the dip"),
    ("el plano %1: %2", "plane %1: %2"),
    ("la falla %1 no es una terna (dirección de buzamiento, buzamiento, rake)",
     "fault %1 is not a triple (dip direction, dip, rake)"),
    ("la falla %1: la dirección de buzamiento", "fault %1: the dip direction"),
    ("la falla %1: el buzamiento", "fault %1: the dip"),
    ("la falla %1: el rake", "fault %1: the rake"),
    ("la falla %1: %2", "fault %1: %2"),
    ("falta \"%1\" en use_inversion", "\"%1\" is missing from use_inversion"),
    ("falta \"%1\" en stress", "\"%1\" is missing from stress"),
    ("use_inversion: %1 necesita trend y plunge", "use_inversion: %1 needs trend and plunge"),
    ("use_inversion: el azimut (trend) de %1 debe estar entre 0 y 360 grados, no %2",
     "use_inversion: the trend of %1 must lie from 0 to 360 degrees, not %2"),
    ("use_inversion: la inmersión (plunge) de %1 debe estar entre 0 y 90 grados, no %2",
     "use_inversion: the plunge of %1 must lie from 0 to 90 degrees, not %2"),
    ("use_inversion: los ejes de sigma1 y sigma2 no son perpendiculares (tolerancia 0.5 grados)",
     "use_inversion: the axes of sigma1 and sigma2 are not perpendicular (within 0.5 degrees)"),
    ("use_inversion: %1", "use_inversion: %1"),
    ("use_inversion no se combina con stress: el esfuerzo lo da la inversión",
     "use_inversion does not go with stress: the inversion gives the stress"),
    ("use_inversion no se combina con regime ni shmax_azimuth: los da la inversión",
     "use_inversion goes with neither regime nor shmax_azimuth: the inversion gives them"),
    ("columns, notation, wrap_azimuths, skip y encoding se usan con un archivo",
     "columns, notation, wrap_azimuths, skip and encoding go with a file"),
    ("codificación no admitida: \"%1\" (utf-8, utf-8-sig, utf-16-le, utf-16-be, cp1252 o latin-1)",
     "unsupported encoding: \"%1\" (utf-8, utf-8-sig, utf-16-le, utf-16-be, cp1252 or latin-1)"),
    ("columns: cada nombre debe ser un texto", "columns: each name must be a text"),
    ("columns tiene un nombre vacío", "columns has an empty name"),
    ("notación desconocida: \"%1\" (dd, rhr, quadrant o pole)", "unknown notation: \"%1\" (dd, rhr, quadrant or pole)"),
    ("notación desconocida: \"%1\" (dd, rhr o pole)", "unknown notation: \"%1\" (dd, rhr or pole)"),
    ("planes o arrays, no ambos", "planes or arrays, not both"),
    ("faults o arrays, no ambos", "faults or arrays, not both"),
    ("las columnas de las orientaciones no tienen la misma longitud", "the orientation columns differ in length"),
    ("las columnas de las fallas no tienen la misma longitud", "the fault columns differ in length"),
    ("la primera columna de las orientaciones", "the first orientation column"),
    ("la segunda columna de las orientaciones", "the second orientation column"),
    ("ningún plano aceptado (no hay filas)", "no plane accepted (there are no rows)"),
    ("ningún plano aceptado (fila %1: %2)", "no plane accepted (row %1: %2)"),
    ("ningún plano aceptado (el archivo no tiene líneas de datos)", "no plane accepted (the file has no data lines)"),
    ("ningún plano aceptado (línea %1: %2)", "no plane accepted (line %1: %2)"),
    ("ninguna falla aceptada (no hay datos)", "no fault accepted (there are no data)"),
    ("ninguna falla aceptada (línea %1: %2)", "no fault accepted (line %1: %2)"),
    ("%1: %2", "%1: %2"),
    ("parámetro desconocido: \"%1\"", "unknown parameter: \"%1\""),
    ("régimen desconocido: \"%1\"", "unknown regime: \"%1\""),
    ("método desconocido: \"%1\" (michael o angelier)", "unknown method: \"%1\" (michael or angelier)"),
    ("sentido desconocido: \"%1\" (N, I, D o S)", "unknown sense: \"%1\" (N, I, D or S)"),
    ("sense se usa con un archivo de fallas; las ternas llevan el rake con signo",
     "sense goes with a faults file or columns; the triples carry the signed rake"),
    ("falta el sentido del deslizamiento", "the sense of slip is missing"),
    ("vary debe ser una lista de tuplas (nombre, desde, hasta, n), no %1",
     "vary must be a list of tuples (name, from, to, n), not %1"),
    ("vary espera tuplas (nombre, desde, hasta, n)", "vary takes tuples (name, from, to, n)"),
    ("el nombre de un parámetro de vary", "the name of a parameter of vary"),
    ("el número de valores de %1", "the number of values of %1"),
    ("el número de muestras (samples)", "the number of samples (samples)"),
    ("un nombre de spread", "a name of spread"),
    ("spread espera {nombre: (\"normal\" o \"uniform\", anchura)}", "spread takes {name: (\"normal\" or \"uniform\", width)}"),
    ("la distribución de %1", "the distribution of %1"),
    ("distribución desconocida \"%1\" (normal o uniform)", "unknown distribution \"%1\" (normal or uniform)"),
    ("bootstrap: la confianza del 95 % necesita al menos %1 remuestreos (0: ninguno)",
     "bootstrap: the 95 % confidence needs at least %1 resamples (0: none)"),
    ("%1: sin intervalos de confianza", "%1: no confidence intervals"),
    ("%1 de %2 remuestreos no determinan el tensor y se dejan fuera de la confianza",
     "%1 of %2 resamples do not determine the tensor and are left out of the confidence"),
    ("solo %1 remuestreos determinan el tensor; la confianza del 95 % necesita al menos %2: sin intervalos de confianza",
     "only %1 resamples determine the tensor; the 95 % confidence needs at least %2: no confidence intervals"),
    ("R = %1: σ2 y σ3 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ1 y entre sí",
     "R = %1: σ2 and σ3 are equal; their axes are any pair of lines perpendicular to σ1 and to each other"),
    ("R = %1: σ1 y σ2 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ3 y entre sí",
     "R = %1: σ1 and σ2 are equal; their axes are any pair of lines perpendicular to σ3 and to each other"),
    ("dirección de buzamiento", "dip direction"),
    ("el archivo de planos", "the planes file"),
    ("el archivo de fallas", "the faults file"),
    ("rumbo", "strike"),
    ("dirección del polo", "pole trend"),
    ("dirección de la estría", "striation trend"),
    ("%1 fuera de rango (0 a 360)", "%1 out of range (0 to 360)"),
    # The figures' (python/FigureModule.cpp).
    ("sombreado desconocido: \"%1\" (%2)", "unknown shading: \"%1\" (%2)"),
    ("marco desconocido: \"%1\" (%2)", "unknown frame: \"%1\" (%2)"),
    ("proyección desconocido: \"%1\" (%2)", "unknown projection: \"%1\" (%2)"),
    ("hemisferio desconocido: \"%1\" (%2)", "unknown hemisphere: \"%1\" (%2)"),
    ("densidad desconocido: \"%1\" (%2)", "unknown density: \"%1\" (%2)"),
    ("pie desconocido: \"%1\" (%2)", "unknown caption: \"%1\" (%2)"),
    ("dibujo desconocido: \"%1\" (%2)", "unknown drawing: \"%1\" (%2)"),
    ("planes: dos columnas de la misma longitud (dirección de buzamiento, buzamiento)",
     "planes: two columns of one length (dip direction, dip)"),
    ("stress: %1", "stress: %1"),
    ("la columna de la dirección de buzamiento", "the dip direction column"),
    ("la columna del buzamiento", "the dip column"),
    ("la columna del rake", "the rake column"),
    ("la columna de la dirección de la estría", "the striation trend column"),
    ("la columna de la inmersión de la estría", "the striation plunge column"),
    # Lines (python/FaldoranModule.cpp).
    ("solo hay líneas (%1, lineaciones o estrías) y ningún plano: solo se clasifican planos; faldoran.lines() da su "
     "estadística", "only lines (%1, lineations or striae) and no plane: only planes are classified; faldoran.lines() "
     "gives their statistics"),
    ("se dejan aparte %1 líneas (lineaciones o estrías): solo se clasifican planos; véase result.lines",
     "%1 lines (lineations or striae) left aside: only planes are classified; see result.lines"),
    ("el archivo solo tiene planos (%1) y ninguna línea: faldoran.classify() los clasifica",
     "the file holds only planes (%1) and no line: faldoran.classify() classifies them"),
    ("ninguna línea aceptada (el archivo no tiene líneas de datos)", "no line accepted (the file has no data lines)"),
    ("ninguna línea aceptada (línea %1: %2)", "no line accepted (line %1: %2)"),
    ("ninguna línea aceptada (no hay filas)", "no line accepted (there are no rows)"),
    ("ninguna línea aceptada (fila %1: %2)", "no line accepted (row %1: %2)"),
    ("lines o arrays, no ambos", "lines or arrays, not both"),
    ("lines: una ruta de archivo o un DataFrame, no %1", "lines: a file's path or a DataFrame, not %1"),
    ("la columna de la dirección de la línea", "the line trend column"),
    ("la columna de la inmersión de la línea", "the line plunge column"),
    ("las columnas de las líneas no tienen la misma longitud", "the line columns differ in length"),
    ("dirección de la línea", "line trend"),
    # The fault slip potential's (python/FaultSlipPotential.cpp).
    ("a la tabla de fallas le falta la columna %1", "the faults table lacks the column %1"),
    ("la columna %1 debe ser un vector de %2 números", "the column %1 must be a vector of %2 numbers"),
    ("al esfuerzo le falta %1 (MPa)", "the stress lacks %1 (MPa)"),
    ("dispersión desconocida: %1", "unknown spread: %1"),
    ("spreads espera {nombre: (\"uniform\" o \"normal\", anchura)}", "spreads takes {name: (\"uniform\" or \"normal\", width)}"),
    ("forma de dispersión desconocida: %1 (uniform, normal)", "unknown shape of spread: %1 (uniform, normal)"),
    # The package's own (python/faldoran).
    ("%1 filas rechazadas de %2; véase result.rejected", "%1 of %2 rows rejected; see result.rejected"),
    ("%1 líneas rechazadas de %2; véase result.rejected", "%1 of %2 lines rejected; see result.rejected"),
    ("tqdm no está instalado: sin barra de progreso", "tqdm is not installed: no progress bar"),
]

_templates: list[tuple[re.Pattern[str], str, int]] | None = None
_fixed: dict[str, str] = {}


def _pattern(spanish: str) -> re.Pattern[str]:
    parts = re.split(r"(%[1-9])", spanish)
    regex = "".join("(?P<p%s>.+?)" % p[1] if re.fullmatch(r"%[1-9]", p) else re.escape(p) for p in parts)
    return re.compile(regex, re.DOTALL)


def _load() -> list[tuple[re.Pattern[str], str, int]]:
    global _templates
    if _templates is not None:
        return _templates
    pairs: list[tuple[str, str]] = []
    ts = pathlib.Path(__file__).with_name("faldoran_en.ts")
    if ts.exists():
        root = ElementTree.parse(ts).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            if name not in ("Messages", "faldoran-cli"):
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                english = message.findtext("translation")
                if source and english and "%n" not in source:
                    pairs.append((source, english))
    pairs += _OWN
    templates = []
    for spanish, english in pairs:
        if "%" not in spanish or not re.search(r"%[1-9]", spanish):
            _fixed.setdefault(spanish, english)
        else:
            # The longer the fixed text, the more specific the template: tried first.
            literal = len(re.sub(r"%[1-9]", "", spanish))
            templates.append((_pattern(spanish), english, literal))
    templates.sort(key=lambda t: -t[2])
    _templates = templates
    return templates


def _translate(text: str, depth: int = 0) -> str:
    return _translated(text, depth)[0]


@functools.lru_cache(maxsize=4096)
def _translated(text: str, depth: int = 0) -> tuple[str, int]:
    """`text` in English and how much of it was known (the characters of the
    fixed texts and of the templates' literal parts). Of the templates that
    match, the one that knows the most wins: "%1: %2" over "%1 (%2)" for
    "file: a known message (with a parenthesis)"."""
    templates = _load()
    if text in _fixed:
        return _fixed[text], len(text)
    if depth > 6:
        return text, 0
    best, known = text, 0
    for pattern, english, literal in templates:
        match = pattern.fullmatch(text)
        if match:
            out, score = english, literal
            for key, value in match.groupdict().items():
                part, part_known = _translated(value, depth + 1)
                out = out.replace("%" + key[1:], part)
                score += part_known
            if score > known:
                best, known = out, score
    return best, known


def translate(text: str) -> str:
    """`text` (a Spanish message of the core) in the package's language."""
    return text if _language == "es" else _translate(text)


def set_language(code: str) -> None:
    """Make `code` ("en" or "es") the language of the package's messages and warnings.

    Parameters
    ----------
    code : str
        "en" (the default) or "es" (Spanish, the CLI's own words).
    """
    global _language
    if not isinstance(code, str) or code.lower() not in ("en", "es"):
        raise ValueError(f"unknown language: {code!r} (en or es)" if _language == "en"
                         else f"idioma desconocido: {code!r} (en o es)")
    _language = code.lower()


def get_language() -> str:
    """The language of the package's messages: "en" or "es"."""
    return _language


def warn(text: str, stacklevel: int = 4) -> None:
    """A DataWarning for the caller of the package's function, in the package's language."""
    warnings.warn(translate(text), DataWarning, stacklevel=stacklevel)


def reraise(error: BaseException) -> None:
    """Raises `error` again with its message in the package's language."""
    if _language == "es" or not error.args:
        raise error
    if isinstance(error, OSError) and error.errno is not None and error.strerror:
        new: BaseException = type(error)(error.errno, translate(error.strerror))
    elif len(error.args) == 1 and isinstance(error.args[0], str):
        new = type(error)(translate(error.args[0]))
    else:
        raise error
    raise new from None
