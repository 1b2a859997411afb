// The frame window's commands for shaded nets and figures.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

#include "AnnotatedPicture.h"
#include "controls/BusyCursor.h"
#include "FigureExport.h"
#include "MainForm.h"
#include "Regime.h"

namespace faldoran {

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
