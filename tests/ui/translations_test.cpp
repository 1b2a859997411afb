// Qt's own texts in Spanish: the standard buttons of the message boxes and
// the file dialogs, once the application has loaded Qt's translations.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

#include "FaldoranApplication.h"

namespace faldoran::test {
namespace {

bool QtSpanishInstalled() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_es.qm"));
}

TEST(QtTranslations, StandardButtonsAndFileDialogsSpeakSpanish) {
  if (!QtSpanishInstalled())
    GTEST_SKIP() << "qtbase_es.qm is not installed (Debian package qt6-translations-l10n)";
  EXPECT_TRUE(TFaldoranApplication::QtSpanishLoaded());

  // The overwrite question's buttons.
  QMessageBox question(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(question.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sí"));
  EXPECT_EQ(question.button(QMessageBox::No)->text().remove('&'), "No");

  // The file dialogs: the cancel button, the name box's and folder's labels.
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
  QStringList labels;
  for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text().remove('&');
  EXPECT_FALSE(labels.contains("Look in:")) << labels.join('|').toStdString();
  EXPECT_FALSE(labels.contains("File name:")) << labels.join('|').toStdString();
  EXPECT_EQ(dialog.windowTitle(), "Guardar como");
}

}  // namespace
}  // namespace faldoran::test
