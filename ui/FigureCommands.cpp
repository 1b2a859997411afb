// The frame window's commands for shaded nets and figures.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

#include "AnnotatedPicture.h"
#include "BusyCursor.h"
#include "FigureExport.h"
#include "MainForm.h"
#include "Regime.h"

namespace faldoran {

TFileDialogSettings FigureDialogSettings() {
  TFileDialogSettings s;
  s.kind = FileDialogKind::Save;
  s.fileName = QStringLiteral("*.svg");
  s.filter = QCoreApplication::translate(
      "FigureCommands", "Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG (*.png)|*.png");
  s.defaultExt = QStringLiteral("svg");
  s.overwritePrompt = true;
  s.typeDecides = true;
  return s;
}

void TMainForm::ExportFigure(const QString& path) {
  const QString shortName = QFileInfo(path).fileName();
  const std::optional<FigureFormat> format = FigureFormatOfName(QFile::encodeName(path).toStdString());
  if (!format)
    throw std::runtime_error(shortName.toStdString() + ": la figura se guarda como .svg, .pdf o .png");
  TBusyCursor busy;
  FigureRequest request;
  request.decimalSeparator = QLocale::system().decimalPoint();
  request.captionLines = TranslatedCaptionLines(scene_.parameters, request.decimalSeparator);
  SaveEncodedPicture(path, RenderFigure(*format, scene_, SweptCounts, request));
}

}  // namespace faldoran
