// Paste of "UmlObjList" drawing objects into a diagram window.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandListUMLObj.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/PropertyValue.h"
#include "drawing/SavedDiagramCheck.h"
#include "exchange/CBCopyPaste.h"
#include "exchange/ClipboardData.h"
#include "forms/diagram/FrmChildDgm.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace {

using namespace TUML;

const char kPasteDgmFunction[] = "PasteToChildWindow_ChildDgm";

using TColleaguePairs = std::vector<std::pair<CDrawColleague*, CDrawColleague*>>;

AnsiString Formatted(const char* format, const AnsiString& value) {
  zelstr::CZelStr text;
  text.Format(format, value.c_str());
  return text;
}

// The objects read, each ID once, in key order of the IDs (their Shift-JIS
// bytes): a sorted list, searched by halves, where a tree of thousands of
// nodes would be walked at every step. An object left out keeps its place.
class CTemporaryObjects {
 public:
  struct TEntry {
    AnsiString id;
    std::unique_ptr<CDrawUMLBase> object;  // null once taken out
    bool leftOut = false;
  };
  using TEntries = std::vector<TEntry>;

  // Read in document order: a later object of an ID replaces the earlier.
  void Read(AnsiString id, std::unique_ptr<CDrawUMLBase> object) {
    entries_.push_back({std::move(id), std::move(object)});
  }
  // Sorts what was read, keeping the last object of each ID.
  void Sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TEntry& a, const TEntry& b) { return a.id < b.id; });
    TEntries kept;
    kept.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (i + 1 == entries_.size() || entries_[i + 1].id != entries_[i].id) kept.push_back(std::move(entries_[i]));
    entries_.swap(kept);
  }
  TEntries& Entries() { return entries_; }
  // The entry of the ID, left out or not; null for none.
  TEntry* Find(const AnsiString& id) {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                        [](const TEntry& entry, const AnsiString& key) { return entry.id < key; });
    return found != entries_.end() && found->id == id ? &*found : nullptr;
  }
  // The same for an object still pasted.
  TEntry* FindPasted(const AnsiString& id) {
    TEntry* entry = Find(id);
    return entry && !entry->leftOut ? entry : nullptr;
  }

 private:
  TEntries entries_;
};

// The objects of the elements in document order; a later element of an ID
// replaces the earlier one, whose ID then stands twice in order.
void ReadObjects(TfrmChildDgm& window, zx::CXmlElement& list, CTemporaryObjects& objects,
                 std::map<AnsiString, AnsiString>& names, std::vector<AnsiString>& order) {
  order.reserve(list.m_childList.m_list.size());
  TakeClipboardObjects(list, kPasteDgmFunction, [&](const TZelPropertyDataList& data) {
    std::unique_ptr<CDrawUMLBase> object = CreateDrawObject(data);
    if (!object) RefuseClipboardData(__FILE__, __LINE__, kPasteDgmFunction, "CDrawUMLBaseの作成失敗");
    if (!window.CanAddDrawObject(object.get())) return;
    order.push_back(object->ID());
    objects.Read(order.back(), std::move(object));
  });
  objects.Sort();
  for (const auto& entry : objects.Entries()) names.emplace_hint(names.end(), entry.id, entry.id);
}

// What each object depends on: recorded when that object was copied too; a
// parent that was not copied is dropped; a line whose end object was not
// copied is left out. Answers the pairs (source, accepter) to record.
TColleaguePairs SortOutDependencies(CTemporaryObjects& objects, std::map<AnsiString, AnsiString>& names) {
  TColleaguePairs pairs;
  std::set<const CDrawColleague*> leftOut;
  std::vector<std::unique_ptr<CDrawUMLBase>> gone;
  // One list for all: Relationship clears it, and a new one costs an allocation.
  std::deque<AnsiString> related;
  for (CTemporaryObjects::TEntry& entry : objects.Entries()) {
    CDrawUMLBase& object = *entry.object;
    object.Relationship(related);
    for (const AnsiString& id : related) {
      const CTemporaryObjects::TEntry* source = objects.FindPasted(id);
      // Following itself is no dependency: a parent that is the object
      // itself is dropped, a line's end on the line itself leaves it out.
      if (source && source != &entry) {
        pairs.emplace_back(source->object.get(), &object);
        continue;
      }
      if (id == object.hierarchyParentID_) {
        object.hierarchyParentID_ = AnsiString();
        continue;
      }
      zel::PutLogEntry(__FILE__, __LINE__, kPasteDgmFunction, "主となるオブジェクトが見つからなかった(ObjID=%s)",
                       id.c_str());
      leftOut.insert(&object);
      names.erase(entry.id);
      gone.push_back(std::move(entry.object));
      entry.leftOut = true;
      break;
    }
  }
  if (leftOut.empty()) return pairs;
  TColleaguePairs kept;
  for (const auto& pair : pairs)
    if (!leftOut.count(pair.first) && !leftOut.count(pair.second)) kept.push_back(pair);
  // A child whose parent was left out goes top-level.
  for (CTemporaryObjects::TEntry& entry : objects.Entries())
    if (!entry.leftOut && !entry.object->hierarchyParentID_.IsEmpty() &&
        !objects.FindPasted(entry.object->hierarchyParentID_))
      entry.object->hierarchyParentID_ = AnsiString();
  return kept;
}

struct TPastedObject {
  AnsiString id;
  // The object as its saved list describes it; null where it was cut loose.
  std::unique_ptr<CDrawUMLBase> object;
  // The saved list of an object cut loose, without the parent.
  std::optional<CDrawSerializeIF::TPropertyListHandle> cutLoose;
};

// The objects in clipboard order, each ID once, taken out of the table,
// each checked by its saved list (or by what it tells of that list itself,
// where it can). A list is let go once checked: the next one reuses its
// room, and the commands keep the objects, not thousands of trees. Parent
// loops are cut (such an object is kept as its list without the parent); a
// value out of range or a line no screen could rebuild refuses the paste.
std::vector<TPastedObject> SavedObjects(CTemporaryObjects& objects, const std::vector<AnsiString>& order) {
  std::vector<TPastedObject> pasted;
  pasted.reserve(order.size());
  std::vector<TObjectParent> parents;
  parents.reserve(order.size());
  // Each list is checked while it is fresh; the first fault refuses the
  // paste after the cuts, which change no value the checks read.
  TSavedObjectFault fault;
  bool valuesInRange = true;
  CConnectionCheck connections(order.size());
  for (const AnsiString& oldID : order) {
    CTemporaryObjects::TEntry* found = objects.FindPasted(oldID);
    if (!found) {
      zel::PutLogEntry(__FILE__, __LINE__, kPasteDgmFunction, "本来ならありえない(ObjID=%s)", oldID.c_str());
      continue;
    }
    if (!found->object) continue;
    CDrawUMLBase& object = *found->object;
    const bool unsaved = AnswersUnsaved(object);
    // Made only when needed: an empty handle costs an allocation too.
    std::optional<CDrawSerializeIF::TPropertyListHandle> list;
    if (!unsaved) {
      list.emplace(object.SaveInstance());
      if (!list->Get()) RefuseClipboardData(__FILE__, __LINE__, kPasteDgmFunction, "プロパティリストの保存に失敗");
    }
    // Of the paste's table no longer: its copies go on the screen.
    object.SetMediator(nullptr);
    pasted.push_back({object.ID(), std::move(found->object), {}});
    const AnsiString& id = pasted.back().id;
    if (unsaved) {
      connections.Add(id, object);
      parents.push_back({id, HierarchyParentIDOf(object)});
      continue;
    }
    const TSavedObject saved{id, list->Get()};
    if (valuesInRange) valuesInRange = FindValueFault(saved, fault);
    connections.Add(saved);
    parents.push_back({id, HierarchyParentIDOf(*list->Get())});
  }
  for (std::size_t i : FindHierarchyCuts(parents)) {
    TPastedObject& object = pasted[i];
    zel::PutLogEntry(__FILE__, __LINE__, kPasteDgmFunction, "親オブジェクトの循環か深すぎる階層を切り離した(ObjID=%s)",
                     object.id.c_str());
    // Its list loses the parent: the object is built again from the list.
    object.cutLoose.emplace(object.object->SaveInstance());
    if (!object.cutLoose->Get()) RefuseClipboardData(__FILE__, __LINE__, kPasteDgmFunction, "プロパティリストの保存に失敗");
    PropertyValue::SetText(object.cutLoose->Get(), "HierarchyParentID", AnsiString());
    object.object.reset();
  }
  if (!valuesInRange || !connections.Find(fault))
    RefuseClipboardData(__FILE__, __LINE__, kPasteDgmFunction,
                        (Formatted("ObjID=%s : ", fault.objectID) + fault.reason).c_str());
  return pasted;
}

// After a failed run: the pasted objects the run put on the screen go again.
void RemovePasted(const CPrjDataID& id, const std::deque<AnsiString>& pastedIDs) {
  TZelUmlScreen* screen = g_UmlApp->UMLScreen(id);
  if (!screen) return;
  std::deque<AnsiString> present;
  for (const AnsiString& pastedID : pastedIDs)
    if (screen->FindDrawObject(pastedID)) present.push_back(pastedID);
  if (!present.empty()) g_UmlApp->DeleteUMLObject(id, present);
}

}  // namespace

bool PasteToChildWindow_ChildDgm(TfrmChildDgm* pForm, zx::CXmlElement& root) {
  ZEL_GUARD_BEGIN(kPasteDgmFunction)
  if (!pForm) {
    zel::PutLogEntry(__FILE__, __LINE__, kPasteDgmFunction, "pForm==NULL");
    throw std::invalid_argument("pForm==NULL");
  }
  zx::CXmlElement& list =
      CheckClipboardDataHeader(root, kCBDataTypeUmlObjList, kCBVersionUmlObjList, kPasteDgmFunction);
  const CPrjDataID id = pForm->PrjDataID();

  // Declared first, gone last: the table points at the objects.
  CDrawMediator mediator;
  CTemporaryObjects objects;
  std::map<AnsiString, AnsiString> names;
  std::vector<AnsiString> order;
  ReadObjects(*pForm, list, objects, names, order);
  mediator.SetRelationships(SortOutDependencies(objects, names));

  if (!g_UmlApp->MakeUniquePastedNames(id, &names)) throw std::runtime_error("名前重複の回避失敗");
  for (const auto& [oldID, newID] : names) {
    if (newID == oldID) continue;
    const CTemporaryObjects::TEntry* found = objects.FindPasted(oldID);
    if (!found)
      RefuseClipboardData(__FILE__, __LINE__, kPasteDgmFunction,
                          Formatted("pos->second is NULL(ObjID=%s)", oldID).c_str());
    found->object->SetID(newID);
    // The lines and children among the pasted objects follow the new ID.
    mediator.ChangeObjectID(found->object.get(), oldID, newID, nullptr);
  }
  std::vector<TPastedObject> pasted = SavedObjects(objects, order);

  auto commands = std::make_unique<CAppCommandListUMLObj>();
  AimAt(*commands, id);
  int zOrder = 0;
  for (TPastedObject& object : pasted) {
    if (object.object)
      commands->AppendAddUMLObj(id, object.id, std::move(object.object), zOrder++, false);
    else
      commands->AppendAddUMLObj(id, object.id, std::move(*object.cutLoose->Get()), zOrder++, false);
  }
  std::deque<AnsiString> selection;
  for (const auto& entry : names) selection.push_back(entry.second);
  // The pasted objects depend on none but each other: their relations are
  // all that is new to the diagram's mediator.
  commands->AppendAddRerationshipToMediator(id, selection);
  commands->AppendSelectUMLObj(id, selection);
  CAppCommandDeleteUMLObj inverse;
  AimAt(inverse, id);
  inverse.m_UMLObjList = selection;
  // Recorded only when it ran: a step whose undo fails would cost the history before it.
  if (!RunAndRecord(g_UmlApp->UndoRedoList(), inverse, std::move(commands))) RemovePasted(id, selection);
  ZEL_RETHROW_GUARD_END()
  return true;
}
