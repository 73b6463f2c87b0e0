// The property editor's two callbacks: the combo lists that depend on the
// open project, and an edit turned into an undoable command.
#include <deque>
#include <memory>
#include <stdexcept>

#include "Dialogs.h"
#include "app/commands/AppCommandModel.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/log/ZelGuard.h"
#include "base/refcnt/ZelRefCnt.h"
#include "classes/TStringList.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawUMLBase.h"
#include "forms/main/FontNameList.h"
#include "model/UmlData.h"
#include "model/classes/UmlAssociationIF.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

// A schema switch of the row's property is on only as the exact text "true".
bool Switched(const TZelPropertyEdit& editor, int row, const char* attribute) {
  return editor.PropertyAtt(row, attribute).ToBool();
}

AnsiString ValueText(const TZelPropertyEdit& editor, int row) { return editor.PropertyValue(row).ToString(); }

// The project of the active document window; false, logged, without one.
bool ActiveProject(CUmlApp& app, AnsiString& projectName) {
  // Leaves projectName untouched when there is no active document window, so a caller must test
  // the result before using the name.
  CPrjDataID active;
  if (!app.GetActiveMDIChildPrjDataID(&active)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::OnQueryComboBoxItemList",
                     "##### 子ウィンドウが取得できなかった #####");
    return false;
  }
  projectName = active.GetProjectName();
  return true;
}

// Only appends: the caller empties the list beforehand, or the names of two switches would mix.
void AddAll(Classes::TStringList& items, const std::deque<AnsiString>& names) {
  for (const AnsiString& name : names) items.Add(name);
}

// The value of the last "PackageName" row above the editor's last row;
// false when there is none.
bool PackageFilter(const TZelPropertyEdit& editor, AnsiString& filter) {
  bool found = false;
  // Row 0 and the last row are left out: with 6 rows, rows 1 to 4 are read. The search does not
  // stop at a hit, so a later match overwrites an earlier one, and without any match the filter
  // keeps the caller's value.
  for (int row = 1; row <= editor.m_pGrid->GetRowCount() - 2; ++row) {
    if (editor.PropertyName(row) != "PackageName") continue;
    filter = ValueText(editor, row);
    found = true;
  }
  return found;
}

// The two overloads give EditModel one call for both commands, whose model members have different
// names; the command type picks the member.
void SetModel(CAppCommandAddClassModel& command, const CUmlClassModel& model) { command.m_ClassModel = model; }
void SetModel(CAppCommandAddAssociationModel& command, const CUmlAssociation& model) {
  command.m_Association = model;
}

// The edit of a dictionary's model: the model restored from the list
// replaces the current one; the inverse puts the current one back.
template <class Command, class Model>
void EditModel(CUmlApp& app, const CPrjDataID& dictionary, const Model* current, const TZelPropertyDataList& list,
               const char* restoreFailure) {
  // The name is not in the dictionary. Throwing here, as for a failed restore below, comes before
  // any command exists, so nothing is run or recorded.
  if (!current) throw std::runtime_error("クラス・モデルの取得に失敗");
  Model restored;
  if (!restored.RestoreInstance(&list)) throw std::runtime_error(restoreFailure);
  Command forward;
  forward.m_sPrjName = dictionary.GetProjectName();
  forward.m_sDgmName = dictionary.GetDataName();
  // Copied once the project and dictionary names are set and before the object name and model are,
  // so both commands address the same dictionary and differ in the rest.
  Command inverse = forward;
  // Each command names the entry as it is called just before that command runs. Renaming Order to
  // Invoice gives a forward command for "Order" carrying the Invoice model, and an inverse for
  // "Invoice" carrying the Order model. With the names the other way round, undo would look for an
  // entry that is no longer there.
  forward.m_sUMLObj = current->GetName();
  SetModel(forward, restored);
  inverse.m_sUMLObj = restored.GetName();
  SetModel(inverse, *current);
  RunAndRecord(app.UndoRedoList(), inverse, forward);
}

// A drawing object of the edited list, through a datum as the commands
// build it; null when the list makes no datum.
std::unique_ptr<CDrawUMLBase> ObjectFromList(const TZelPropertyDataList& list) {
  zel::CZelRefCnt<zx::CXmlElement*> element(new zx::CXmlElement(nullptr));
  list.SaveInstance(element.Get(), nullptr);
  CUmlData data;
  // Two kinds of failure are kept apart: a list that makes no datum gives null, which the caller
  // may ignore, while a datum that makes no drawing object is logged and thrown.
  if (!data.RestoreInstance(element)) return nullptr;
  std::unique_ptr<CDrawUMLBase> object = data.CreateDrawObject();
  if (!object) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::OnChangeCellText", "描画オブジェクトのインスタンス作成失敗");
    throw std::runtime_error("描画オブジェクトのインスタンス作成失敗");
  }
  return object;
}

// A line whose row also belongs to its association model: both commands
// carry the model, changed by the edited list and as it was.
void AppendAssociationEdit(CUmlApp& app, CDrawUMLBase& object, const TZelPropertyDataList& list,
                           const AnsiString& projectName, CAppCommandListUpdateByPE& forward,
                           CAppCommandListUpdateByPE& inverse) {
  // An object that is no association line, a line that yields no model name and a name without a
  // model in the project each end here quietly. The commands then carry the edit of the object
  // alone.
  auto* line = dynamic_cast<CUmlAssociationIF*>(&object);
  AnsiString modelName;
  if (!line || !line->MakeAssociationModelName(modelName)) return;
  const CPrjDataNameID dictionaries(projectName, "");
  const CUmlAssociation* found = app.GetAssociationModel(dictionaries, modelName);
  if (!found) return;
  // A list that makes no datum leaves the model alone.
  std::unique_ptr<CDrawUMLBase> edited = ObjectFromList(list);
  auto* editedLine = dynamic_cast<CUmlAssociationIF*>(edited.get());
  if (!editedLine) return;
  // Works on a copy: the dictionary's own model must stay as it was, since the inverse takes it
  // below as the state to return to. What the line does not set keeps the model's value.
  CUmlAssociation changed(*found);
  editedLine->SetToAssociationModel(&changed);
  // Crossed like the names in EditModel: forward finds the model by its old name, inverse by the
  // name it has after the edit.
  forward.AppendAddAssociationModel(dictionaries, found->GetName(), changed, false);
  inverse.AppendAddAssociationModel(dictionaries, changed.GetName(), *found, false);
}

// Makes every check first, then builds both commands, and runs them last. Each early return shows
// a message and leaves the diagram, the modified flags and the undo list alone, so a new check
// belongs before the first SetProjectDataModified.
void EditDiagramObject(CUmlApp& app, const TZelPropertyEdit& editor, int row, const CPrjDataID& diagram,
                       const AnsiString& objectID, const TZelPropertyDataList& list) {
  int zOrder = 0;
  if (!app.GetUMLObjectZOrder(diagram, objectID, zOrder)) {
    Dialogs::ShowMessage("Zオーダの取得失敗");
    return;
  }
  // The edited cell may be the ID itself. Changing A1 to A2 makes forward address A1 and inverse
  // A2, because the object answers to A2 once forward has run. For an edit of another property
  // both IDs are equal.
  const AnsiString newObjectID = editor.PropertyName(row) == "ObjectID" ? ValueText(editor, row) : objectID;
  TZelUmlScreen* screen = app.UMLScreen(diagram);
  // A diagram without a screen and a screen without the object both end as null and share the
  // failure branch below.
  auto* object = screen ? dynamic_cast<CDrawUMLBase*>(screen->FindDrawObject(objectID)) : nullptr;
  if (!object) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::OnChangeCellText",
                     "UMLオブジェクトの取得失敗(PrjName=%s, DgmType=%s, DgmName=%s, ObjID=%s)",
                     diagram.GetProjectName().c_str(), diagram.GetDataType().c_str(), diagram.GetDataName().c_str(),
                     objectID.c_str());
    Dialogs::ShowMessage("UMLオブジェクトの取得失敗");
    return;
  }
  if (Switched(editor, row, "ext_AssociationLineKind")) {
    auto* line = dynamic_cast<CDrawCnctLine*>(object);
    if (!line) {
      Dialogs::ShowMessage("コネクタでないオブジェクトのスキーマに対してext_AssociationLineKindが設定されている");
      return;
    }
    // The object on the screen still has the kind from before the edit, while the cell already
    // holds the new one. Only a change into or out of lkAbout is refused; changes among the other
    // kinds pass, and so does an lkAbout line that stays one.
    const int oldKind = line->LineKind();
    const int newKind = editor.PropertyValue(row).ToInt();
    if (oldKind != newKind && (oldKind == CDrawCnctLine::lkAbout || newKind == CDrawCnctLine::lkAbout)) {
      Dialogs::ShowMessage("アバウトコネクタへの変更またはその逆は出来ません");
      return;
    }
  }
  const AnsiString projectName = diagram.GetProjectName();
  AnsiString typeListName;
  AnsiString newType;
  // newType is filled only for a name the project does not know yet, and typeListName takes the
  // first list when there is one. Both stay empty for rows without this switch.
  if (Switched(editor, row, "ext_AttType")) {
    const AnsiString typeName = ValueText(editor, row);
    if (!app.ExistsAttTypeName(projectName, typeName)) newType = typeName;
    if (app.AttTypeListCount(projectName) > 0) typeListName = app.AttTypeListName(projectName, 0);
    app.SetProjectDataModified(CPrjDataID(projectName, typeListName, "CUmlAttTypeList"), true);
  }
  // Taken before the commands run, since it is the state that undo restores. The handle lives to
  // the end of the function, so the pointer handed to the inverse stays valid while RunAndRecord
  // works.
  const CDrawSerializeIF::TPropertyListHandle current = object->SaveInstance();
  CAppCommandListUpdateByPE forward;
  forward.AppendListAddUMLObj(diagram, objectID, &list, zOrder, typeListName, newType, "", "");
  CAppCommandListUpdateByPE inverse;
  // The list name and new type stand in the last pair of arguments here and in the pair before it
  // in forward: what one command adds, the other takes away.
  inverse.AppendListAddUMLObj(diagram, newObjectID, current.Get(), zOrder, "", "", typeListName, newType);
  if (Switched(editor, row, "ext_AssociationModelValue"))
    AppendAssociationEdit(app, *object, list, projectName, forward, inverse);
  app.SetProjectDataModified(diagram, true);
  RunAndRecord(app.UndoRedoList(), inverse, forward);
}

}  // namespace

// With fill at 0 a switched row only gets its list emptied. A row without any of the switches
// keeps its items, and so does one that needs a project while no document window is active; the
// font list needs no project.
void CUmlApp::OnQueryComboBoxItemList(TZelPropertyEdit* editor, int, int row, Classes::TStringList* items,
                                      int fill) {
  ZEL_GUARD_BEGIN("CUmlApp::OnQueryComboBoxItemList")
  if (!editor || !items) return;
  std::deque<AnsiString> names;
  AnsiString projectName;
  // Each switch empties the list first: of several on one row the last wins.
  if (Switched(*editor, row, "ext_AttType")) {
    if (!ActiveProject(*this, projectName)) return;
    items->Clear();
    if (fill) {
      AttTypeNames(projectName, names);
      AddAll(*items, names);
    }
    items->Sort();
  }
  if (Switched(*editor, row, "ext_Class")) {
    if (!ActiveProject(*this, projectName)) return;
    items->Clear();
    if (fill) {
      // Returning true keeps the walk going to the last class. Every class figure is passed on, so
      // a class drawn on two diagrams reaches Add twice.
      VisitClassNames("CUmlApp::OnQueryComboBoxItemList", projectName, [items](const AnsiString& name) {
        items->Add(name);
        return true;
      });
      items->Sort();
    }
  }
  if (Switched(*editor, row, "ext_ClassModel")) {
    if (!ActiveProject(*this, projectName)) return;
    items->Clear();
    if (fill) {
      AnsiString filter;
      // Only a missing PackageName row passes null and lists the classes unfiltered. A row with an
      // empty value is still handed over as a filter.
      const bool filtered = PackageFilter(*editor, filter);
      names.clear();
      GetClassModelList(CPrjDataNameID(projectName, ""), filtered ? &filter : nullptr, &names, false);
      AddAll(*items, names);
      items->Sort();
    }
  }
  if (Switched(*editor, row, "ext_PackageModel")) {
    if (!ActiveProject(*this, projectName)) return;
    items->Clear();
    if (fill) {
      names.clear();
      ClassModelPackageList(CPrjDataNameID(projectName, ""), &names);
      AddAll(*items, names);
      items->Sort();
    }
  }
  if (Switched(*editor, row, "ext_Font")) {
    items->Clear();
    if (fill && GetFontNameList(names)) AddAll(*items, names);
  }
  ZEL_HANDLER_GUARD_END()
}

void CUmlApp::OnChangeCellText(TZelPropertyEdit* editor, int, int row) {
  ZEL_GUARD_BEGIN("CUmlApp::OnChangeCellText")
  if (!editor) return;
  // Copies, not references: the target of this edit stays the same even if running the command
  // sets the editor's members anew.
  const CPrjDataID target = _propertyEditorDataID;
  const AnsiString objectName = _propertyEditorObjectID;
  TZelPropertyDataList list;
  editor->GetPropertyDataList(list);
  const AnsiString& type = target.GetDataType();
  const CPrjDataNameID dictionary(target.GetProjectName(), target.GetDataName());
  // The data type decides what objectName means: a model's name in the two dictionaries, a drawing
  // object's ID in the three diagram types. Dictionary models are replaced whole from the list, so
  // row matters only to the diagram branch.
  if (type == "CUmlAssociationDictionary") {
    EditModel<CAppCommandAddAssociationModel>(*this, target, GetAssociationModel(dictionary, objectName), list,
                                              "プロパティデータから関連・モデルを復元できませんでした。");
  } else if (type == "CUmlClassDictionary") {
    EditModel<CAppCommandAddClassModel>(*this, target, GetClassModel(dictionary, objectName), list,
                                        "プロパティデータからクラス・モデルを復元できませんでした。");
  } else if (type == "CUmlClassDgm" || type == "CUmlActivityDgm" || type == "CUmlUseCaseDgm") {
    EditDiagramObject(*this, *editor, row, target, objectName, list);
  } else {
    Dialogs::ShowMessage("論理エラー：未知のDgmTypeです");
  }
  ZEL_HANDLER_GUARD_END()
}

}  // namespace TUML
