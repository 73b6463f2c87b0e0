#pragma once
// The main window with the program's own windows (the tool windows, the
// diagram and dictionary windows, the dialogs) over a project read from
// files: class dictionaries of class models and class diagrams of memos.
// The user answers through viewtest::CViewUser; the class view's tree is
// read back one line per node.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "ToolWindowsWorld.h"
#include "documents/ClassDictionaryWorld.h"
#include "drawing/shapes/DrawMemo.h"
#include "forms/tools/ufmClassView.h"
#include "forms/tools/ufmPropertyEditor.h"
#include "main/ProgramWindows.h"
#include "model/classes/UmlClassDictionary.h"
#include "bridge/QtText.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace classviewtest {

using modeltest::Bytes;
using Lines = std::vector<std::string>;

struct TDictionary {
  std::string name;
  std::vector<std::string> classes;  // object names, "package::class"
};

struct TDiagram {
  std::string name;
  std::vector<std::string> memos;  // object IDs
};

// The program's windows in the real frame; the project files lie under
// "<project>/" of the world's file tree.
class CClassViewWorld {
 public:
  using CWorld = frametest::CFrameWorldOf<brwork::CProgramWindows>;

  CClassViewWorld() { QApplication::setActiveWindow(w.frame->Widget()); }

  // Writes the project's files and opens it; it becomes the active project.
  void Open(const std::string& project, const std::vector<TDictionary>& dictionaries,
            const std::vector<TDiagram>& diagrams = {}) {
    w.Open(Write(project, dictionaries, diagrams));
  }
  std::string Write(const std::string& project, const std::vector<TDictionary>& dictionaries,
                    const std::vector<TDiagram>& diagrams) {
    std::string entries;
    int file = 0;
    for (const TDictionary& d : dictionaries) {
      std::vector<TUML::CUmlClassModel> models;
      for (const std::string& name : d.classes) models.push_back(classdictest::Model(name));
      const std::string name = "d" + std::to_string(++file) + ".kcd";
      Save(project + "/" + name, classdictest::Dictionary(d.name.c_str(), models));
      entries += prjtext::Entry("ClassDictionary", name);
    }
    for (const TDiagram& d : diagrams) {
      apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder(d.name.c_str());
      // Fifty to a row, apart from each other.
      for (std::size_t i = 0; i < d.memos.size(); ++i) {
        auto memo = apptest::Figure<TUML::CDrawMemo>(d.memos[i].c_str(), static_cast<int>(i % 50) * 12000);
        memo->SetTop(static_cast<int>(i / 50) * 8000);
        builder.Add(*memo);
      }
      const std::string name = "g" + std::to_string(++file) + ".kwd";
      Save(project + "/" + name, builder.diagram);
      entries += prjtext::Entry("ClassDgm", name);
    }
    w.files.Write(project + "/" + project + ".kwp", prjtext::ProjectFile(project, entries));
    return w.files.Path(project + "/" + project + ".kwp");
  }
  void Save(const std::string& file, const TUML::CUmlObject& document) {
    w.files.Write(file, "");
    AnsiString error;
    std::unique_ptr<TUML::CUmlObject> copy(document.Clone());
    EXPECT_TRUE(copy->SaveToFile(w.files.Path(file).c_str(), error, false)) << Bytes(error);
  }

  TfrmClassView& View() { return *frmClassView; }
  TZelTreeView& Tree() { return *frmClassView->trvClassView; }
  TZelPropertyEdit& Editor() { return *frmPropertyEditor->preMain; }

  // The document's window, opened or brought up; it becomes the active one.
  Forms::TForm* Show(const TUML::CPrjDataID& id) {
    EXPECT_TRUE(w.app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    QCoreApplication::processEvents();
    return w.frame->ActiveMDIChild();
  }

  // "level text StrValue image selected-image" per node, TAB between.
  Lines TreeLines() {
    Lines lines;
    for (Comctrls::TTreeNode* node = Tree().GetItems()->GetFirstNode(); node; node = node->GetNext())
      lines.push_back(std::to_string(node->GetLevel()) + "\t" + Bytes(node->GetText()) + "\t" +
                      Bytes(static_cast<TZelTreeNode*>(node)->GetStrValue()) + "\t" +
                      std::to_string(node->GetImageIndex()) + "\t" + std::to_string(node->GetSelectedIndex()));
    return lines;
  }
  // The nodes' paths that show their children, "/" between texts.
  Lines Expanded() {
    Lines lines;
    for (Comctrls::TTreeNode* node = Tree().GetItems()->GetFirstNode(); node; node = node->GetNext())
      if (node->GetHasChildren() && node->GetExpanded()) lines.push_back(Path(node));
    return lines;
  }
  static std::string Path(const Comctrls::TTreeNode* node) {
    std::string path = Bytes(node->GetText());
    for (node = node->GetParent(); node; node = node->GetParent()) path = Bytes(node->GetText()) + "/" + path;
    return path;
  }
  std::string Selected() {
    Comctrls::TTreeNode* node = Tree().GetSelected();
    return node ? Path(node) : "none";
  }

  // The grid's row of the property; -1 when it shows none.
  int Row(const char* property) {
    for (int row = 1; row < Editor().m_pGrid->GetRowCount(); ++row)
      if (Bytes(Editor().PropertyName(row)) == property) return row;
    return -1;
  }
  // Opens the row's editor, replaces its text as typed and ends with Enter.
  void Type(const char* property, const std::string& text) {
    const int row = Row(property);
    ASSERT_GE(row, 1) << property;
    // The keys go to the window that holds the editor, as the user's do.
    QApplication::setActiveWindow(Editor().Widget()->window());
    Editor().SetFocus(row, true);
    QCoreApplication::processEvents();
    // Home and Shift+End: Ctrl+A is the main window's.
    testsupport::KeyToFocus(Qt::Key_Home);
    testsupport::KeyToFocus(Qt::Key_End, QString(), Qt::ShiftModifier);
    testsupport::KeyToFocus(Qt::Key_unknown, Vcl::ToQString(AnsiString(text.c_str())));
    testsupport::KeyToFocus(Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // A click on a cell of the grid, as the user's mouse gives it.
  void ClickCell(int col, int row) {
    const TRect cell = Editor().m_pGrid->CellRect(col, row);
    const QPoint at((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    testsupport::Click(Editor().m_pGrid->Widget(), at);
    QCoreApplication::processEvents();
  }
  std::string Value(const char* property) {
    const int row = Row(property);
    return row < 0 ? std::string("-") : Bytes(Editor().m_pGrid->GetCells(TZelPropertyEdit::colValue, row));
  }
  // "schema-name TAB value" per row of the grid.
  Lines GridRows() {
    Lines lines;
    for (int row = 1; row < Editor().m_pGrid->GetRowCount(); ++row)
      lines.push_back(Bytes(Editor().PropertyName(row)) + "\t" +
                      Bytes(Editor().m_pGrid->GetCells(TZelPropertyEdit::colValue, row)));
    return lines;
  }

  // The class's object names of the dictionary, in its order.
  Lines Classes(const char* project, const char* dictionary) {
    std::deque<AnsiString> names;
    w.app.GetClassDictionaryByID(TUML::CPrjDataNameID(project, dictionary))->_items.GetNameList(names);
    Lines out;
    for (const AnsiString& name : names) out.push_back(Bytes(name));
    return out;
  }

  viewtest::CViewUser user;
  CWorld w;
};

// A class dictionary's identifier in project "P".
inline TUML::CPrjDataID Dic(const char* name, const char* project = "P") {
  return TUML::CPrjDataID(project, name, "CUmlClassDictionary");
}

}  // namespace classviewtest
