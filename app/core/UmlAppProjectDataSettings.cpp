// What a document carries besides its content (a diagram's package, DPI and
// size, the modified flag, the file, the order of its items), and which
// object the property editor shows.
#include <algorithm>
#include <memory>

#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlDgmBase.h"
#include "model/classes/UmlDictionaryBase.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"

namespace TUML {

namespace {

// The ID of the object whose properties the list holds: the "Data" of the
// property the schema's first "ext_ObjID" definition names. False when the
// schema marks none or the list lacks that property.
bool FindObjectID(const TZelPropertyDataList& list, AnsiString& objectID) {
  namespace px = zel::propxml;
  for (const zx::CXmlElement* def = list.SchemaRoot()->GetFirstChildElement(px::kDefinition); def;
       def = def->GetNextElement(px::kDefinition)) {
    if (def->GetAttValue(L"ext_ObjID") != px::kTrue) continue;
    const zx::CXmlElement* value = list.FindPropDataElement(zel::proptext::ToAnsi(def->GetAttValue(px::kName)));
    if (!value) return false;
    // The only place that writes objectID; on a false result the caller's string is as it was.
    objectID = zel::proptext::ToAnsi(value->GetAttValue(px::kData));
    return true;
  }
  return false;
}

// Null without a main window, so callers test the result before use.
TZelPropertyEdit* PropertyEditor() {
  return g_MainWindowServices ? g_MainWindowServices->PropertyEditor() : nullptr;
}

// The screen of the window that shows the diagram; null when none does.
TZelUmlScreen* OpenScreen(CUmlApp& app, const CPrjDataID& id) {
  // FindChildDgm fills this in; it is read only when the call succeeds.
  IDocumentWindow* window = nullptr;
  return app.FindChildDgm(id, window) ? window->GetScreen() : nullptr;
}

}  // namespace

// The name is held twice, by the stored diagram and by an open screen, and both are set here. A
// diagram without a window just gets the stored value, which also counts as success.
bool CUmlApp::SetDiagramPackageName(const CPrjDataID& id, AnsiString packageName) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) return false;
  if (diagram->GetPackageName() == packageName) return true;
  diagram->SetPackageName(packageName);
  if (TZelUmlScreen* screen = OpenScreen(*this, id)) {
    screen->SetPackageName(packageName);
    screen->RedrawObject(nullptr);
  }
  return true;
}

// Works as SetDiagramPackageName does: an equal value returns early without touching the screen,
// and a new one goes to the diagram first and then to the open screen.
bool CUmlApp::SetDiagramDPI(const CPrjDataID& id, int dpi) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) return false;
  if (diagram->GetDPI() == dpi) return true;
  diagram->SetDPI(dpi);
  if (TZelUmlScreen* screen = OpenScreen(*this, id)) {
    screen->SetDPI(dpi);
    screen->RedrawObject(nullptr);
  }
  return true;
}

// Has no early return for an unchanged size, so an open window is given the size on each call. The
// size goes to the window and not to its screen, hence the direct FindChildDgm.
bool CUmlApp::SetDiagramSize(const CPrjDataID& id, int width, int height) {
  CUmlDgmBase* diagram = GetUmlDgm(id);
  if (!diagram) return false;
  diagram->SetDiagramWidth(width);
  diagram->SetDiagramHeight(height);
  IDocumentWindow* window = nullptr;
  if (FindChildDgm(id, window)) window->SetScreenSize(width, height);
  return true;
}

// Changes the flag alone; the updaters are not told, unlike in SetProjectDataFileName.
bool CUmlApp::SetProjectDataModified(const CPrjDataID& id, bool modified) {
  CUmlObject* document = GetProjectData(id);
  if (!document) return false;
  document->SetModified(modified);
  return true;
}

bool CUmlApp::SetProjectDataFileName(const CPrjDataID& id, AnsiString fileName) {
  CUmlObject* document = GetProjectData(id);
  if (!document) return false;
  document->SetFileName(fileName);
  // The flag is set even when the file name is the same as before.
  document->SetModified(true);
  GetUpdaters()->OnUpdateProjectData(id);
  return true;
}

// Moves one item within a dictionary or a type list. Any other document leaves items null and
// gives false, as does a missing document, since dynamic_cast passes null through.
bool CUmlApp::SetProjectDataItemPosition(const CPrjDataID& id, AnsiString itemName, int pos) {
  CUmlObject* document = GetProjectData(id);
  CUmlObjectContainer* items = nullptr;
  if (auto* dictionary = dynamic_cast<CUmlDictionaryBase*>(document)) items = &dictionary->_items;
  if (auto* types = dynamic_cast<CUmlAttTypeList*>(document)) items = &types->_types;
  const int at = items ? items->GetIndex(itemName) : -1;
  if (at < 0) return false;
  // The item was found, so Count is at least 1 and the upper bound is never below 0. With four
  // items, a pos of 9 becomes 3 and a pos of -2 becomes 0.
  const int to = std::clamp(pos, 0, items->Count() - 1);
  if (to == at) return true;
  // Cloned first, because after Delete the item can no longer be copied from the list.
  std::unique_ptr<CUmlObject> item(items->Find(itemName)->Clone());
  items->Delete(itemName);
  // The index applies to the list without the item, which is also its final place: moving A to 2
  // in A B C D leaves B C D, and the insert gives B C A D.
  items->Insert(std::move(item), to);
  return true;
}

// A list that names no object clears the editor instead of leaving the previous object in it.
void CUmlApp::SetPropertyEditorData(const CPrjDataID& id, const TZelPropertyDataList& list) {
  AnsiString objectID;
  if (!FindObjectID(list, objectID)) {
    UnsetPropertyEditorData();
    return;
  }
  if (TZelPropertyEdit* editor = PropertyEditor()) editor->SetPropertyDataList(list);
  // Remembered even when there is no editor to fill, since ExistsObjectName depends on this ID.
  _propertyEditorDataID = id;
  _propertyEditorObjectID = objectID;
}

void CUmlApp::UnsetPropertyEditorData() {
  // An empty project name marks that nothing is shown, so repeated calls do nothing.
  if (_propertyEditorDataID.GetProjectName().IsEmpty()) return;
  // Cleared before the editor is told, so a call that came back in here meanwhile would return at
  // the test above.
  _propertyEditorDataID = CPrjDataID();
  _propertyEditorObjectID = AnsiString();
  if (TZelPropertyEdit* editor = PropertyEditor()) editor->UnsetPropertyDataList();
}

// Looks in the document whose object the property editor shows, not in the whole project.
bool CUmlApp::ExistsObjectName(AnsiString name) {
  const AnsiString& type = _propertyEditorDataID.GetDataType();
  // These two types keep their items in the document itself, so no screen has to be stored before
  // the lookup.
  if (type == "CUmlClassDictionary" || type == "CUmlAssociationDictionary") {
    const CUmlDictionaryBase* dictionary = Dictionary(_propertyEditorDataID);
    return dictionary && dictionary->_items.IsExists(name);
  }
  // Objects on an open screen may not be in the stored diagram yet; storing the screen first lets
  // the list below answer for both.
  if (!SaveUmlDgm(_propertyEditorDataID)) {
    // Counted absent, the name would go to a second object on the screen.
    const TZelUmlScreen* screen = OpenScreen(*this, _propertyEditorDataID);
    return screen && screen->FindDrawObject(name);
  }
  const CUmlDgmBase* diagram = GetUmlDgm(_propertyEditorDataID);
  return diagram && diagram->GetUmlObjList().IsExists(name);
}

}  // namespace TUML
