#pragma once
// "Acerca de Faldoran": the program's version (the project's one version),
// its licence and the libraries it runs on, with their versions.

#include <QString>
#include <QStringList>

namespace faldoran {

/// The project's version, as the build gives it ("2.4").
QString FaldoranVersion();
/// "Name version" of each library the program runs on: Qt (the one
/// loaded), oneTBB (the one loaded), Eigen and zlib (the one loaded).
QStringList LibraryVersions();
/// The text of "Acerca de Faldoran" (rich text) in the program's language.
QString AboutFaldoranHtml();

}  // namespace faldoran
