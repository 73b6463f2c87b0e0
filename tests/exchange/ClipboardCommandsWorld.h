#pragma once
// The Edit menu's copy, cut and paste as the program runs them: the real
// main window over an application object of its own, the real document
// windows as its children, the clipboard commands behind its actions, a
// property editor whose commits are noted, and message boxes answered with
// OK and noted.
#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <string>
#include <vector>

#include "documents/ClassDictionaryWorld.h"
#include "documents/DocumentWindowWorld.h"
#include "exchange/ClipboardCommands.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "ui/property/ZelGrid.h"
#include "DiagramFileText.h"

namespace cbcmdtest {

using dicwindowtest::Bytes;
using dicwindowtest::Texts;

class CCommandToolWindows : public dicwindowtest::CDocumentToolWindows {
 public:
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return ::CreateChildDgm(owner, id);
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString project, AnsiString name) override {
    return ::CreateChildClassDictionary(owner, TUML::CPrjDataNameID(project, name));
  }
  TUML::IClipboardCommands* ClipboardCommands() override { return &Clipboard; }
  // Noted, and done as the program does it: the property grid's open
  // editor closed with its text written into the cell.
  void EndPropertyInput() override {
    CDocumentToolWindows::EndPropertyInput();
    if (preMain) preMain->m_pGrid->EndInput();
  }
  TUML::CClipboardCommands Clipboard;
};

// The application object, refusing on request the type numbered
// FailAddAt (from 1) it is asked to add.
class CCommandApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool AddAttType(const TUML::CPrjDataNameID& id, const TUML::CUmlAttType& type) override {
    return ++Adds != FailAddAt && CUmlApp::AddAttType(id, type);
  }
  int FailAddAt = 0;
  int Adds = 0;
};

// The documents of project "P".
inline const TUML::CPrjDataID kDiagram("P", "Class", "CUmlClassDgm");
inline const TUML::CPrjDataID kTypes("P", "Types", "CUmlAttTypeList");
inline const TUML::CPrjDataID kClasses("P", "Classes", "CUmlClassDictionary");
inline const TUML::CPrjDataID kRelations("P", "Relations", "CUmlAssociationDictionary");

class CCommandWorld : public dicwindowtest::CDocumentWindowWorldOf<CCommandApp, CCommandToolWindows> {
 public:
  ~CCommandWorld() { QGuiApplication::clipboard()->clear(); }

  // Project "P" with a class diagram of a start and an end, the type list
  // of these types (prjtext::Type elements), the class dictionary of
  // "geo::Shape" and "::Point" and an empty association dictionary.
  void OpenProject(const std::string& types) {
    files.Write("P/Types.kwl", prjtext::TypeListFile("Types", types));
    files.Write("P/Classes.kcd", prjtext::ClassDictionaryFile("Classes"));
    files.Write("P/Relations.kad", prjtext::AssociationDictionaryFile("Relations"));
    files.Write("P/Class.kwd", dgmtext::File("ClassDgm", "Class", "1.03", dgmtext::TInfo(),
                                             dgmtext::Object("CDrawStart", "開始") + dgmtext::Object("CDrawEnd", "終了")));
    files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDgm", "Class.kwd") +
                                                         prjtext::Entry("AttTypeList", "Types.kwl") +
                                                         prjtext::Entry("ClassDictionary", "Classes.kcd") +
                                                         prjtext::Entry("AssociationDictionary", "Relations.kad")));
    AnsiString name;
    ASSERT_TRUE(app.OpenProject(files.Path("P/P.kwp").c_str(), name));
    TUML::CUmlClassDictionary* classes = app.GetClassDictionaryByID(TUML::CPrjDataNameID("P", "Classes"));
    ASSERT_NE(nullptr, classes);
    classes->_items.Add(classdictest::Model("geo::Shape", "図形"));
    classes->_items.Add(classdictest::Model("::Point", "点"));
  }
  // The frame's action, as the Edit menu runs it.
  void Run(const char* action) { frame->FindAction(action)->Execute(); }
};

// What the clipboard holds: the program's formats joined by " ", else
// "text:<text>", "empty" or "other".
inline std::string ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || data->formats().isEmpty()) return "empty";
  std::string formats;
  for (const QString& format : data->formats())
    if (format.startsWith("application/x-Brantis")) formats += (formats.empty() ? "" : " ") + format.mid(14).toStdString();
  if (!formats.empty()) return formats;
  return data->hasText() ? "text:" + data->text().toStdString() : "other";
}

inline void PutText(const char* text) { QGuiApplication::clipboard()->setText(QString::fromUtf8(text)); }

// The block of a payload's XML text as UTF-16 under the format.
inline void PutPayload(unsigned int format, const std::wstring& xml) {
  Clipboard()->SetAsHandle(format, Clipbrd::MakeWideTextBlock(xml.data(), xml.size()));
}

}  // namespace cbcmdtest
