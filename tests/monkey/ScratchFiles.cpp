#include "ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "AnalysisState.h"
#include "ParamFile.h"

namespace faldoran::monkey {

namespace {

int Pick(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

Real Uniform(std::mt19937_64& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// Random but plausible parameters, now and then at or beyond the edges of
// the controls' ranges (zero depth or density, values above the bars' 1.0).
FileValues RandomValues(std::mt19937_64& rng) {
  FileValues v;
  auto edge = [&](Real value, Real atEdge) { return Pick(rng, 0, 9) == 0 ? atEdge : value; };
  v.reals[0] = edge(Uniform(rng, 0, 1), Uniform(rng, 1, 3));                  // FrictionRock
  v.reals[1] = edge(Uniform(rng, 0, 1), 0);                                   // Friction2
  v.reals[2] = edge(std::round(Uniform(rng, 1500, 3500)), Pick(rng, 0, 1) ? 0 : 45000);  // Density (kg/m3)
  v.reals[3] = edge(Uniform(rng, 0, 1), 1);                                   // PPF1
  v.reals[4] = edge(Uniform(rng, 0, 1), Uniform(rng, 1, 2));                  // PPF2
  v.reals[5] = edge(250.0L * Pick(rng, 0, 120), Pick(rng, 0, 1) ? 0 : 50000);  // Depth (m)
  v.reals[6] = edge(Uniform(rng, 0, 100e6), 250e6);                           // Cohesion1 (Pa)
  v.reals[7] = edge(Uniform(rng, 0, 50e6), 0);                                // Cohesion2 (Pa)
  v.reals[8] = edge(Uniform(rng, 0, 1), Uniform(rng, -1, 2));                 // ShapeFactorR
  v.regime = Pick(rng, 0, 5);
  return v;
}

std::string FileText(const FileValues& v) {
  AnalysisState s{};
  for (std::size_t i = 0; i < kParamFileFields.size(); ++i) s.*kParamFileFields[i] = v.reals[i];
  return FormatParamFile(s, v.regime);
}

// The values as the reader sees them once the file is written: each real
// rounded to the file's 15 significant digits.
FileValues AsWritten(const FileValues& v) {
  FileValues w = v;
  for (Real& r : w.reals) r = std::stold(FormatParamReal(r));
  return w;
}

// The text cut before line `line` (0-based), with the values from there on 0.
FileValues CutAt(FileValues v, int line) {
  for (int i = line; i < 9; ++i) v.reals[i] = 0;
  if (line <= 9) v.regime = 0;
  return v;
}

std::string FirstLines(const std::string& text, int lines) {
  std::size_t at = 0;
  for (int i = 0; i < lines; ++i) at = text.find("\r\n", at) + 2;
  return text.substr(0, at);
}

}  // namespace

TScratchFiles::TScratchFiles() { QDir(folder_.path()).mkdir(QStringLiteral("carpeta")); }

void TScratchFiles::Write(const QString& name, const std::string& bytes) const {
  QFile f(Path(name));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::optional<std::string> ReadWholeFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll().toStdString();
}

FileChoice TScratchFiles::ForOpen(std::mt19937_64& rng) {
  const QString name = QStringLiteral("in%1.fdr").arg(fileCounter_++ % 8);
  const FileValues values = AsWritten(RandomValues(rng));
  const std::string text = FileText(values);
  FileChoice c;
  c.answer = Path(name);
  c.outcome = FileOutcome::Loads;
  switch (Pick(rng, 0, 15)) {
    case 15: {
      // A value the reader takes but the analysis cannot work with.
      const Real absurd[] = {1e4000L, -1e4000L, 1e-4000L, 99999999999.0L, 1e300L, -7};
      FileValues v = values;
      const int field = Pick(rng, 0, 8);
      v.reals[static_cast<std::size_t>(field)] = absurd[Pick(rng, 0, 5)];
      v = AsWritten(v);
      c.what = "good file with " + FormatParamReal(v.reals[static_cast<std::size_t>(field)]) +
               " at line " + std::to_string(field + 1) + " (regime code " + std::to_string(v.regime) + ")";
      Write(name, FileText(v));
      c.values = v;
      break;
    }
    case 0: case 1: case 2: case 3:
      c.what = "good file (regime code " + std::to_string(values.regime) + ")";
      Write(name, text);
      c.values = values;
      break;
    case 4: {
      c.what = "good file, LF line ends";
      std::string lf;
      for (char ch : text) if (ch != '\r') lf += ch;
      Write(name, lf);
      c.values = values;
      break;
    }
    case 5: {
      const int lines = Pick(rng, 0, 9);
      c.what = "file of " + std::to_string(lines) + " lines";
      Write(name, FirstLines(text, lines));
      c.values = CutAt(values, lines);
      break;
    }
    case 6: {
      const int line = Pick(rng, 0, 9);
      c.what = "file with Ctrl-Z at line " + std::to_string(line + 1);
      Write(name, FirstLines(text, line) + "\x1a" + text.substr(FirstLines(text, line).size()));
      c.values = CutAt(values, line);
      break;
    }
    case 7:
      c.what = "file of NUL bytes";
      Write(name, std::string(static_cast<std::size_t>(Pick(rng, 1, 300)), '\0'));
      c.values = CutAt(values, 0);
      break;
    case 8: case 9: {
      const int line = Pick(rng, 1, 8);
      c.what = "decimal comma at line " + std::to_string(line + 1);
      std::string bad = FirstLines(text, line);
      std::string rest = text.substr(bad.size());
      rest[rest.find('.')] = ',';
      Write(name, bad + rest);
      c.outcome = FileOutcome::NumericError;
      break;
    }
    case 10: {
      const int line = Pick(rng, 0, 9);
      const char* junk[] = {"hola", "1e5000", "-1e99999", "0x1p3", "inf", "99999999999"};
      const std::string word = junk[Pick(rng, 0, 5)];
      c.what = "'" + word + "' at line " + std::to_string(line + 1);
      std::string head = FirstLines(text, line);
      std::string rest = text.substr(head.size());
      // "99999999999" is a valid real; only the regime (line 10) refuses it.
      const bool refused = !(word == "99999999999" && line < 9);
      Write(name, head + word + rest.substr(rest.find("\r\n")));
      c.outcome = refused ? FileOutcome::NumericError : FileOutcome::Loads;
      if (!refused) {
        FileValues v = values;
        v.reals[static_cast<std::size_t>(line)] = 99999999999.0L;
        c.values = v;
      }
      break;
    }
    case 11:
      c.what = "missing file";
      c.answer = Path(QStringLiteral("no_hay.fdr"));
      c.outcome = FileOutcome::NotFound;
      break;
    case 12:
      c.what = "file in a missing folder";
      c.answer = Path(QStringLiteral("no_existe/a.fdr"));
      c.outcome = FileOutcome::NotFound;
      break;
    case 13:
      c.what = "a folder";
      c.answer = Path(QStringLiteral("carpeta"));
      c.outcome = FileOutcome::AccessDenied;
      break;
    default:
      c.what = "cancel";
      c.answer.reset();
      c.outcome = FileOutcome::Cancelled;
      break;
  }
  return c;
}

FileChoice TScratchFiles::ForSave(std::mt19937_64& rng) {
  FileChoice c;
  c.outcome = FileOutcome::Writes;
  switch (Pick(rng, 0, 7)) {
    case 7:
      c.answer = Path(QStringLiteral("lleno.fdr"));
      c.oldBytes = "contenido anterior";
      Write(QStringLiteral("lleno.fdr"), c.oldBytes);
      c.what = "save over " + c.answer->toStdString() + " on a full disk";
      c.outcome = FileOutcome::DiskFull;
      break;
    case 0: case 1: case 2:
      c.answer = Path(QStringLiteral("out%1.fdr").arg(Pick(rng, 0, 3)));
      c.what = "save to " + c.answer->toStdString();
      break;
    case 3:
      c.answer = Path(QStringLiteral("in%1.fdr").arg(Pick(rng, 0, 7)));
      c.what = "save over " + c.answer->toStdString();
      break;
    case 4:
      c.answer = Path(QStringLiteral("no_existe/b.fdr"));
      c.what = "save into a missing folder";
      c.outcome = FileOutcome::CreateFails;
      break;
    case 5:
      c.answer = Path(QStringLiteral("carpeta"));
      c.what = "save onto a folder";
      c.outcome = FileOutcome::CreateFails;
      break;
    default:
      c.what = "cancel";
      c.outcome = FileOutcome::Cancelled;
      break;
  }
  return c;
}

FileChoice TScratchFiles::ForPicture(std::mt19937_64& rng) {
  FileChoice c = ForSave(rng);
  if (c.answer && c.outcome == FileOutcome::Writes) {
    c.answer = Path(QStringLiteral("red%1.bmp").arg(Pick(rng, 0, 2)));
    c.what = "picture to " + c.answer->toStdString();
  }
  return c;
}

PlanesChoice TScratchFiles::ForPlanes(std::mt19937_64& rng) {
  const QString name = QStringLiteral("planos%1.csv").arg(fileCounter_++ % 8);
  PlanesChoice c;
  c.answer = Path(name);
  // A few planes in the dip-direction/dip notation.
  std::string rows;
  const int count = Pick(rng, 1, 12);
  for (int i = 0; i < count; ++i)
    rows += std::to_string(Pick(rng, 0, 359)) + "," + std::to_string(Pick(rng, 0, 90)) + "\n";
  switch (Pick(rng, 0, 13)) {
    case 0: case 1: case 2:
      c.what = "planes file with a header, " + std::to_string(count) + " planes";
      Write(name, "dd,dip\n" + rows);
      c.outcome = PlanesOutcome::Loads;
      c.planes = count;
      break;
    case 3:
      c.what = "planes file with a header, " + std::to_string(count) + " planes and two bad lines";
      Write(name, "dd,dip\n" + rows + "400,10\n120,abc\n");
      c.outcome = PlanesOutcome::Loads;
      c.planes = count;
      c.rejectedLines = true;
      break;
    case 4: case 5:
      c.what = "planes file without a header, " + std::to_string(count) + " lines";
      Write(name, rows);
      c.outcome = PlanesOutcome::Imports;
      break;
    case 6:
      c.what = "planes file of quadrant notation without a header";
      Write(name, "N30E 45NW\nN10W 20E\n215/10E\n");
      c.outcome = PlanesOutcome::Imports;
      break;
    case 12: case 13: {
      // A column of set names: the import dialog may group by it.
      std::string grouped;
      for (int i = 0; i < count; ++i)
        grouped += std::to_string(Pick(rng, 0, 359)) + "," + std::to_string(Pick(rng, 0, 90)) + "," +
                   (Pick(rng, 0, 1) ? "J1" : "S0") + "\n";
      if (Pick(rng, 0, 1)) {
        c.what = "planes file with a header and a set column, " + std::to_string(count) + " planes";
        Write(name, "dd,dip,set\n" + grouped);
        c.outcome = PlanesOutcome::Loads;
        c.planes = count;
      } else {
        c.what = "planes file with a set column and no header, " + std::to_string(count) + " lines";
        Write(name, grouped);
        c.outcome = PlanesOutcome::Imports;
      }
      break;
    }
    case 7:
      c.what = "planes file with a header and only bad lines";
      Write(name, "dd,dip\n400,95\nabc,def\n");
      c.outcome = PlanesOutcome::Refused;
      c.rejectedLines = true;
      break;
    case 8: {
      c.what = "binary file as planes";
      std::string bytes = "\x89PNG\r\n\x1a\n";
      bytes += std::string(static_cast<std::size_t>(Pick(rng, 1, 200)), '\0');
      Write(name, bytes);
      c.outcome = PlanesOutcome::Refused;
      break;
    }
    case 9:
      c.what = "missing planes file";
      c.answer = Path(QStringLiteral("no_hay.csv"));
      c.outcome = PlanesOutcome::Refused;
      break;
    case 10:
      c.what = "a folder as planes";
      c.answer = Path(QStringLiteral("carpeta"));
      c.outcome = PlanesOutcome::Refused;
      break;
    default:
      c.what = "cancel";
      c.answer.reset();
      c.outcome = PlanesOutcome::Cancelled;
      break;
  }
  return c;
}

FaultsChoice TScratchFiles::ForFaults(std::mt19937_64& rng) {
  const QString name = QStringLiteral("fallas%1.csv").arg(fileCounter_++ % 4);
  FaultsChoice c;
  c.answer = Path(name);
  // Dip direction, dip and the signed rake of each fault.
  std::string rows;
  const int count = Pick(rng, 4, 16);
  for (int i = 0; i < count; ++i)
    rows += std::to_string(Pick(rng, 0, 359)) + "," + std::to_string(Pick(rng, 10, 85)) + "," +
            std::to_string(Pick(rng, -180, 180)) + "\n";
  switch (Pick(rng, 0, 7)) {
    case 0: case 1: case 2: case 3:
      c.what = "faults file of " + std::to_string(count) + " faults";
      Write(name, "dd,dip,rake\n" + rows);
      c.loads = true;
      break;
    case 4:
      c.what = "faults file with two bad lines";
      Write(name, "dd,dip,rake\n" + rows + "90,95,-90\nabc,45,-90\n");
      c.loads = true;
      break;
    case 5:
      c.what = "faults file with only bad lines";
      Write(name, "dd,dip,rake\n90,60,200\n0,95,-90\n");
      break;
    case 6:
      c.what = "missing faults file";
      c.answer = Path(QStringLiteral("no_hay_fallas.csv"));
      break;
    default:
      c.what = "cancel";
      c.answer.reset();
      break;
  }
  return c;
}

ExportChoice TScratchFiles::ForExport(std::mt19937_64& rng, const std::vector<std::string>& formats) {
  ExportChoice c;
  const std::string format = formats[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(formats.size()) - 1))];
  switch (Pick(rng, 0, 7)) {
    case 0: case 1: case 2: case 3:
      c.answer = Path(QStringLiteral("export%1.%2").arg(Pick(rng, 0, 3)).arg(QString::fromStdString(format)));
      c.format = format;
      c.what = "export to " + c.answer->toStdString();
      break;
    case 4:
      c.answer = Path(QStringLiteral("no_existe/x.") + QString::fromStdString(format));
      c.what = "export into a missing folder";
      break;
    case 5:
      c.answer = Path(QStringLiteral("carpeta"));
      c.what = "export onto a folder";
      break;
    case 6:
      c.answer = Path(QStringLiteral("export.xyz"));
      c.what = "export to an unknown extension";
      c.format = "?";  // refused or written in the default format: either is fine
      break;
    default:
      c.what = "cancel";
      break;
  }
  return c;
}

QStringList TScratchFiles::LeftoverTemporaries() const {
  return QDir(folder_.path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
}

}  // namespace faldoran::monkey
