// Blocks as another instance places them, from the folder ZEL_CLIPBOARD_DIR
// names: each is put on the clipboard and pasted twice through the Edit
// menu's paste into the empty class diagram of a new project, its window
// the active one; the diagram is saved beside the block (its name plus
// ".KWD"), also after a refusal. Then every object is selected and copied,
// and the block the copy places under "BrantisUMLObjects" is written beside
// it too (its name plus ".out"). Only a crash or a hang fails it; without
// the variable it is skipped.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "ClipboardTestSupport.h"
#include "bridge/QtText.h"

namespace cbtest {
namespace {

// The reason of a refusal, readable on the console.
void Report(const std::string& path, const char* what) {
  std::printf("%s: %s\n", path.c_str(), Vcl::ToQString(AnsiString(what)).toUtf8().constData());
}

void PasteTwiceAndCopyAll(const std::string& path) {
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
  ASSERT_EQ(window, w.frame->ActiveMDIChild());
  // Selecting every object needs the screen focused, as the user has it.
  QApplication::setActiveWindow(w.frame->Widget());
  window->umsScreen->SetFocus();
  const unsigned format = TUML::CUmlApp::CBFormatUMLObjects();
  Clipboard()->SetAsHandle(format, std::make_unique<Clipbrd::TGlobalBlock>(bytes.begin(), bytes.end()));
  for (int i = 0; i < 2; ++i) {
    try {
      Paste(w.frame);
    } catch (const std::exception& e) {
      Report(path, e.what());
    }
  }
  ASSERT_TRUE(w.app.SaveUmlDgm(id));
  std::unique_ptr<TUML::CUmlObject> copy(w.app.GetProjectData(id)->Clone());
  AnsiString error;
  EXPECT_TRUE(copy->SaveToFile((path + ".KWD").c_str(), error, true)) << Bytes(error);

  window->actSelectAll->Execute();
  try {
    Copy(w.frame, false);
  } catch (const std::exception& e) {
    Report(path, e.what());
  }
  if (const Clipbrd::HGLOBAL block = Clipboard()->GetAsHandle(format)) {
    QFile out(QString::fromStdString(path + ".out"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    EXPECT_EQ(static_cast<qint64>(block->size()),
              out.write(reinterpret_cast<const char*>(block->data()), static_cast<qint64>(block->size())));
  } else {
    Report(path, "no block was placed");
  }
  Clipboard()->Clear();
}

TEST(ClipboardFiles, EachBlockPastesTwiceOrIsRefusedAndIsCopiedBack) {
  const char* folder = std::getenv("ZEL_CLIPBOARD_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_CLIPBOARD_DIR is not set";
  const QDir dir(QString::fromUtf8(folder));
  for (const QString& name : dir.entryList({QStringLiteral("*.BrantisUMLObjects")}, QDir::Files, QDir::Name)) {
    SCOPED_TRACE(name.toStdString());
    PasteTwiceAndCopyAll(dir.filePath(name).toStdString());
  }
}

}  // namespace
}  // namespace cbtest
