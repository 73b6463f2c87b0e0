// A diagram's two forms: its document's object data and, while its window
// is open, the drawing objects on the window's screen.
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "Dialogs.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "app/core/ScreenRedrawOff.h"
#include "app/core/UmlAppLog.h"
#include "base/log/AutoFuncNameLogger.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/SavedDiagramCheck.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/TForm.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {
namespace {

// A missing property and one with an empty value both give an empty string, so callers cannot tell
// them apart.
AnsiString DataValue(const CUmlData& data, const char* property) {
  const zx::CXmlElement* value = data.GetPropertyDataList().FindPropDataElement(property);
  return value ? AnsiString(zelstr::CZelStr(value->GetAttValue(L"Data"))) : AnsiString();
}

}  // namespace

// Needs both the stored diagram and its open window, and does not open one. Unlike
// LoadUmlDgmToScreen, which drops the fault, it tells the user which object stopped the load.
bool CUmlApp::LoadUmlDgm(const CPrjDataID& id, bool clear) {
  const char* function = "CUmlApp::LoadUmlDgm";
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) {
    PutDocumentLogEntry(__LINE__, function, "UMLダイアグラムの取得に失敗(PrjName=%s , DgmName=%s , DgmType=%s)", id);
    return false;
  }
  IDocumentWindow* window = nullptr;
  if (!FindChildDgm(id, window)) {
    PutDocumentLogEntry(__LINE__, function, "ウィンドウが存在しない(PrjName=%s , DgmName=%s , DgmType=%s)", id);
    return false;
  }
  TSavedObjectFault fault;
  if (!PutDgmOnScreen(window->GetScreen(), id.GetProjectName(), diagram, clear, fault)) {
    PutDocumentLogEntry(__LINE__, function, "オブジェクトの登録中にエラー発生(PrjName=%s , DgmName=%s , DgmType=%s)",
                        id);
    zelstr::CZelStr text;
    // The object ID is empty when the failure came while placing the finished figures, because it
    // then belongs to no single object; the reason carries the exception's text.
    text.Format("ダイアグラムを表示できません(DgmName=%s , ObjID=%s)\n%s", id.GetDataName().c_str(),
                fault.objectID.c_str(), fault.reason.c_str());
    Dialogs::ShowMessage(AnsiString(text));
    return false;
  }
  return true;
}

bool CUmlApp::LoadUmlDgmToScreen(TZelUmlScreen* screen, AnsiString projectName, CUmlDgmBase* diagram, bool clear) {
  TSavedObjectFault fault;
  return PutDgmOnScreen(screen, projectName, diagram, clear, fault);
}

// Works in two phases: build all figures aside, then place them. On false the screen is left empty
// and stays in _refusedScreens, where StorableScreen finds it. Without that mark, the next save
// would replace the stored diagram with the empty screen. Only a later load that succeeds removes
// the mark.
bool CUmlApp::PutDgmOnScreen(TZelUmlScreen* screen, AnsiString projectName, CUmlDgmBase* diagram, bool clear,
                             TSavedObjectFault& fault) {
  CScreenRedrawOff redrawOff(screen, "CUmlApp::LoadUmlDgmToScreen");
  // Until the whole diagram is on it, the screen shows none of it and must
  // not be stored back.
  _refusedScreens.insert(screen);
  screen->ProjectName = projectName;
  screen->SetVirtualRect(TRect(0, 0, diagram->GetDiagramWidth(), diagram->GetDiagramHeight()));
  screen->SetDPI(diagram->GetDPI());
  // Done whatever the clear argument says; that flag decides only whether the selection is dropped
  // at the end.
  ClearScreen(*screen);

  // Every figure is built before any goes on the screen: a diagram is shown
  // whole or not at all.
  const CUmlObjectContainer& objects = diagram->GetUmlObjList();
  std::vector<std::unique_ptr<CDrawObject>> figures;
  figures.reserve(static_cast<std::size_t>(objects.Count()));
  for (int i = 0; i < objects.Count(); ++i) {
    // Null for an element that is not CUmlData. Together with a datum that makes no drawing object
    // this gives two faults, told apart below by whether data is set.
    const auto* data = dynamic_cast<const CUmlData*>(&objects.GetAt(i));
    std::unique_ptr<CDrawUMLBase> object = data ? data->CreateDrawObject() : nullptr;
    if (!object) {
      fault.objectID = objects.GetAt(i).GetName();
      fault.reason = data ? AnsiString("描画オブジェクトを作成できません(ObjectType=") +
                                DataValue(*data, "ObjectType") + ")"
                          : AnsiString("描画オブジェクトのデータではありません");
      // The figures built so far are freed with the vector; none has reached the screen, which was
      // emptied above.
      return false;
    }
    figures.push_back(std::move(object));
  }
  try {
    // In document order, front-most first, as the screen stores them.
    screen->AppendDrawObjects(std::move(figures));
    if (clear) screen->SetSelected(nullptr);
    AddRerationshipToMediator(screen);
  } catch (...) {
    // Some figures may already be on the screen, so it is emptied again to keep to whole or not at
    // all. The exception ends here as a fault, so callers handle it like a figure that could not
    // be built.
    zelstr::CZelStr text;
    if (!ZelCurrentExceptionText(text)) text = "予期せぬ例外が発生";
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::LoadUmlDgmToScreen", "%s", text.c_str());
    ClearScreen(*screen);
    fault.objectID = AnsiString();
    fault.reason = AnsiString(text);
    return false;
  }
  screen->SetPackageName(diagram->GetPackageName());
  // Last step on purpose: each failing path returns before it and leaves the screen marked.
  _refusedScreens.erase(screen);
  return true;
}

void CUmlApp::ClearScreen(TZelUmlScreen& screen) {
  // Every object goes, so none needs to follow another's removal: the
  // relations go first.
  screen.Mediator->ClearRelationship();
  while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(screen.GetDrawObjectCount() - 1);
}

// Has three outcomes. False: a window is open but its diagram is not in the document. True with a
// null screen: no window shows the diagram, or its screen refused it, so the document is what
// counts. True with a screen: the screen holds the current state. Without a window, diagram is not
// set, so callers must test screen before they use it.
bool CUmlApp::StorableScreen(const CPrjDataID& id, const char* function, TZelUmlScreen*& screen,
                             CUmlDgmBase*& diagram) {
  screen = nullptr;
  IDocumentWindow* window = nullptr;
  if (!FindChildDgm(id, window)) return true;
  diagram = GetUmlDgm(id);
  if (!diagram) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "ダイアグラムが見つからない");
    return false;
  }
  // A screen that refused its diagram shows none of it: the document itself
  // is the diagram, as when no window shows it.
  if (_refusedScreens.count(window->GetScreen())) {
    PutDocumentLogEntry(__LINE__, function, "読み込みに失敗した画面は保存しない(PrjName=%s , DgmName=%s , DgmType=%s)",
                        id);
    return true;
  }
  screen = window->GetScreen();
  return true;
}

// An object that is no CDrawUMLBase is logged and skipped without failing the walk; false comes
// only from visit. The index passed on is the position on the screen, so it has gaps after a skip.
// The count is read once, so visit must not add or remove objects.
bool CUmlApp::VisitFigures(TZelUmlScreen* screen, const char* function,
                           const std::function<bool(CDrawUMLBase&, int)>& visit) {
  const int count = screen->GetDrawObjectCount();
  for (int i = 0; i < count; ++i) {
    auto* object = dynamic_cast<CDrawUMLBase*>(screen->GetDrawObject(i));
    if (!object) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "CDrawUMLBase* の取得失敗(%d)", i);
      continue;
    }
    if (!visit(*object, i)) return false;
  }
  return true;
}

// Succeeds without doing anything when no storable screen exists, since the document is then
// already the diagram.
bool CUmlApp::SaveUmlDgm(const CPrjDataID& id) {
  const char* function = "CUmlApp::SaveUmlDgm";
  AutoFuncNameLogger trace(kUmlAppUnit, __LINE__, function);
  TZelUmlScreen* screen = nullptr;
  CUmlDgmBase* diagram = nullptr;
  if (!StorableScreen(id, function, screen, diagram)) return false;
  if (!screen) return true;
  // Filled aside, so that a failure leaves the document as it was.
  CUmlObjectContainer stored(nullptr, g_UmlDataClassName);
  stored.Reserve(screen->GetDrawObjectCount());
  const bool saved = VisitFigures(screen, function, [&](CDrawUMLBase& object, int i) {
    // A null list ends the walk with false, and the part filled so far is dropped with the
    // container; the diagram has not been touched yet.
    CDrawSerializeIF::TPropertyListHandle list = object.SaveInstance();
    if (!list.Get()) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "オブジェクトの保存失敗(%d)", i);
      return false;
    }
    auto data = std::make_unique<CUmlData>();
    // The saved list is ours alone and already filled from its schema: its
    // trees change places, neither copied nor filled again.
    data->GetPropertyDataList().Swap(*list.Get());
    // The datum is stored under the object's ID, which is how PutDgmOnScreen can later name a
    // faulty object by GetName.
    data->SetName(object.ID());
    stored.Add(std::move(data));
    return true;
  });
  if (!saved) return false;
  // Moving the screen's state into the document is not an edit, so the flag is put back to what it
  // was, whatever taking the elements does to it.
  const bool modified = diagram->IsModified();
  diagram->GetUmlObjList().TakeElements(stored);
  diagram->SetModified(modified);
  return true;
}

// With a storable screen the names come from the figures on it, which may differ from the stored
// ones, and the argument stored is not used. Otherwise stored clears itself.
bool CUmlApp::ClearStoredDgm(const CPrjDataID& id, CUmlObject& stored, const char* function) {
  TZelUmlScreen* screen = nullptr;
  CUmlDgmBase* diagram = nullptr;
  if (!StorableScreen(id, function, screen, diagram)) return false;
  if (!screen) {
    stored.ClearAllData(id);
    return true;
  }
  // The names storing would give, with its refusal of a name twice, without
  // saving any object.
  std::deque<AnsiString> names;
  std::set<AnsiString> seen;
  // The result can be ignored, as this visitor returns true or throws. A repeated ID throws before
  // anything is cleared.
  VisitFigures(screen, function, [&](CDrawUMLBase& object, int) {
    if (!seen.insert(object.ID()).second) throw std::runtime_error("既に同名のオブジェクトが存在しています");
    names.push_back(object.ID());
    return true;
  });
  diagram->ClearAllData(id, names);
  return true;
}

// Stores the open windows of one project, leaving out windows that are no documents and the
// attribute type lists. One failure makes the result false, but the remaining windows are still
// stored. Without a main window there is nothing to store, which counts as success.
bool CUmlApp::SaveAllUmlDgm(AnsiString projectName) {
  if (!g_MainWindowServices) return true;
  bool stored = true;
  for (int i = 0; i < g_MainWindowServices->MDIChildCount(); ++i) {
    auto* window = dynamic_cast<IDocumentWindow*>(g_MainWindowServices->MDIChildren(i));
    if (!window) continue;
    const CPrjDataID& id = window->PrjDataID();
    if (id.GetProjectName() != projectName || id.GetDataType() == "CUmlAttTypeList") continue;
    // One screen that cannot be stored does not keep the others from it.
    if (!SaveUmlDgm(id)) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::SaveAllUmlDgm",
                       "ダイアグラムの保存に失敗(PrjName=%s, DgmType=%s, DgmName=%s)", id.GetProjectName().c_str(),
                       id.GetDataType().c_str(), id.GetDataName().c_str());
      stored = false;
    }
  }
  return stored;
}

// Stores through the parameter, so the call does not depend on which member is initialised first.
// The mark that StoredForClose reads is set only when every screen was stored, and it lasts as
// long as this object.
CUmlApp::CStoredForClose::CStoredForClose(CUmlApp& app, AnsiString projectName)
    : _app(app), _stored(app.SaveAllUmlDgm(projectName)) {
  if (_stored) _app._storedForClose = projectName;
}

// Empties the mark and does not bring back an earlier one, so two of these must not be alive at
// once: the end of one would end the other's mark.
CUmlApp::CStoredForClose::~CStoredForClose() {
  if (_stored) _app._storedForClose = AnsiString();
}

bool CUmlApp::StoredForClose(const CPrjDataID& id) const {
  // An empty name means no mark is set; testing it first keeps an ID with an empty project name
  // from matching.
  return !_storedForClose.IsEmpty() && id.GetProjectName() == _storedForClose;
}

// False means only that the diagram has no screen; a screen already in the wanted mode gives true
// and is not set again.
bool CUmlApp::SetRunMode(const CPrjDataID& id, CUmlScreenModel::RunModeType runMode) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  if (screen->GetRunMode() != runMode) screen->SetRunMode(runMode);
  return true;
}

bool CUmlApp::SetScreenRedraw(const CPrjDataID& id, bool redraw) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  screen->SetRedraw(redraw);
  return true;
}

bool CUmlApp::AddRerationshipToMediatorByID(const CPrjDataID& id) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  AddRerationshipToMediator(screen);
  return true;
}

bool CUmlApp::AddRerationshipsOfToMediator(const CPrjDataID& id, const std::deque<AnsiString>& objectIDs) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) return false;
  AddRerationshipsOfToMediator(screen, objectIDs);
  return true;
}

// Reads each class diagram from its window's screen if it can, since edits not yet stored are only
// there, and from the document otherwise. When visit returns false the whole walk ends, not just
// the current diagram. Exceptions can come after some names were already visited.
void CUmlApp::VisitClassNames(const char* function, AnsiString projectName,
                              const std::function<bool(const AnsiString&)>& visit) {
  CUmlProject* project = Project(projectName);
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "##### プロジェクト名が不正(projectName=%s) #####",
                     projectName.c_str());
    throw std::invalid_argument("プロジェクト名が不正");
  }
  const CUmlObjectContainer& diagrams = *project->GetContainer(g_UmlClassDgmClassName);
  std::deque<AnsiString> names;
  // The names are copied out first, so the loop does not depend on the container staying unchanged
  // while windows are opened.
  diagrams.GetNameList(names);
  for (const AnsiString& name : names) {
    IDocumentWindow* window = nullptr;
    // Opens the window of every class diagram not open yet.
    if (FindOrShowChildDgm(CPrjDataID(projectName, name, g_UmlClassDgmClassName), window)) {
      TZelUmlScreen* screen = window->GetScreen();
      for (int i = 0; i < screen->GetDrawObjectCount(); ++i)
        if (auto* shape = dynamic_cast<CDrawClass*>(screen->GetDrawObject(i)))
          if (!visit(shape->m_sClassName)) return;
      continue;
    }
    const auto* diagram = dynamic_cast<const CUmlClassDgm*>(diagrams.Find(name));
    if (!diagram) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "##### クラス図の取得失敗(ClassDgmName=%s) #####",
                       name.c_str());
      throw std::logic_error("クラス図の取得失敗");
    }
    const CUmlObjectContainer& objects = diagram->GetUmlObjList();
    std::deque<AnsiString> objectNames;
    objects.GetNameList(objectNames);
    for (const AnsiString& objectName : objectNames) {
      const auto* data = dynamic_cast<const CUmlData*>(objects.Find(objectName));
      // The order of the tests matters: visit runs only for class figures, so other objects
      // neither count nor can stop the walk.
      if (data && DataValue(*data, "ObjectType") == "CDrawClass" && !visit(DataValue(*data, "ClassName"))) return;
    }
  }
}

// Counts figures, not distinct names: a class drawn on two diagrams counts twice. ClassName takes
// the same walk, so its valid indices run from 0 to this count less one.
int CUmlApp::ClassCount(AnsiString projectName) {
  int count = 0;
  VisitClassNames("CUmlApp::ClassCount", projectName, [&count](const AnsiString&) {
    ++count;
    return true;
  });
  return count;
}

void CUmlApp::ClassName(AnsiString& className, AnsiString projectName, int index) {
  int n = 0;
  bool found = false;
  VisitClassNames("CUmlApp::ClassName", projectName, [&](const AnsiString& name) {
    // For index 2 the first two names compare 0 and 1 and go on; the third matches, is copied and
    // stops the walk. A negative index or one past the end never matches, leaves className alone
    // and throws below.
    found = n++ == index;
    if (found) className = name;
    return !found;
  });
  if (found) return;
  zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::ClassName", "##### インデックスの不正(idx=%d) #####", index);
  throw std::invalid_argument("インデックスが不正");
}

}  // namespace TUML
