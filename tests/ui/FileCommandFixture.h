#pragma once
// A started program whose file dialogs are answered by the test: each
// dialog shown is recorded with its settings and preview, and answers with
// the name the test set (or cancels). Scratch files live in a temporary
// folder removed afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <unistd.h>
#include <vector>

#include "controls/FileDialogs.h"
#include "SafeSave.h"
#include "UiFixture.h"

namespace faldoran::test {

struct ShownFileDialog {
  TFileDialogSettings settings;
  QImage preview;  ///< null when the dialog had none
};

class FileCommandTest : public StartedProgram {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    StartedProgram::SetUp();
    previous_ = SetFileDialogPresenter(
        [this](const TFileDialogSettings& settings, const QImage* preview) -> std::optional<QString> {
          dialogs.push_back({settings, preview ? *preview : QImage()});
          return answer;
        });
  }

  void TearDown() override {
    SetFileDialogPresenter(std::move(previous_));
    StartedProgram::TearDown();
  }

  /// A path in the scratch folder.
  QString Path(const QString& name) const { return folder_.filePath(name); }
  /// The names in the scratch folder, sorted.
  QStringList Names() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                          QDir::Name);
  }

  static QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }
  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  /// Clicks a button of the dialog as the user does.
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  /// Saves through `button` under `name` in a folder that does not exist.
  /// Expects one error box (titled "FaldoranW") and nothing written; returns
  /// the box's text.
  QString SaveIntoMissingFolder(QAbstractButton* button, const QString& name) {
    return FailedSave(button, QStringLiteral("no_existe/") + name, {});
  }

  /// Saves through `button` over an existing file `name` while the disk is
  /// full. Expects one error box, the old file unchanged and no other file;
  /// returns the box's text.
  QString SaveOverFileOnFullDisk(QAbstractButton* button, const QString& name) {
    WriteBytes(Path(name), "contenido anterior");
    SetSafeSaveWriteForTesting(&DiskFullWrite);
    const QString text = FailedSave(button, name, {name});
    SetSafeSaveWriteForTesting(nullptr);
    EXPECT_EQ(ReadBytes(Path(name)), QByteArray("contenido anterior"));
    return text;
  }

  std::optional<QString> answer;  ///< what the next dialogs answer; nothing: cancel
  std::vector<ShownFileDialog> dialogs;

 private:
  static ssize_t DiskFullWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
  }

  QString FailedSave(QAbstractButton* button, const QString& name, const QStringList& left) {
    boxes.clear();
    answer = Path(name);
    Click(button);
    EXPECT_EQ(Names(), left);
    EXPECT_TRUE(InComputedState());
    if (boxes.size() != 1) {
      ADD_FAILURE() << boxes.size() << " boxes";
      return {};
    }
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].title, "FaldoranW");
    return boxes[0].text;
  }

  QTemporaryDir folder_;
  FileDialogPresenter previous_;
};

}  // namespace faldoran::test
