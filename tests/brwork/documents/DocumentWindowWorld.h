#pragma once
// The type list and association dictionary windows as the program runs
// them: the real main window as the MDI frame over an application object of
// its own, whose creators open the real windows; projects written as files
// and opened as the user opens them; message boxes answered with OK and
// noted; keys and clicks as the user gives them.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "../AppFolder.h"
#include "../AppWindowsTestSupport.h"
#include "../ModelTestSupport.h"
#include "../ProjectFileText.h"
#include "../ProjectTestSupport.h"
#include "../ToolWindowsDouble.h"
#include "app/core/UmlApp.h"
#include "forms/documents/FrmChildAssociationDictionary.h"
#include "forms/documents/FrmChildTypeList.h"
#include "forms/main/FrmMain.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MouseInput.h"

namespace dicwindowtest {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

class CDocumentToolWindows : public frametest::CToolWindowsDouble {
 public:
  Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString project, AnsiString name) override {
    return ::CreateChildTypeList(owner, TUML::CPrjDataNameID(project, name));
  }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString project,
                                                 AnsiString name) override {
    return ::CreateChildAssociationDictionary(owner, TUML::CPrjDataNameID(project, name));
  }
};

// The application object whose adding of types fails while Refuse is set.
class CDocumentApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool AddAttType(const TUML::CPrjDataNameID& id, const TUML::CUmlAttType& type) override {
    return !Refuse && CUmlApp::AddAttType(id, type);
  }
  bool Refuse = false;
};

// The frame over an application object of type App whose windows the
// tool windows double Tools creates.
template <class App, class Tools>
class CDocumentWindowWorldOf {
 public:
  CDocumentWindowWorldOf() : app(folder.Path().c_str()) {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    Application->CreateForm(frmMain);
    frame = frmMain;
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 1200, 640);
    frame->Show();
    QCoreApplication::processEvents();
  }
  // A frame a test has ended already is null.
  ~CDocumentWindowWorldOf() {
    while (frame && frame->GetMDIChildCount() > 0) delete frame->GetMDIChildren(0);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CDocumentWindowWorldOf(const CDocumentWindowWorldOf&) = delete;
  CDocumentWindowWorldOf& operator=(const CDocumentWindowWorldOf&) = delete;

  // Writes project "P" holding the type list "Types" with these types
  // (prjtext::Type elements), and opens it.
  void OpenTypeList(const std::string& types) {
    files.Write("P/Types.kwl", prjtext::TypeListFile("Types", types));
    files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("AttTypeList", "Types.kwl")));
    Open(files.Path("P/P.kwp"));
  }
  // Project "P" of these documents, without files.
  void OpenDocuments(const std::vector<const TUML::CUmlObject*>& documents) {
    ASSERT_TRUE(app.AddProject("P", apptest::MakeProject("P", documents), 0));
  }
  void Open(const std::string& file) {
    AnsiString name;
    ASSERT_TRUE(app.OpenProject(file.c_str(), name)) << file;
  }
  // The window of the document, opened when none shows it.
  template <class TWindow>
  TWindow* Show(const TUML::CPrjDataID& id) {
    EXPECT_TRUE(app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    QCoreApplication::processEvents();
    Forms::TForm* form = nullptr;
    return app.FindMDIChild(id, form) ? dynamic_cast<TWindow*>(form) : nullptr;
  }
  // The document as its file would hold it now.
  std::string Saved(const TUML::CPrjDataID& id) {
    const std::string path = files.Path("saved.xml");
    SaveTo(id, path);
    return files.Read("saved.xml");
  }
  void SaveTo(const TUML::CPrjDataID& id, const std::string& path) {
    std::unique_ptr<TUML::CUmlObject> copy(app.GetProjectData(id)->Clone());
    AnsiString error;
    EXPECT_TRUE(copy->SaveToFile(path.c_str(), error, false)) << Bytes(error);
  }
  // The focus to the control, its window active again (a modal dialog
  // closed leaves none active).
  static void Focus(Controls::TWinControl* control) {
    control->Widget()->window()->activateWindow();
    control->SetFocus();
    QCoreApplication::processEvents();
  }
  // A key with Ctrl, as the user presses it on the focused control.
  static void Ctrl(int key) { testsupport::KeyToFocus(key, QString(), Qt::ControlModifier); }
  // Text typed into the focused control, a character at a time.
  static void Type(const QString& text) {
    for (const QChar ch : text) testsupport::KeyToFocus(0, QString(ch));
  }
  // A click on a row of the list; with Ctrl it joins the selection.
  static void ClickRow(QTreeView* view, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QWidget* rows = view->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, rows->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(rows, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, rows->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
    QCoreApplication::sendEvent(rows, &release);
  }
  static void DoubleClickRow(QTreeView* view, int row) {
    testsupport::DoubleClick(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
  }
  // Each row's cells joined by "|", top to bottom.
  static Texts Rows(const QTreeView* view) {
    Texts rows;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      std::string row;
      for (int c = 0; c < model->columnCount(); ++c)
        row += (c ? "|" : "") + testsupport::S(model->data(model->index(r, c)).toString());
      rows.push_back(row);
    }
    return rows;
  }

  apptest::CAppFolder folder;
  App app;
  Tools tools;
  modeltest::CFileTree files;
  TfrmMain* frame = nullptr;
  Texts messages;
  testsupport::TModalScript modal{[this](Vcl::TModalRequest& request) {
    messages.push_back(Bytes(request.Text));
    return 1;
  }};
};

using CDocumentWindowWorld = CDocumentWindowWorldOf<CDocumentApp, CDocumentToolWindows>;

}  // namespace dicwindowtest
