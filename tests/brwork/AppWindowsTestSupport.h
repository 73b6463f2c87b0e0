#pragma once
// What the tests of document windows and diagram screens share: an
// application object over a program folder of its own, the main window
// double whose creators open document window doubles, and diagrams built
// from real figures.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "DocumentWindowDouble.h"
#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "AppFolder.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawEnd.h"
#include "drawing/shapes/DrawStart.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/UmlProject.h"
#include "model/UmlUseCaseDgm.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace apptest {

using modeltest::Bytes;

inline TUML::CPrjDataID ClassDiagram(const char* name = "Class", const char* project = "P") {
  return TUML::CPrjDataID(project, name, "CUmlClassDgm");
}

// "project/type/name".
inline std::string Key(const TUML::CPrjDataID& id) {
  return Bytes(id.GetProjectName()) + "/" + Bytes(id.GetDataType()) + "/" + Bytes(id.GetDataName());
}

// The names of the diagram's objects in container order.
inline std::vector<std::string> ObjectNames(const TUML::CUmlDgmBase& diagram) {
  std::deque<AnsiString> names;
  diagram.GetUmlObjList().GetNameList(names);
  std::vector<std::string> out;
  for (const AnsiString& name : names) out.push_back(Bytes(name));
  return out;
}

// The IDs of the screen's objects in z-order.
inline std::vector<std::string> ScreenIDs(const TZelUmlScreen& screen) {
  std::vector<std::string> out;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) out.push_back(Bytes(screen.GetDrawObject(i)->ID()));
  return out;
}

// Figures with an ID, placed apart from each other.
template <class T>
std::unique_ptr<T> Figure(const char* id, int left = 0) {
  auto figure = std::make_unique<T>();
  figure->SetID(id);
  figure->SetLeft(left);
  return figure;
}

inline std::unique_ptr<TUML::CDrawClass> ClassShape(const char* id, const char* className, int left = 0) {
  auto shape = Figure<TUML::CDrawClass>(id, left);
  shape->m_sClassName = className;
  shape->SetWidth(8000);
  shape->SetHeight(6000);
  return shape;
}

inline std::unique_ptr<TUML::CDrawCnctLine> Line(const char* id, const char* from, const char* to) {
  auto line = Figure<TUML::CDrawCnctLine>(id);
  line->ChangeCnctPnt(0, TUML::CDrawCnctInfo(from, 0));
  line->ChangeCnctPnt(1, TUML::CDrawCnctInfo(to, 0));
  return line;
}

// A drawn thing that is no diagram figure.
class CBareObject : public TUML::CDrawObject {
 public:
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return 10; }
  int Height() const override { return 10; }
  bool HitTest(int, int) override { return false; }
};

// A diagram document of kind T whose objects are the figures' saved lists,
// in the order given.
template <class T>
class CDiagramBuilder {
 public:
  explicit CDiagramBuilder(const char* name) { diagram.SetName(name); }
  CDiagramBuilder& Add(const TUML::CDrawUMLBase& figure) {
    TUML::CDrawSerializeIF::TPropertyListHandle list = const_cast<TUML::CDrawUMLBase&>(figure).SaveInstance();
    TUML::CUmlData data;
    EXPECT_TRUE(data.RestoreInstance(list->Release())) << Bytes(figure.ID());
    diagram.GetUmlObjList().Add(data);
    return *this;
  }
  T diagram;
};

// A project of documents, each in the container of its kind.
inline TUML::CUmlProject MakeProject(const char* name, const std::vector<const TUML::CUmlObject*>& documents) {
  TUML::CUmlProject project;
  project.SetName(name);
  for (const TUML::CUmlObject* document : documents) project.GetContainer(document->GetClassName())->Add(*document);
  return project;
}

// The projects of these tests have no class dictionaries: class shapes
// find no class model.
class CWindowsTestApp : public CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  TUML::CUmlClassModel* GetClassModel(const TUML::CPrjDataNameID&, AnsiString) override { return nullptr; }
};

// The application object as the program runs it: g_UmlApp set, the main
// window there, its creators opening window doubles. Windows still open go
// before the application object.
class CAppWithWindows {
 public:
  CAppWithWindows() : app(folder.Path().c_str()) {
    g_UmlApp = &app;
    UseDocumentWindowDoubles(main);
  }
  ~CAppWithWindows() {
    CloseAllWindows();
    g_UmlApp = nullptr;
  }
  CAppWithWindows(const CAppWithWindows&) = delete;
  CAppWithWindows& operator=(const CAppWithWindows&) = delete;

  // Opens a copy of the project, in front of those open.
  void Open(const TUML::CUmlProject& project) { ASSERT_TRUE(app.AddProject(project.GetName(), project, 0)); }
  void CloseAllWindows() {
    const std::vector<Forms::TForm*> children = main.Children;
    for (Forms::TForm* child : children)
      if (dynamic_cast<CDocumentWindowDouble*>(child)) delete child;
  }
  // The open window of the document; null when none.
  CDocumentWindowDouble* Window(const TUML::CPrjDataID& id) {
    Forms::TForm* form = nullptr;
    return app.FindMDIChild(id, form) ? dynamic_cast<CDocumentWindowDouble*>(form) : nullptr;
  }
  TUML::CUmlDgmBase& Diagram(const TUML::CPrjDataID& id) {
    TUML::CUmlDgmBase* diagram = app.GetUmlDgm(id);
    if (!diagram) throw std::runtime_error("no diagram " + Bytes(id.GetDataName()));
    return *diagram;
  }

  CAppFolder folder;
  cmdtest::CMainWindowDouble main;
  CWindowsTestApp app;
};

}  // namespace apptest
