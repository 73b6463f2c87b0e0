// Update brackets, the documents by identity, the diagram view settings and
// the main window's tab bar.
#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ScreenUpdaterCollectionEx.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/log/ZelDebugPrint.h"
#include "base/string/AnsiView.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawUMLBase.h"
#include "forms/TForm.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {
namespace {

// Visits the MDI children that implement IDocumentWindow; other forms fail the cast and are passed
// over. Without a main window nothing is called.
template <class Call>
void ForEachDocumentWindow(Call call) {
  if (!g_MainWindowServices) return;
  for (int i = 0; i < g_MainWindowServices->MDIChildCount(); ++i)
    if (auto* window = dynamic_cast<IDocumentWindow*>(g_MainWindowServices->MDIChildren(i))) call(*window);
}

// The container of the identity's kind in the project; null, logged, when
// the project has none of that name.
CUmlObjectContainer* DocumentContainer(CUmlProject& project, const CPrjDataID& id, const char* function) {
  CUmlObjectContainer* container = project.GetContainer(id.GetDataType());
  if (!container)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "コンテナの取得失敗(PrjName=%s, DgmType=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str());
  return container;
}

// Turns GetUmlDgm's null into an exception, because the setters built on it return void and have
// no other way to report a missing diagram.
CUmlDgmBase& DiagramForSetting(CUmlApp& app, const CPrjDataID& id) {
  CUmlDgmBase* diagram = app.GetUmlDgm(id);
  if (!diagram) throw std::runtime_error("ダイアグラムデータの取得に失敗しました");
  return *diagram;
}

}  // namespace

// Every call needs a matching EndUpdate. Neither half remembers the windows it reached: EndUpdate
// goes through the children again.
void CUmlApp::BeginUpdate() {
  ForEachDocumentWindow([](IDocumentWindow& window) { window.BeginUpdate(); });
  GetUpdaters()->BeginUpdate();
}

void CUmlApp::EndUpdate() {
  ForEachDocumentWindow([](IDocumentWindow& window) { window.EndUpdate(); });
  GetUpdaters()->EndUpdate();
}

// Never returns null, so callers chain on the result without a test. While no collection is set,
// they all share one static stand-by that lives until the program ends.
ScreenUpdaterCollection* CUmlApp::GetUpdaters() {
  if (_updaters) return _updaters;
  ZelDebugPrint("_updaters == NULL\n");
  static ScreenUpdaterCollection nobody;
  return &nobody;
}

// On false *id keeps its old value. A null id is a caller's mistake and throws, whereas having no
// active document is an ordinary false.
bool CUmlApp::GetActiveMDIChildPrjDataID(CPrjDataID* id) {
  if (!id) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::GetActiveMDIChildPrjDataID", "id==NULL");
    throw std::invalid_argument("id==NULL");
  }
  if (!g_MainWindowServices) return false;
  // The cast of a null pointer is null too, so no active child and an active child that is no
  // document end in the same false.
  auto* window = dynamic_cast<IDocumentWindow*>(g_MainWindowServices->ActiveMDIChild());
  if (!window) return false;
  *id = window->PrjDataID();
  return true;
}

// Resolves the identity in three steps: the project by name, the container by data type, the
// object by data name. The first step that fails writes its own log entry and gives null.
CUmlDgmBase* CUmlApp::GetUmlDgm(const CPrjDataID& id) {
  const char* function = "CUmlApp::GetUmlDgm";
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "プロジェクトの取得失敗(PrjName=%s)", id.GetProjectName().c_str());
    return nullptr;
  }
  CUmlObjectContainer* container = DocumentContainer(*project, id, function);
  if (!container) return nullptr;
  // An object of that name that is not a diagram fails the cast and is reported just like a
  // missing one.
  if (auto* diagram = dynamic_cast<CUmlDgmBase*>(container->Find(id.GetDataName()))) return diagram;
  zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "ダイアグラムの取得失敗(PrjName=%s, DgmType=%s, DgmName=%s)",
                   id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
  // The names the container does hold go to the log, numbered from 0, so that a misspelt or stale
  // name can be told from an empty container.
  std::deque<AnsiString> names;
  container->GetNameList(names);
  for (std::size_t i = 0; i < names.size(); ++i)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "%d : %s", static_cast<int>(i), names[i].c_str());
  return nullptr;
}

// Takes the same path as GetUmlDgm but accepts an object of whatever kind, and a missing project
// gives null without a log entry from here.
CUmlObject* CUmlApp::GetProjectData(const CPrjDataID& id) {
  const char* function = "CUmlApp::GetProjectData";
  CUmlProject* project = Project(id.GetProjectName());
  if (!project) return nullptr;
  CUmlObjectContainer* container = DocumentContainer(*project, id, function);
  if (!container) return nullptr;
  CUmlObject* data = container->Find(id.GetDataName());
  if (!data)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "プロジェクトデータの取得失敗(PrjName=%s, DgmType=%s, DgmName=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
  return data;
}

// UMLScreen opens the document's window when it is not open yet. The screen is fetched first, so
// that a missing one throws before either zoom is changed.
void CUmlApp::SetDiagramZoom(const CPrjDataID& id, int zoom) {
  TZelUmlScreen* screen = UMLScreen(id);
  if (!screen) throw std::runtime_error("ＵＭＬスクリーンの取得に失敗しました");
  screen->SetZoom(zoom);
  DiagramForSetting(*this, id).SetZoom(zoom);
}

void CUmlApp::SetDiagramCnctLineKind(const CPrjDataID& id, std::uint8_t kind) {
  // The cast keeps the bits, so a kind above 127 arrives negative: 255 becomes -1.
  DiagramForSetting(*this, id).SetCnctLineKind(static_cast<std::int8_t>(kind));
}

void CUmlApp::SetDiagramGridSize(const CPrjDataID& id, int size) { DiagramForSetting(*this, id).SetGridSize(size); }

void CUmlApp::SetDiagramGridFitFlag(const CPrjDataID& id, bool flag) {
  DiagramForSetting(*this, id).SetGridFitFlag(flag);
}

// Unlike the setters above, this one answers a missing diagram with false instead of throwing, and
// it marks the diagram as modified itself.
bool CUmlApp::SetDiagramBmpFilePath(const CPrjDataID& id, AnsiString path) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) return false;
  diagram->SetExportBmpFilePath(path);
  diagram->SetModified(true);
  return true;
}

bool CUmlApp::SetDiagramPrintPageSetup(const CPrjDataID& id, const zel::CPrintPageSetup& setup) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) return false;
  diagram->SetPrintPageSetup(setup);
  diagram->SetModified(true);
  return true;
}

namespace {

using TRelations = std::vector<std::pair<CDrawColleague*, CDrawColleague*>>;

// The (source, accepter) pairs of what the object depends on.
void AddRelationsOf(CDrawObject* object, std::deque<AnsiString>& ids, TRelations& pairs) {
  // Only a CDrawUMLBase can be an accepter; other objects add no pairs.
  auto* accepter = dynamic_cast<CDrawUMLBase*>(object);
  if (!accepter) return;
  // ids is a buffer lent by the caller so that one deque serves all objects. Relationship must
  // replace its contents, or the sources of the previous object would be tied to this one.
  accepter->Relationship(ids);
  for (const AnsiString& sourceID : ids) {
    CDrawObject* found = accepter->GetObjectA(sourceID);
    if (CDrawColleague* source = found ? found->Colleague() : nullptr)
      pairs.emplace_back(source, accepter);
    else
      zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::AddRerationshipToMediator",
                       "主となるオブジェクトが見つからなかった(ObjID=%s)", sourceID.c_str());
  }
}

}  // namespace

// The full rebuild: it clears the mediator, gathers the pairs of all objects on the screen and
// hands them over in one call.
void CUmlApp::AddRerationshipToMediator(TZelUmlScreen* screen) {
  CDrawMediator* mediator = screen->Mediator;
  mediator->ClearRelationship();
  // Recorded together, so that each source tells its accepters once.
  TRelations pairs;
  std::deque<AnsiString> ids;
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) AddRelationsOf(screen->GetDrawObject(i), ids, pairs);
  mediator->SetRelationships(pairs);
}

// Ties only the listed objects where that is enough. If C is listed and depends on A, the pair (A,
// C) is set; if the unlisted B depends on C, everything is rebuilt instead.
void CUmlApp::AddRerationshipsOfToMediator(TZelUmlScreen* screen, const std::deque<AnsiString>& objectIDs) {
  // The set holds views into the strings of objectIDs, so these must stay unchanged while it is in
  // use.
  std::unordered_set<std::string_view> listed;
  for (const AnsiString& id : objectIDs) listed.insert(zel::AnsiView(id));
  // In z-order, as the rebuild takes them; new objects stand in front.
  TRelations pairs;
  // Sorted once all are met, then searched by halves: no node per object.
  std::vector<const CDrawColleague*> added;
  std::deque<AnsiString> ids;
  // Ends as soon as every listed ID has been met. IDs that are not on the screen only make the
  // loop run to its end.
  for (int i = 0; i < screen->GetDrawObjectCount() && !listed.empty(); ++i) {
    CDrawObject* object = screen->GetDrawObject(i);
    if (!listed.erase(zel::AnsiView(object->ID()))) continue;
    AddRelationsOf(object, ids, pairs);
    if (const CDrawColleague* colleague = object->Colleague()) added.push_back(colleague);
  }
  std::sort(added.begin(), added.end());
  const auto isAdded = [&added](const CDrawColleague* c) { return std::binary_search(added.begin(), added.end(), c); };
  // Recomputing all would also tie another object to a listed one, or log
  // one whose source is missing: then all are recomputed. An object's kind
  // is asked only when it is not listed.
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    CDrawObject* object = screen->GetDrawObject(i);
    // Null is never put into added, so an object without a colleague counts as not listed and the
    // cast decides about it.
    auto* other = isAdded(object->Colleague()) ? nullptr : dynamic_cast<CDrawUMLBase*>(object);
    if (!other) continue;
    other->Relationship(ids);
    for (const AnsiString& sourceID : ids) {
      CDrawObject* found = other->GetObjectA(sourceID);
      // The mediator has not been touched yet, so the pairs gathered here can simply be dropped.
      if (!found || !found->Colleague() || isAdded(found->Colleague())) return AddRerationshipToMediator(screen);
    }
  }
  // The mediator is not cleared first, because pairs covers the listed objects alone.
  screen->Mediator->SetRelationships(pairs);
}

// Reloads a window that is already open; it does not open one.
bool CUmlApp::LoadDataChildWindow(const CPrjDataID& id) {
  Forms::TForm* form = nullptr;
  if (FindMDIChild(id, form)) {
    // The cast cannot give null: FindMDIChild only returns forms that have passed the same cast.
    dynamic_cast<IDocumentWindow*>(form)->LoadData(false);
    return true;
  }
  PutDocumentLogEntry(__LINE__, "CUmlApp::LoadDataChildWindow",
                      "ウィンドウの検索に失敗(PrjName=%s , DgmName=%s , DgmType=%s)", id);
  return false;
}

// Tries 1, 2, 3 and so on, so gaps are filled: with "Box 1" and "Box 3" on the screen, "Box" gives
// "Box 2". The name is not reserved, so a second call before the object is added gives the same
// one.
AnsiString CUmlApp::MakeUniqueScreenObjectName(TZelUmlScreen* screen, AnsiString baseName) {
  zelstr::CZelStr name;
  for (int n = 1;; ++n) {
    name.Format("%s %d", baseName.c_str(), n);
    if (!screen->FindDrawObject(name)) return name;
  }
}

void CUmlApp::SetTMCStyle(TTabStyle style) {
  if (g_MainWindowServices && g_MainWindowServices->TabBarStyle() != style) g_MainWindowServices->SetTabBarStyle(style);
}

// The action's check mark and the bar itself are set separately, so both calls are needed to keep
// them in step.
void CUmlApp::SetTMCVisible(bool visible) {
  if (!g_MainWindowServices) return;
  g_MainWindowServices->SetTabBarActionChecked(visible);
  g_MainWindowServices->SetTabBarVisible(visible);
}

}  // namespace TUML
