// Blocks as another instance places them, from the folder ZEL_CLIPBOARD_DIR
// names: each is put on the clipboard, read back and pasted twice into the
// empty class diagram of a new project, which is then saved beside the
// block (its name plus ".KWD"), also after a refusal. Only a crash or a
// hang fails it; without the variable it is skipped.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "ClipboardTestSupport.h"
#include "bridge/QtText.h"

namespace cbtest {
namespace {

void PasteTwiceAndSave(const std::string& path) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  const QByteArray bytes = file.readAll();
  CClipboardWorld w;
  AnsiString project = "Project";
  ASSERT_TRUE(w.app.AddProjectNew(project));
  AnsiString name;
  ASSERT_TRUE(w.app.AddProjectData(TUML::CPrjDataTypeID(project, "CUmlClassDgm"), name, true));
  const TUML::CPrjDataID id(project, name, "CUmlClassDgm");
  TfrmChildDgm* window = w.Window(id);
  ASSERT_NE(nullptr, window);
  const unsigned format = TUML::CUmlApp::CBFormatUMLObjects();
  Clipboard()->SetAsHandle(format, std::make_unique<Clipbrd::TGlobalBlock>(bytes.begin(), bytes.end()));
  for (int i = 0; i < 2; ++i) {
    try {
      const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardFormat(format);
      ASSERT_NE(nullptr, root);
      PasteToChildWindow_ChildDgm(window, *root);
    } catch (const std::exception& e) {
      // Refused: the reason, readable on the console.
      std::printf("%s: %s\n", path.c_str(), Vcl::ToQString(AnsiString(e.what())).toUtf8().constData());
    }
  }
  ASSERT_TRUE(w.app.SaveUmlDgm(id));
  std::unique_ptr<TUML::CUmlObject> copy(w.app.GetProjectData(id)->Clone());
  AnsiString error;
  EXPECT_TRUE(copy->SaveToFile((path + ".KWD").c_str(), error, true)) << Bytes(error);
  Clipboard()->Clear();
}

TEST(ClipboardFiles, EachBlockPastesTwiceOrIsRefused) {
  const char* folder = std::getenv("ZEL_CLIPBOARD_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_CLIPBOARD_DIR is not set";
  const QDir dir(QString::fromUtf8(folder));
  for (const QString& name : dir.entryList({QStringLiteral("*.BrantisUMLObjects")}, QDir::Files, QDir::Name)) {
    SCOPED_TRACE(name.toStdString());
    PasteTwiceAndSave(dir.filePath(name).toStdString());
  }
}

}  // namespace
}  // namespace cbtest
