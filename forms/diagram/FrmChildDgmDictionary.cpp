// The association model of the selected line: stored in an association
// dictionary of the project (the first, or the one picked in the pop-up's
// submenu) and taken out of every dictionary holding it, each one undo step.
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

#include "SysUtils.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandModel.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/main/MouseCursor.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// The project's association dictionaries in its order; none for a project
// that is not open.
bool AssociationDictionaryNames(const AnsiString& projectName, std::deque<AnsiString>& names) {
  // False means only that the project was not found. A project without a dictionary container
  // gives true and adds no names, and the callers report the two cases with different messages.
  TUML::CUmlProject* project = g_UmlApp->Project(projectName);
  if (!project) return false;
  if (const TUML::CUmlObjectContainer* container = project->GetContainer(TUML::g_UmlAssociationDictionaryClassName))
    container->GetNameList(names);
  return true;
}

// The line's data, named by its two end classes.
TUML::CUmlAssociation AssociationOf(TUML::CDrawCnctLine& line, const AnsiString& startClassID,
                                    const AnsiString& endClassID) {
  TUML::CUmlAssociation model;
  line.SetToAssociationModel(&model);
  // The end classes are written after SetToAssociationModel, so they stand over any end names that
  // call has put there. The second UpdateObjectName is the one that sees both ends, so the model's
  // name must be read after it.
  model._objectName[0] = startClassID;
  model.UpdateObjectName();
  model._objectName[1] = endClassID;
  model.UpdateObjectName();
  return model;
}

// Where the model stands among those of the dictionary; -1 when it is not
// there.
int ModelPlace(const TUML::CPrjDataNameID& dictionary, const AnsiString& modelName) {
  // The place is where the model stands now. It has to be read before a command removes or
  // replaces the model.
  const TUML::CUmlAssociationDictionary* held = g_UmlApp->GetAssociationDictionary(dictionary);
  return held ? held->_items.GetIndex(modelName) : -1;
}

// A command on the model of that name in the dictionary that leaves the
// windows where they are.
template <class Command>
Command ModelCommand(const TUML::CPrjDataNameID& dictionary, const AnsiString& modelName) {
  // Forward and inverse commands for a single dictionary are both built here, so running, undoing
  // and redoing treat the windows alike.
  auto command = TUML::ModelCommandFor<Command>(dictionary, modelName);
  command.m_bShowWindow = false;
  return command;
}

}  // namespace

void TfrmChildDgm::BindDictionaryActions() {
  using System::TObject;
  // The submenu is filled at each popup, so its items follow the dictionaries the project has at
  // that moment. Their clicks go to the same handler as actAddToDictionary, which tells the two
  // apart by the sender's type.
  pumUMLScreen->OnPopup = [this](TObject* s) { pumUMLScreenPopup(s); };
  actAddToDictionary->OnExecute = [this](TObject* s) { actAddToDictionaryExecute(s); };
  actAddToDictionary->OnUpdate = [this](TObject* s) { OnSelectCanAddAssociationModel(s); };
  actDeleteForDictionary->OnExecute = [this](TObject* s) { actDeleteForDictionaryExecute(s); };
  actDeleteForDictionary->OnUpdate = [this](TObject* s) { OnSelectCanDeleteAssociationModel(s); };
  actAutoCreateConenctor->OnExecute = [this](TObject* s) { actAutoCreateConenctorExecute(s); };
  actAutoCreateConenctor->OnUpdate = [this](TObject* s) { OnSelectClassObject(s); };
}

// A null modelName ends the call with null, while the two class ID pointers are handed on as they
// come; EnableByAssociationModel gives null for both. Callers must test the result before using
// the names: the two execute handlers throw on null, and the update handler leaves its action
// disabled.
TUML::CDrawCnctLine* TfrmChildDgm::GetSelectedAssociationConnector(AnsiString* modelName, AnsiString* startClassID,
                                                                   AnsiString* endClassID) {
  if (!modelName) return nullptr;
  auto* line = dynamic_cast<TUML::CDrawCnctLine*>(umsScreen->GetSelected());
  if (!line) return nullptr;
  const int kind = line->RerationshipKind();
  if (kind != 3 && kind != 6 && kind != 7) return nullptr;
  if (!line->MakeAssociationModelName(*modelName, startClassID, endClassID)) return nullptr;
  return line;
}

void TfrmChildDgm::pumUMLScreenPopup(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::pumUMLScreenPopup")
  mitAddToDicParentItem->Clear();
  std::deque<AnsiString> names;
  if (!AssociationDictionaryNames(_prjDataID.GetProjectName(), names)) return;
  // The map is rebuilt together with the items, so a click is looked up among the names of the
  // latest filling.
  _assDicMenuMap.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = new Menus::TMenuItem(mitAddToDicParentItem);
    // A component name must be a valid identifier, which a dictionary name need not be. The item
    // is therefore named by its number, AssDicName0, AssDicName1 and so on, and the dictionary
    // name goes into the caption and the map.
    item->SetName(AnsiString("AssDicName") + Sysutils::IntToStr(static_cast<int>(i)));
    item->SetCaption(names[i]);
    item->SetHint("|選択した関連・ディクショナリに関連・モデルを追加する");
    item->OnClick = [this](System::TObject* s) { actAddToDictionaryExecute(s); };
    mitAddToDicParentItem->Add(item);
    _assDicMenuMap[item->GetName()] = names[i];
  }
  // This item only informs: it is disabled and gets neither a click handler nor a map entry.
  if (names.empty()) {
    auto* none = new Menus::TMenuItem(mitAddToDicParentItem);
    none->SetCaption("関連・ディクショナリがありません");
    none->SetHint("|プロジェクトに関連・ディクショナリを追加してから再度メニューを選択してください");
    none->SetEnabled(false);
    mitAddToDicParentItem->Add(none);
  }
  ZEL_HANDLER_GUARD_END()
}

// The sender decides the dictionary: an item of the submenu names its own, anything else means the
// first. Whether the inverse is an add or a delete depends on what that dictionary holds before
// the run.
void TfrmChildDgm::actAddToDictionaryExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actAddToDictionaryExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // Null when the action itself is the sender; that is no error and leaves the first dictionary
  // chosen.
  auto* item = dynamic_cast<Menus::TMenuItem*>(Sender);
  AnsiString modelName, startClassID, endClassID;
  TUML::CDrawCnctLine* line = GetSelectedAssociationConnector(&modelName, &startClassID, &endClassID);
  if (!line) throw std::runtime_error("関連・モデルを作成できないコネクタです");
  const TUML::CUmlAssociation model = AssociationOf(*line, startClassID, endClassID);
  const AnsiString projectName = _prjDataID.GetProjectName();
  std::deque<AnsiString> names;
  if (!AssociationDictionaryNames(projectName, names))
    throw std::runtime_error("プロジェクトオブジェクトが取得できませんでした");
  if (names.empty()) throw std::runtime_error("関連・ディクショナリが１つもありません");
  AnsiString dictionary = names.front();
  if (item) {
    // An item whose name is not in the map also falls back to the first dictionary.
    const auto picked = _assDicMenuMap.find(item->GetName());
    if (picked != _assDicMenuMap.end()) dictionary = picked->second;
  }
  const AnsiString objectName = model.GetName();
  const TUML::CPrjDataNameID target(projectName, dictionary);
  auto forward = ModelCommand<TUML::CAppCommandAddAssociationModel>(target, objectName);
  forward.m_Association = model;
  // A model of that name the dictionary holds already is replaced: undo
  // puts it back rather than leaving the dictionary without it.
  if (const TUML::CUmlAssociation* replaced = g_UmlApp->GetAssociationModel(target, objectName)) {
    // Copying forward keeps the target, the name and the window flag the same, so only the old
    // model and its place need setting. A model replaced at place 2 gives m_iPos 2. Both are taken
    // before the pair is handed to RunAndRecord, because the run changes what the dictionary
    // holds.
    auto inverse = forward;
    inverse.m_Association = *replaced;
    inverse.m_iPos = ModelPlace(target, objectName);
    TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  } else {
    // Nothing of that name was there, so undo has only to delete what forward adds.
    TUML::RunAndRecord(g_UmlApp->UndoRedoList(),
                       ModelCommand<TUML::CAppCommandDeleteAssociationModel>(target, objectName), forward);
  }
  ZEL_HANDLER_GUARD_END()
}

// The copies and places are collected first and the commands built from them afterwards, so the
// inverse rests on the state before any deletion. All dictionaries go into one pair of lists and
// are undone together.
void TfrmChildDgm::actDeleteForDictionaryExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actDeleteForDictionaryExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  AnsiString modelName, startClassID, endClassID;
  if (!GetSelectedAssociationConnector(&modelName, &startClassID, &endClassID))
    throw std::runtime_error("関連・モデルが存在しないコネクタです");
  const AnsiString projectName = _prjDataID.GetProjectName();
  if (!g_UmlApp->GetAssociationModel(TUML::CPrjDataNameID(projectName, AnsiString()), modelName))
    throw std::runtime_error("関連・モデルが存在しないコネクタです");
  std::deque<AnsiString> names;
  if (!AssociationDictionaryNames(projectName, names))
    throw std::runtime_error("プロジェクトオブジェクトが取得できませんでした");
  // Each dictionary's own copy, and its place there: undo puts it back as
  // it was.
  std::map<AnsiString, std::pair<TUML::CUmlAssociation, int>> held;
  // A dictionary without the model is left out, so it gets no delete, and undo adds nothing to it.
  for (const AnsiString& dictionary : names) {
    const TUML::CPrjDataNameID id(projectName, dictionary);
    if (const TUML::CUmlAssociation* model = g_UmlApp->GetAssociationModel(id, modelName))
      held.emplace(dictionary, std::make_pair(*model, ModelPlace(id, modelName)));
  }
  if (held.empty()) throw std::runtime_error("関連・ディクショナリが１つもありません");
  TUML::CAppCommandListEditAssociationModel forward, inverse;
  // The map walks the dictionaries by name and not in the project's order. That does no harm, as
  // each entry touches a different dictionary. With the model at place 2 in one and 0 in another,
  // forward deletes both and inverse adds them back at 2 and 0.
  for (const auto& [dictionary, kept] : held) {
    const TUML::CUmlAssociation& model = kept.first;
    forward.AppendDeleteAssociationModel(projectName, dictionary, model.GetName(), false);
    inverse.AppendAddAssociationModel(projectName, dictionary, model.GetName(), model, false, kept.second);
  }
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::OnSelectCanAddAssociationModel(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnSelectCanAddAssociationModel")
  EnableByAssociationModel(Sender, false);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::OnSelectCanDeleteAssociationModel(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::OnSelectCanDeleteAssociationModel")
  EnableByAssociationModel(Sender, true);
  ZEL_HANDLER_GUARD_END()
}

// Serves both update handlers; held is the state the action needs. Adding passes false and is
// enabled while the model is not found, deleting passes true and is enabled while it is.
void TfrmChildDgm::EnableByAssociationModel(System::TObject* Sender, bool held) {
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  // Disabled first, so that the early return for an unsuitable selection leaves the action off.
  action->SetEnabled(false);
  AnsiString modelName;
  if (!GetSelectedAssociationConnector(&modelName, nullptr, nullptr)) return;
  const bool found =
      g_UmlApp->GetAssociationModel(TUML::CPrjDataNameID(_prjDataID.GetProjectName(), AnsiString()), modelName);
  action->SetEnabled(found == held);
}
