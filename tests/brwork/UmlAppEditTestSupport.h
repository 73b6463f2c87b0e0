#pragma once
// What the tests of the editing operations share: the application object
// over a program folder of its own, the main window double with one open
// diagram window double whose real screen shows real shapes, a recording
// updater and the log in a temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentWindowDouble.h"
#include "FigureTestSupport.h"
#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "RecordingUpdater.h"
#include "AppFolder.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"
#include "drawing/shapes/DrawSwimlane.h"
#include "model/PrjDataID.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace edittest {

using modeltest::Bytes;

inline TUML::CPrjDataID Diagram() { return TUML::CPrjDataID("P", "D", "CUmlClassDgm"); }
// The diagram as the recording updater writes it.
inline const std::string kDgm = "P/CUmlClassDgm/D ";

// The shapes of the open diagram, by ID: class boxes "A" (Shape) and "B"
// (Point), the association line "L" from A to B, the note "N", the package
// "K" and the swimlane "S".
class CEditedDiagram {
 public:
  CEditedDiagram() : app(AnsiString(folder.Path().c_str())) {
    g_UmlApp = &app;
    apptest::UseDocumentWindowDoubles(main);
    window = new apptest::CDocumentWindowDouble(nullptr, Diagram(), main);
    window->Show();
    screen = window->GetScreen();
    screen->SetGridVisible(false);
    screen->SetBounds(0, 0, 600, 400);
    Add(Class("A", "Shape", 2000, 2000));
    Add(Class("B", "Point", 30000, 2000));
    auto* note = new TUML::CDrawMemo;
    note->SetID("N");
    note->SetLeft(2000);
    note->SetTop(20000);
    note->SetWidth(12000);
    note->SetHeight(5000);
    Add(note);
    auto* package = new TUML::CDrawPackage;
    package->SetID("K");
    package->SetLeft(30000);
    package->SetTop(18000);
    package->SetWidth(16000);
    package->SetHeight(12000);
    Add(package);
    auto* lane = new TUML::CDrawSwimlane;
    lane->SetID("S");
    lane->SetBounds(50000, 2000, 8000, 30000);
    Add(lane);
    line = new TUML::CDrawCnctLine;
    line->SetID("L");
    Add(line);
    line->ChangeCnctPnt(0, TUML::CDrawCnctInfo("A", 9));
    line->ChangeCnctPnt(1, TUML::CDrawCnctInfo("B", 19));
    app.AddRerationshipToMediator(screen);
    app.AddScreenUpdater(&updater);
  }
  ~CEditedDiagram() {
    app.RemoveScreenUpdater(&updater);
    const std::vector<Forms::TForm*> children = main.Children;
    for (Forms::TForm* child : children) delete child;
    g_UmlApp = nullptr;
  }
  CEditedDiagram(const CEditedDiagram&) = delete;
  CEditedDiagram& operator=(const CEditedDiagram&) = delete;

  static TUML::CDrawClass* Class(const char* id, const char* name, int left, int top) {
    auto* box = new TUML::CDrawClass;
    box->SetID(id);
    box->m_sClassName = name;
    box->SetLeft(left);
    box->SetTop(top);
    box->SetWidth(12000);
    box->SetHeight(9000);
    return box;
  }
  // Behind the objects already there.
  void Add(TUML::CDrawObject* object) { screen->AddDrawObject(object, screen->GetDrawObjectCount()); }
  TUML::CDrawObject* Find(const char* id) const { return screen->FindDrawObject(id); }
  template <class T>
  T* FindAs(const char* id) const {
    return dynamic_cast<T*>(Find(id));
  }
  // The IDs on the screen in z-order.
  std::vector<std::string> IDs() const {
    std::vector<std::string> ids;
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i) ids.push_back(Bytes(screen->GetDrawObject(i)->ID()));
    return ids;
  }
  // The saved list of every object in z-order: what an edit may change.
  std::vector<std::string> Saved() const {
    std::vector<std::string> lists;
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
      auto* object = dynamic_cast<TUML::CDrawSerializeIF*>(screen->GetDrawObject(i));
      const TUML::CDrawSerializeIF::TPropertyListHandle list = object->SaveInstance();
      lists.push_back(list.Get() ? figuretest::Text(*list.Get()) : std::string("(none)"));
    }
    return lists;
  }
  // The IDs of the objects whose changes the object follows, sorted.
  std::vector<std::string> Followed(const char* id) const {
    TUML::CDrawMediator::ColleagueList sources;
    screen->Mediator->RelationList(nullptr, dynamic_cast<TUML::CDrawColleague*>(Find(id)), &sources, nullptr);
    std::vector<std::string> ids;
    for (TUML::CDrawColleague* source : sources) ids.push_back(Bytes(dynamic_cast<TUML::CDrawObject*>(source)->ID()));
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  modeltest::LogToTempFile log;
  apptest::CAppFolder folder;
  TUML::CUmlApp app;
  cmdtest::CMainWindowDouble main;
  apptest::CRecordingUpdater updater;
  apptest::CDocumentWindowDouble* window = nullptr;
  TZelUmlScreen* screen = nullptr;
  TUML::CDrawCnctLine* line = nullptr;
};

}  // namespace edittest
