// The messages by identity (Message.h): identifier, Spanish, English; %1,
// %2... the arguments, the same in both. No include guard: each reader
// defines FALDORAN_MESSAGE for itself.

// Faults files: a line whose striation gives no sense of slip (the
// program then asks for one).
FALDORAN_MESSAGE(SenseMissing,
                 "falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo",
                 "the sense of slip is missing: the striation does not say which way the hanging wall moved")

// faldoran-cli's lines on standard error.
FALDORAN_MESSAGE(CliError, "faldoran-cli: %1", "faldoran-cli: %1")
FALDORAN_MESSAGE(CliWarning, "faldoran-cli: aviso: %1", "faldoran-cli: warning: %1")
FALDORAN_MESSAGE(AboutFile, "%1: %2", "%1: %2")
// One argument alone, and two of a list.
FALDORAN_MESSAGE(Alone, "%1", "%1")
FALDORAN_MESSAGE(ListOfTwo, "%1, %2", "%1, %2")
// The progress of a long run, on a terminal: what, done, total, percent.
FALDORAN_MESSAGE(Progress, "faldoran-cli: %1: %2 de %3 (%4 %)", "faldoran-cli: %1: %2 of %3 (%4 %)")
FALDORAN_MESSAGE(ProgressSamples, "muestras", "samples")
FALDORAN_MESSAGE(ProgressCombinations, "combinaciones", "combinations")
FALDORAN_MESSAGE(ProgressResamples, "remuestreos", "resamples")

// The outputs' checks, and standard output.
FALDORAN_MESSAGE(CannotWrite, "no se puede escribir %1 (%2): %3", "cannot write %1 (%2): %3")
FALDORAN_MESSAGE(ClassicWriteError, "%1: %2 (%3)", "%1: %2 (%3)")
FALDORAN_MESSAGE(ClassicCannotCreate, "Cannot create file %1 (%2)", "Cannot create file %1 (%2)")
FALDORAN_MESSAGE(ClassicStreamWriteError, "%1: Stream write error (%2)", "%1: Stream write error (%2)")
FALDORAN_MESSAGE(IsInputOf, "es el archivo que lee %1", "is the file that %1 reads")
FALDORAN_MESSAGE(IsOutputOf, "ya es la salida de %1", "it is already the output of %1")
FALDORAN_MESSAGE(NotARegularOutput, "no es un archivo normal (dispositivo, tubería o socket)",
                 "not a regular file (device, pipe or socket)")
FALDORAN_MESSAGE(NoFolder, "no existe la carpeta %1", "the folder %1 does not exist")
FALDORAN_MESSAGE(NotAFolder, "%1 no es una carpeta", "%1 is not a folder")
FALDORAN_MESSAGE(OutputClosed, "la salida estándar está cerrada", "the standard output is closed")
FALDORAN_MESSAGE(OutputFailed, "no se puede escribir en la salida estándar: %1", "cannot write to the standard output: %1")

// Rejected lines of a planes or faults file.
FALDORAN_MESSAGE(LineRejected, "faldoran-cli: %1:%2: línea rechazada: %3", "faldoran-cli: %1:%2: line rejected: %3")
FALDORAN_MESSAGE(LineRejectedWrap, "faldoran-cli: %1:%2: línea rechazada: %3; --wrap-azimuths toma los azimuts módulo 360",
                 "faldoran-cli: %1:%2: line rejected: %3; --wrap-azimuths takes azimuths modulo 360")
FALDORAN_MESSAGE(MoreLinesRejected,
                 "faldoran-cli: %1: %2 líneas rechazadas más (se muestran las %3 primeras de %4)",
                 "faldoran-cli: %1: %2 more lines rejected (the first %3 of %4 are shown)")
FALDORAN_MESSAGE(NoFaultInFile, "%1: ninguna falla aceptada (el archivo no tiene líneas de datos)",
                 "%1: no fault accepted (the file has no data lines)")
FALDORAN_MESSAGE(NoFaultAccepted, "%1: ninguna falla aceptada (línea %2: %3)", "%1: no fault accepted (line %2: %3)")

// Parameter studies' and uncertainty runs' options.
FALDORAN_MESSAGE(UnknownParameterIn, "parámetro desconocido en %1: \"%2\"", "unknown parameter in %1: \"%2\"")
FALDORAN_MESSAGE(OptionParameter, "%1 %2: %3", "%1 %2: %3")
FALDORAN_MESSAGE(VaryForm, "--vary espera Nombre=DESDE:HASTA:N, no \"%1\"", "--vary expects Name=FROM:TO:N, not \"%1\"")
FALDORAN_MESSAGE(VaryCount, "--vary %1: el número de valores debe ser un entero entre 2 y %2, no \"%3\"",
                 "--vary %1: the number of values must be a whole number from 2 to %2, not \"%3\"")
FALDORAN_MESSAGE(SpreadForm, "--spread espera Nombre=normal:DESVIACIÓN o Nombre=uniform:SEMIANCHO, no \"%1\"",
                 "--spread expects Name=normal:DEVIATION or Name=uniform:HALFWIDTH, not \"%1\"")
FALDORAN_MESSAGE(SpreadShape, "--spread %1: distribución desconocida \"%2\" (normal o uniform)",
                 "--spread %1: unknown distribution \"%2\" (normal or uniform)")
FALDORAN_MESSAGE(SpreadWidth, "--spread %1: la dispersión debe ser un número no negativo, no \"%2\"",
                 "--spread %1: the spread must be a non-negative number, not \"%2\"")

// The program's own failures.
FALDORAN_MESSAGE(CannotRun, "no se puede ejecutar %1: %2", "cannot run %1: %2")
FALDORAN_MESSAGE(InternalError, "error interno", "internal error")
FALDORAN_MESSAGE(InternalErrorWhat, "error interno: %1", "internal error: %1")
FALDORAN_MESSAGE(NoThread, "no se puede iniciar un hilo: sin memoria suficiente o el límite de procesos alcanzado",
                 "cannot start a thread: not enough memory or the process limit reached")
FALDORAN_MESSAGE(NoMemory, "sin memoria suficiente para esta ejecución", "not enough memory for this run")
FALDORAN_MESSAGE(SeeHelp, "Use --help para ver las opciones.", "Use --help to see the options.")

// The analysis' parameters as read.
FALDORAN_MESSAGE(ParamComputedAs, "%1: %2 = %3 se calcula como %4, el valor que muestra el programa",
                 "%1: %2 = %3 is computed as %4, the value the program shows")
FALDORAN_MESSAGE(RegimeCodeComputedAs, "%1: el código de régimen %2 se calcula como %3, como en el programa",
                 "%1: the regime code %2 is computed as %3, as in the program")
FALDORAN_MESSAGE(OneValueMissing, "%1 tiene %2 de los 10 valores, y el que falta se toma como 0",
                 "%1 has %2 of the 10 values, and the missing one is taken as 0")
FALDORAN_MESSAGE(ValuesMissing, "%1 tiene %2 de los 10 valores, y los %3 que faltan se toman como 0",
                 "%1 has %2 of the 10 values, and the %3 missing ones are taken as 0")
FALDORAN_MESSAGE(FileReadFailed, "%1: %2 (%3)", "%1: %2 (%3)")
FALDORAN_MESSAGE(NoSuchFile, "no existe el archivo", "no such file")
FALDORAN_MESSAGE(NoSuchFolder, "no existe la carpeta o el nombre no es válido",
                 "the folder does not exist or the name is not valid")
FALDORAN_MESSAGE(TooManyOpenFiles, "demasiados archivos abiertos", "too many open files")
FALDORAN_MESSAGE(NotARegularFile, "permiso denegado, o no es un archivo normal", "permission denied, or not a regular file")
FALDORAN_MESSAGE(NotANumberOrTooLarge,
                 "un valor no es un número (el separador decimal es el punto) o el archivo pasa de 1 MiB",
                 "a value is not a number (the decimal separator is the point) or the file is larger than 1 MiB")
FALDORAN_MESSAGE(ReadError, "error de lectura", "read error")

// The parameters behind a failure.
FALDORAN_MESSAGE(CheckParameter, "%1: revise el parámetro %2", "%1: check the parameter %2")
FALDORAN_MESSAGE(CheckParameters, "%1: revise los parámetros %2 y %3", "%1: check the parameters %2 and %3")
FALDORAN_MESSAGE(ParameterFrom, "%1 (%2)", "%1 (%2)")
FALDORAN_MESSAGE(FromFile, "de %1", "from %1")
FALDORAN_MESSAGE(RockStressTooLarge, "el esfuerzo diferencial de rotura de la roca intacta no cabe en un número doble",
                 "the differential stress at failure of the intact rock does not fit in a double")

// Measured planes.
FALDORAN_MESSAGE(NoGroupColumn, "%1: --group-by: el archivo no tiene la columna \"%2\" (columnas: %3)",
                 "%1: --group-by: the file has no column \"%2\" (columns: %3)")
FALDORAN_MESSAGE(NoGroupColumnAtAll,
                 "%1: --group-by: el archivo no tiene la columna \"%2\" (no tiene más columnas que las del plano)",
                 "%1: --group-by: the file has no column \"%2\" (it has no columns besides the plane's)")
FALDORAN_MESSAGE(NoPlaneInFile, "%1: ningún plano aceptado (el archivo no tiene líneas de datos)",
                 "%1: no plane accepted (the file has no data lines)")
FALDORAN_MESSAGE(NoPlaneAccepted, "%1: ningún plano aceptado (línea %2: %3)", "%1: no plane accepted (line %2: %3)")
FALDORAN_MESSAGE(TooManyGroups, "%1: --group-by %2: %3 grupos, y una red dibuja a lo sumo %4 conjuntos de planos",
                 "%1: --group-by %2: %3 groups, and a net draws at most %4 sets of planes")
FALDORAN_MESSAGE(CirclesAsImage,
                 "--figure: %1 círculos máximos pasan de %2: se dibujan como una imagen a la resolución de la figura",
                 "--figure: %1 great circles are more than %2: they are drawn as one image at the figure's resolution")

// Uncertainty runs and the stress inversion.
FALDORAN_MESSAGE(DrawsClamped, "%1 de %2 valores sorteados de %3 se recortaron a su intervalo válido, de %4 a %5",
                 "%1 of %2 sampled values of %3 were clipped to their valid range, %4 to %5")
FALDORAN_MESSAGE(SamplesOtherRegime,
                 "%1 de %2 muestras toman otro régimen que el del ajuste (otro eje es el más cercano a la vertical): la "
                 "red de probabilidad las cuenta en los mismos puntos, que para ellas son otros ejes",
                 "%1 of %2 samples take another regime than the fit's (another axis is nearest the vertical): the "
                 "probability net counts them at the same points, which for them are other axes")
FALDORAN_MESSAGE(ResamplesLeftOut, "%1 de %2 remuestreos no determinan el tensor y se dejan fuera de la confianza",
                 "%1 of %2 resamples do not determine the tensor and are left out of the confidence")
FALDORAN_MESSAGE(NoConfidence, "%1: %2: sin intervalos de confianza", "%1: %2: no confidence intervals")
FALDORAN_MESSAGE(TooFewResamples,
                 "%1: solo %2 remuestreos determinan el tensor; la confianza del 95 % necesita al menos %3: sin "
                 "intervalos de confianza",
                 "%1: only %2 resamples determine the tensor; a 95 % confidence needs at least %3: no confidence "
                 "intervals")
FALDORAN_MESSAGE(EqualMinorStresses,
                 "R = %1: σ2 y σ3 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ1 y entre sí",
                 "R = %1: σ2 and σ3 are equal; their axes are any two lines perpendicular to σ1 and to each other")
FALDORAN_MESSAGE(EqualMajorStresses,
                 "R = %1: σ1 y σ2 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ3 y entre sí",
                 "R = %1: σ1 and σ2 are equal; their axes are any two lines perpendicular to σ3 and to each other")
FALDORAN_MESSAGE(StressFromInversion,
                 "faldoran-cli: esfuerzo de la inversión de %1 (%2, %3 de %4 fallas): régimen %5, R = %6",
                 "faldoran-cli: stress from the inversion of %1 (%2, %3 of %4 faults): regime %5, R = %6")
FALDORAN_MESSAGE(InversionAxes, "faldoran-cli: ejes (azimut/inmersión, grados): σ1 %1, σ2 %2, σ3 %3",
                 "faldoran-cli: axes (trend/plunge, degrees): σ1 %1, σ2 %2, σ3 %3")
