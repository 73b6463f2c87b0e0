// Rows of the model commands: class and association models added, edited,
// renamed, deleted and pasted, as the dictionary windows, the class edit
// dialog, the paste and the diagram window's dictionary actions build them.
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "UndoRowSupport.h"
#include "app/commands/AppCommandModel.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "model/classes/UmlClassModelAttribute.h"

namespace undotest {

namespace {

TUML::CPrjDataNameID NameID(const TUML::CPrjDataID& id) {
  return TUML::CPrjDataNameID(id.GetProjectName(), id.GetDataName());
}

// The models of a dictionary in container order.
template <class Model>
std::vector<const Model*> Models(CUndoWorld& world, const TUML::CPrjDataID& id) {
  std::vector<const Model*> out;
  const TUML::CUmlDictionaryBase* dictionary = world.App().Dictionary(id);
  if (!dictionary) return out;
  std::deque<AnsiString> names;
  dictionary->_items.GetNameList(names);
  for (const AnsiString& name : names)
    if (const auto* model = dynamic_cast<const Model*>(dictionary->_items.Find(name))) out.push_back(model);
  return out;
}

std::optional<TUML::CPrjDataID> PickClassDictionary(CUndoWorld& world, CPick& pick) {
  return PickDocument(world, pick, "CUmlClassDictionary", false);
}

AnsiString FreeClassName(CUndoWorld& world, CPick& pick, const TUML::CPrjDataID& dictionary) {
  for (;;) {
    const AnsiString name = ("新クラス" + std::to_string(pick.Below(1000))).c_str();
    TUML::CUmlClassModel model;
    model.SetClassName(name);
    if (!world.App().GetClassModel(NameID(dictionary), model.GetName())) return name;
  }
}

// The edit the class edit dialog makes: a new attribute, or a new name.
TUML::CUmlClassModel Edited(CUndoWorld& world, CPick& pick, const TUML::CPrjDataID& dictionary,
                            const TUML::CUmlClassModel& model, std::string& what) {
  TUML::CUmlClassModel edited(model);
  if (pick.Chance(40)) {
    edited.SetClassName(FreeClassName(world, pick, dictionary));
    what = "renamed to " + Text(edited.GetName());
  } else {
    TUML::CUmlClassModelAttribute attribute;
    attribute._name = ("属性" + std::to_string(pick.Below(100))).c_str();
    attribute._type = "int";
    edited._attributes.push_back(attribute);
    what = "with attribute " + Text(attribute._name);
  }
  return edited;
}

// A model deleted in its dictionary's window, undone by the add that puts
// a copy of it back in its place.
template <class Model, class Delete, class Add>
TRow DeleteModelRow(const char* name, const char* dictionaryType, Model Add::*field) {
  return {name, [=](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
            const std::optional<TUML::CPrjDataID> dictionary = PickDocument(world, pick, dictionaryType, false);
            if (!dictionary) return std::nullopt;
            const std::vector<const Model*> models = Models<Model>(world, *dictionary);
            if (models.empty()) return std::nullopt;
            const int place = pick.Below(static_cast<int>(models.size()));
            const Model& model = *models[static_cast<std::size_t>(place)];
            auto forward = ModelCommand<Delete>(*dictionary, model.GetName());
            auto inverse = ModelCommand<Add>(*dictionary, model.GetName());
            (*inverse).*field = model;
            inverse->m_iPos = place;
            return RecordThenRun(std::string(name) + " " + Text(model.GetName()) + " of " + Text(*dictionary), forward,
                                 inverse);
          }};
}

}  // namespace

std::vector<TRow> ModelRows() {
  return {
      {"new class: AddClassModel, DeleteClassModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> dictionary = PickClassDictionary(world, pick);
         if (!dictionary) return std::nullopt;
         TUML::CUmlClassModel model;
         model.SetClassName(FreeClassName(world, pick, *dictionary));
         model.SetPackageName(pick.One(std::vector<const char*>{"", "geo", "新::包"}));
         auto forward = ModelCommand<TUML::CAppCommandAddClassModel>(*dictionary, model.GetName());
         forward->m_ClassModel = model;
         auto inverse = ModelCommand<TUML::CAppCommandDeleteClassModel>(*dictionary, model.GetName());
         return RecordThenRun("new class " + Text(model.GetName()) + " in " + Text(*dictionary), forward, inverse);
       }},
      // The class edit dialog's OK (the dictionary window, the class info,
      // the property editor): the model under its old name replaced. A new
      // name another class has is refused before anything is recorded, by
      // the property editor as by the dialog: the inverse recorded for a
      // refused rename would rename that other class, and fail on every
      // undo.
      {"edit class: AddClassModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> dictionary = PickClassDictionary(world, pick);
         if (!dictionary) return std::nullopt;
         const std::vector<const TUML::CUmlClassModel*> models = Models<TUML::CUmlClassModel>(world, *dictionary);
         if (models.empty()) return std::nullopt;
         const TUML::CUmlClassModel& model = *pick.One(models);
         std::string what;
         const TUML::CUmlClassModel edited = Edited(world, pick, *dictionary, model, what);
         const bool show = pick.Chance(50);
         auto forward = ModelCommand<TUML::CAppCommandAddClassModel>(*dictionary, model.GetName(), show);
         forward->m_ClassModel = edited;
         auto inverse = ModelCommand<TUML::CAppCommandAddClassModel>(*dictionary, edited.GetName(), show);
         inverse->m_ClassModel = model;
         return RecordThenRun("edit class " + Text(model.GetName()) + " of " + Text(*dictionary) + " " + what, forward,
                              inverse);
       }},
      DeleteModelRow<TUML::CUmlClassModel, TUML::CAppCommandDeleteClassModel, TUML::CAppCommandAddClassModel>(
          "delete class: DeleteClassModel", "CUmlClassDictionary", &TUML::CAppCommandAddClassModel::m_ClassModel),
      // Class models pasted into a class dictionary: each applied at once,
      // the two lists recorded as one step at the end. The undo list runs
      // back from the last class: a class pasted twice (or renamed to the
      // name of one pasted after it) is put back as it was before the
      // first. Now and then an element does not read: the classes before
      // it stay applied, and their step is recorded before the refusal
      // leaves, so that one undo takes them back.
      {"paste classes: ListEditClassModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::vector<TUML::CPrjDataID> dictionaries = world.Documents("CUmlClassDictionary");
         if (dictionaries.empty()) return std::nullopt;
         const TUML::CPrjDataID dictionary = pick.One(dictionaries);
         std::vector<TUML::CUmlClassModel> pasted;
         std::string what = "paste classes into " + Text(dictionary) + ":";
         for (int i = pick.Between(1, 3); i > 0; --i) {
           TUML::CUmlClassModel model;
           const std::vector<const TUML::CUmlClassModel*> models = Models<TUML::CUmlClassModel>(world, dictionary);
           if (!models.empty() && pick.Chance(40)) model = *pick.One(models);
           else model.SetClassName(FreeClassName(world, pick, dictionary));
           pasted.push_back(model);
           what += " " + Text(model.GetName());
         }
         if (pick.Chance(30)) {
           pasted.push_back(pasted.front());
           what += " " + Text(pasted.front().GetName());
         }
         const std::size_t unreadable = pick.Fail() ? static_cast<std::size_t>(pick.Below(static_cast<int>(pasted.size()) + 1))
                                                    : pasted.size() + 1;
         if (unreadable <= pasted.size()) what += " with element " + std::to_string(unreadable + 1) + " unreadable";
         return TStep{what, TEffect::kUndoable, [pasted, dictionary, unreadable](CUndoWorld& w) {
                        const TUML::CPrjDataNameID id = NameID(dictionary);
                        TUML::CAppCommandListEditClassModel redo;
                        // Each class's undo child: its model before, or none when it was new.
                        std::vector<std::pair<AnsiString, std::optional<TUML::CUmlClassModel>>> back;
                        const auto record = [&] {
                          TUML::CAppCommandListEditClassModel undo;
                          for (auto it = back.rbegin(); it != back.rend(); ++it) {
                            if (it->second) undo.AppendAddClassModel(id, *it->second, it->first);
                            else undo.AppendDeleteClassModel(id, it->first);
                          }
                          w.History().AddCommand(undo, redo);
                        };
                        bool all = true;
                        for (std::size_t i = 0; i < pasted.size(); ++i) {
                          if (i == unreadable) {
                            if (!back.empty()) record();
                            throw std::runtime_error("クリップボードデータが異常です");
                          }
                          const TUML::CUmlClassModel& model = pasted[i];
                          const TUML::CUmlClassModel* existing = w.App().GetClassModel(id, model.GetName());
                          redo.AppendAddClassModel(id, model, model.GetName());
                          back.emplace_back(model.GetName(), existing ? std::optional<TUML::CUmlClassModel>(*existing)
                                                                      : std::nullopt);
                          auto now = ModelCommand<TUML::CAppCommandAddClassModel>(dictionary, model.GetName());
                          now->m_ClassModel = model;
                          all = now->Execute() && all;
                        }
                        record();
                        return all;
                      }};
       }},
      // The association dictionary window's new or edited association.
      {"association: AddAssociationModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TUML::CPrjDataID> dictionary = PickDocument(world, pick, "CUmlAssociationDictionary", false);
         if (!dictionary) return std::nullopt;
         const std::vector<const TUML::CUmlAssociation*> models = Models<TUML::CUmlAssociation>(world, *dictionary);
         const TUML::CUmlAssociation* old = !models.empty() && pick.Chance(50) ? pick.One(models) : nullptr;
         TUML::CUmlAssociation edited = old ? *old : TUML::CUmlAssociation();
         edited.SetAssociationName(("関連" + std::to_string(pick.Below(100))).c_str());
         if (!old || pick.Chance(40)) {
           edited._objectName[0] = pick.One(std::vector<const char*>{"::Point", "geo::Shape", "::新①"});
           edited._objectName[1] = pick.One(std::vector<const char*>{"::Point", "geo::Shape", "::他"});
           edited._rerationshipKind = static_cast<std::int8_t>(pick.Below(9));
           edited.UpdateObjectName();
         }
         // The edit dialog refuses a name another association has.
         if ((!old || old->GetName() != edited.GetName()) &&
             world.App().GetAssociationModel(TUML::CPrjDataNameID(dictionary->GetProjectName(), dictionary->GetDataName()),
                                             edited.GetName()))
           return std::nullopt;
         TCommand inverse;
         if (old) {
           auto back = ModelCommand<TUML::CAppCommandAddAssociationModel>(*dictionary, edited.GetName());
           back->m_Association = *old;
           inverse = back;
         } else {
           inverse = ModelCommand<TUML::CAppCommandDeleteAssociationModel>(*dictionary, edited.GetName());
         }
         auto forward =
             ModelCommand<TUML::CAppCommandAddAssociationModel>(*dictionary, old ? old->GetName() : edited.GetName());
         forward->m_Association = edited;
         return RecordThenRun((old ? "edit association " + Text(old->GetName()) + " to " : "new association ") +
                                  Text(edited.GetName()) + " in " + Text(*dictionary),
                              forward, inverse);
       }},
      DeleteModelRow<TUML::CUmlAssociation, TUML::CAppCommandDeleteAssociationModel,
                     TUML::CAppCommandAddAssociationModel>("delete association: DeleteAssociationModel",
                                                           "CUmlAssociationDictionary",
                                                           &TUML::CAppCommandAddAssociationModel::m_Association),
      // The diagram window's "ディクショナリに追加" on a selected line.
      {"line into a dictionary: AddAssociationModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::optional<TObject> o = PickObject(world, pick, [](const TUML::CDrawObject& d) {
           auto* line = dynamic_cast<TUML::CDrawCnctLine*>(const_cast<TUML::CDrawObject*>(&d));
           AnsiString name;
           return line && (line->RerationshipKind() == 3 || line->RerationshipKind() == 6 ||
                           line->RerationshipKind() == 7) &&
                  line->MakeAssociationModelName(name);
         });
         const std::vector<TUML::CPrjDataID> dictionaries = world.Documents("CUmlAssociationDictionary");
         if (!o || dictionaries.empty()) return std::nullopt;
         TUML::CUmlAssociation model;
         dynamic_cast<TUML::CDrawCnctLine*>(o->object)->SetToAssociationModel(&model);
         std::vector<TUML::CPrjDataID> inProject;
         for (const TUML::CPrjDataID& d : dictionaries)
           if (d.GetProjectName() == o->diagram.GetProjectName()) inProject.push_back(d);
         if (inProject.empty()) return std::nullopt;
         const TUML::CPrjDataID dictionary = pick.One(inProject);
         auto forward = ModelCommand<TUML::CAppCommandAddAssociationModel>(dictionary, model.GetName(), false);
         forward->m_Association = model;
         // A model the dictionary holds already is replaced: its undo puts
         // that one back, where deleting it would lose it.
         TCommand inverse;
         if (const TUML::CUmlAssociation* held = world.App().GetAssociationModel(
                 TUML::CPrjDataNameID(dictionary.GetProjectName(), dictionary.GetDataName()), model.GetName())) {
           auto back = ModelCommand<TUML::CAppCommandAddAssociationModel>(dictionary, model.GetName(), false);
           back->m_Association = *held;
           inverse = back;
         } else {
           inverse = ModelCommand<TUML::CAppCommandDeleteAssociationModel>(dictionary, model.GetName(), false);
         }
         return RecordThenRun("association of " + On(*o) + " into " + Text(dictionary), forward, inverse);
       }},
      // The diagram window's "ディクショナリから削除": the model out of every
      // dictionary that holds it, as one step.
      {"out of the dictionaries: ListEditAssociationModel",
       [](CUndoWorld& world, CPick& pick) -> std::optional<TStep> {
         const std::vector<TUML::CPrjDataID> dictionaries = world.Documents("CUmlAssociationDictionary");
         std::vector<std::pair<TUML::CPrjDataID, const TUML::CUmlAssociation*>> all;
         for (const TUML::CPrjDataID& d : dictionaries)
           for (const TUML::CUmlAssociation* model : Models<TUML::CUmlAssociation>(world, d)) all.emplace_back(d, model);
         if (all.empty()) return std::nullopt;
         const auto& chosen = pick.One(all);
         const AnsiString project = chosen.first.GetProjectName();
         const AnsiString name = chosen.second->GetName();
         // Each dictionary's own copy and its place there.
         std::map<AnsiString, std::pair<TUML::CUmlAssociation, int>> holding;
         for (const TUML::CPrjDataID& d : dictionaries) {
           if (d.GetProjectName() != project) continue;
           const std::vector<const TUML::CUmlAssociation*> models = Models<TUML::CUmlAssociation>(world, d);
           for (std::size_t i = 0; i < models.size(); ++i)
             if (models[i]->GetName() == name) holding.emplace(d.GetDataName(), std::make_pair(*models[i], static_cast<int>(i)));
         }
         auto forward = Make<TUML::CAppCommandListEditAssociationModel>();
         auto inverse = Make<TUML::CAppCommandListEditAssociationModel>();
         for (const auto& [dictionaryName, held] : holding) {
           forward->AppendDeleteAssociationModel(project, dictionaryName, held.first.GetName(), false);
           inverse->AppendAddAssociationModel(project, dictionaryName, held.first.GetName(), held.first, false,
                                              held.second);
         }
         return RecordThenRun("association " + Text(name) + " out of the dictionaries of " + Text(project), forward,
                              inverse);
       }},
  };
}

}  // namespace undotest
