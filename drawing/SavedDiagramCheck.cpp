#include "drawing/SavedDiagramCheck.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/string/AnsiView.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawRectObjectIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawDecision.h"
#include "drawing/shapes/DrawEnd.h"
#include "drawing/shapes/DrawStart.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

// The keys read here, as the tree holds its names, made once.
struct TKeys {
  zelstr::CZelStrW type{L"ObjectType"}, parent{L"HierarchyParentID"}, lineKind{L"LineKind"},
      rerationshipKind{L"RerationshipKind"}, ends{L"ObjectInfo"}, endID{L"CnctID"}, endObject{L"ObjectName"},
      endPoint{L"ConnectPointNumber"}, from{L"MultiplicityFrom"}, to{L"MultiplicityTo"}, role{L"Role"};
};

const TKeys& Keys() {
  static const TKeys keys;
  return keys;
}


const zx::CXmlElement* Value(const TZelPropertyDataList& list, const zelstr::CZelStrW& key) {
  return zel::proptree::FindFirstValue(list.GetDataRoot(), key);
}

AnsiString TextOf(const zx::CXmlElement* value) { return value ? PropertyValue::Text(value) : AnsiString(); }

// The first property of each of the names among the parent's children, in
// one walk: looking each up walks the children once per name, and a saved
// diagram has thousands of lists.
template <std::size_t N>
void FindProperties(const zx::CXmlElement& parent, const zelstr::CZelStrW* const (&names)[N],
                    const zx::CXmlElement* (&found)[N]) {
  const zel::proptree::CTreeNames& tree = zel::proptree::TreeNames();
  for (const zx::CXmlElement*& property : found) property = nullptr;
  std::size_t left = N;
  for (const zx::CXmlBaseObject* node : parent.m_childList.m_list) {
    if (node->GetClassType() != zx::xctElement) continue;
    const auto& child = static_cast<const zx::CXmlElement&>(*node);
    if (!(child.m_name == tree.property)) continue;
    const zx::CXmlAttribute* name = child.FindAtt(tree.name);
    if (!name) continue;
    for (std::size_t i = 0; i < N; ++i) {
      if (found[i] || !zel::proptree::SameName(name->m_value, *names[i])) continue;
      found[i] = &child;
      if (--left == 0) return;
      break;
    }
  }
}

// The first value of a property, as FindFirstValue answers it.
const zx::CXmlElement* FirstValue(const zx::CXmlElement* property) {
  return property ? zel::proptree::FindChild(*property, zel::proptree::TreeNames().value,
                                             [](const zx::CXmlElement&) { return true; })
                  : nullptr;
}

AnsiString Format(const char* format, int n) {
  zelstr::CZelStr text;
  text.Format(format, n);
  return text;
}

AnsiString Format(const char* format, const AnsiString& s) {
  zelstr::CZelStr text;
  text.Format(format, s.c_str());
  return text;
}

}  // namespace

// What the connection check reads of an object's list: its kind, the
// kinds of a line (when present) and the end entries a line's restore
// takes, those holding all five keys (others it skips).
struct TConnectionFacts {
  struct TEnd {
    int id;
    AnsiString object;
    bool hasPoint;
    int point;
  };
  AnsiString id;
  AnsiString kind;
  bool hasLineKind = false;
  bool hasRerationshipKind = false;
  int lineKind = 0;
  int rerationshipKind = 0;
  std::vector<TEnd> ends;
};

namespace {

// The end entries of a line's ends property, in order.
std::vector<TConnectionFacts::TEnd> EndsOf(const zx::CXmlElement* ends) {
  std::vector<TConnectionFacts::TEnd> read;
  if (!ends) return read;
  const TKeys& k = Keys();
  static const zelstr::CZelStrW* const keys[] = {&k.endID, &k.endObject, &k.from, &k.to, &k.role, &k.endPoint};
  // By position: a walk from sibling to sibling searches the list at every step.
  for (const zx::CXmlBaseObject* node : ends->m_childList.m_list) {
    if (node->GetClassType() != zx::xctElement) continue;
    const auto& entry = static_cast<const zx::CXmlElement&>(*node);
    if (!(entry.m_name == zel::proptree::TreeNames().value)) continue;
    const zx::CXmlElement* found[std::size(keys)];
    FindProperties(entry, keys, found);
    const zx::CXmlElement* id = FirstValue(found[0]);
    const zx::CXmlElement* object = FirstValue(found[1]);
    if (!id || !object || !FirstValue(found[2]) || !FirstValue(found[3]) || !FirstValue(found[4])) continue;
    const zx::CXmlElement* point = FirstValue(found[5]);
    read.push_back({PropertyValue::Int(id), PropertyValue::Text(object), point != nullptr,
                    point ? PropertyValue::Int(point) : 0});
  }
  return read;
}

// The kinds that answer for their saved lists (AnswersUnsaved): by the
// exact class, since a class derived could save more.
const CDrawCnctLine* AsLine(const CDrawUMLBase& object) {
  return typeid(object) == typeid(CDrawCnctLine) ? static_cast<const CDrawCnctLine*>(&object) : nullptr;
}

const CDrawFixedShape* AsFixedShape(const CDrawUMLBase& object) {
  const std::type_info& type = typeid(object);
  return type == typeid(CDrawStart) || type == typeid(CDrawEnd) || type == typeid(CDrawDecision)
             ? static_cast<const CDrawFixedShape*>(&object)
             : nullptr;
}

// Each end a line's saved list holds, in its order: those the line's save
// walks to and finds.
template <class Visit>
void ForEachSavedEnd(const CDrawCnctLine& line, Visit visit) {
  if (line.CountPntID() <= 0) return;
  for (int id = line.FirstPntID();;) {
    CDrawCnctInfo end;
    if (line.CnctPnt(id, &end)) visit(id, end);
    const int next = line.NextPntID(id);
    if (next == id || next < 0) return;
    id = next;
  }
}

// The fault of one line, or an empty reason.
AnsiString LineFault(const TConnectionFacts& line,
                     const std::unordered_map<std::string_view, const AnsiString*>& kinds) {
  if (line.hasLineKind && (line.lineKind < 0 || line.lineKind > 3)) return LineKindFault(line.lineKind);
  if (line.hasRerationshipKind && (line.rerationshipKind < 0 || line.rerationshipKind > 8))
    return RerationshipKindFault(line.rerationshipKind);
  bool seen[2] = {false, false};
  for (const TConnectionFacts::TEnd& end : line.ends) {
    const int id = end.id;
    const AnsiString& object = end.object;
    if (id != 0 && id != 1) return Format("接続線の端の番号が不正です(CnctID=%d)：端は 0 と 1 の二つです", id);
    if (seen[id]) return Format("接続線の同じ端が二つあります(CnctID=%d)", id);
    if (object == line.id) return "接続線の端が接続線自身を指しています";
    seen[id] = true;
    const auto found = kinds.find(zel::AnsiView(object));
    const char* kind = found == kinds.end() ? nullptr : found->second->c_str();
    const int count = kind ? CnnPntCountOfKind(kind) : -1;
    if (!kind) return Format("接続線の端が存在しないオブジェクトを指しています(ObjectName=%s)", object);
    if (*found->second == DrawObjectType::CDrawCnctLine)
      return Format("接続線の端が別の接続線を指しています(ObjectName=%s)", object);
    if (count <= 0) return Format("接続線の端が接続点のないオブジェクトを指しています(ObjectName=%s)", object);
    if (end.hasPoint && (end.point < 0 || end.point >= count)) {
      zelstr::CZelStr text;
      text.Format("接続線の端の接続点番号が範囲外です(ObjectName=%s, ConnectPointNumber=%d)：0～%d です",
                  object.c_str(), end.point, count - 1);
      return AnsiString(text);
    }
  }
  return AnsiString();
}

struct TRange {
  int min, max;
};

// The keys of values that are measured, wherever they stand in a list.
constexpr TRange kCoordinate{-kMaxCoordinate, kMaxCoordinate};
constexpr struct {
  const wchar_t* key;
  TRange range;
} kMeasured[] = {
    {L"x", kCoordinate},
    {L"y", kCoordinate},
    {L"Width", kCoordinate},
    {L"Height", kCoordinate},
    {L"CornerW", kCoordinate},
    {L"CornerH", kCoordinate},
    {L"AboutTerminalX", kCoordinate},
    {L"AboutTerminalY", kCoordinate},
    {L"LabelRevisionX", kCoordinate},
    {L"LabelRevisionY", kCoordinate},
    {L"FontSize", {-kMaxFontSize, kMaxFontSize}},
    {L"Size", {-kMaxFontSize, kMaxFontSize}},
    {L"LineWidth", {0, kMaxLineWidth}},
};

const std::unordered_map<std::wstring_view, TRange>& Ranges() {
  static const std::unordered_map<std::wstring_view, TRange> ranges = [] {
    std::unordered_map<std::wstring_view, TRange> made;
    for (const auto& measured : kMeasured) made.emplace(measured.key, measured.range);
    return made;
  }();
  return ranges;
}

std::wstring_view View(const zelstr::CZelStrW& text) {
  return std::wstring_view(text.c_str(), static_cast<std::size_t>(text.Length()));
}

// A bit for a name's length and first unit: most names of a list are no
// measured key, and are told apart by it before the table is asked.
std::uint64_t ShapeBit(std::wstring_view name) {
  return std::uint64_t{1} << ((name.size() * 7 + (name.empty() ? 0 : static_cast<std::size_t>(name[0]))) & 63);
}

// The range of the values of a property of that name; null for others.
const TRange* RangeOf(const zelstr::CZelStrW& name) {
  static const std::uint64_t shapes = [] {
    std::uint64_t bits = 0;
    for (const auto& measured : kMeasured) bits |= ShapeBit(measured.key);
    return bits;
  }();
  const std::wstring_view view = View(name);
  if (!(shapes & ShapeBit(view))) return nullptr;
  const auto found = Ranges().find(view);
  return found == Ranges().end() ? nullptr : &found->second;
}

// The range FindValueFault holds the values of a key to.
const TRange& RangeOfKey(const wchar_t* key) { return Ranges().at(key); }

bool InRange(int n, const TRange& range) { return n >= range.min && n <= range.max; }

using TOpenElements = std::vector<std::pair<const zx::CXmlElement*, bool>>;

bool IsLine(const TZelPropertyDataList& list) {
  return TextOf(Value(list, Keys().type)) == DrawObjectType::CDrawCnctLine;
}

// The fault of one list, or an empty reason. Walked with a stack of its
// own (open, empty on return, kept for the next list): groups nest as deep
// as the file makes them. A connection line saves its unbounded corner as
// its own x and y; the kind is read only for such a value.
AnsiString ValueFault(const TZelPropertyDataList& list, TOpenElements& open) {
  const zel::proptree::CTreeNames& names = zel::proptree::TreeNames();
  const zx::CXmlElement* root = &list.GetDataRoot();
  open.assign(1, {root, false});
  while (!open.empty()) {
    const auto [element, topLevel] = open.back();
    open.pop_back();
    const TRange* range = nullptr;
    if (element->m_name == names.property) {
      const zx::CXmlAttribute* key = element->FindAtt(names.name);
      if (key) range = RangeOf(key->m_value);
    }
    for (const zx::CXmlBaseObject* node : element->m_childList.m_list) {
      if (node->GetClassType() != zx::xctElement) continue;
      const auto& child = static_cast<const zx::CXmlElement&>(*node);
      // One without children holds nothing to measure.
      if (child.m_childList.m_list.size() > 0) open.emplace_back(&child, element == root);
      if (!range || !(child.m_name == names.value) || !child.FindAtt(names.data)) continue;
      const int n = PropertyValue::Int(&child);
      if (n >= range->min && n <= range->max) continue;
      const zelstr::CZelStrW& key = element->FindAtt(names.name)->m_value;
      if (topLevel && ((key == L"x" && n == UnboundedLeft()) || (key == L"y" && n == UnboundedTop())) &&
          IsLine(list))
        continue;
      open.clear();
      zelstr::CZelStr text;
      text.Format("オブジェクトの値が範囲外です(%s=%d)：%d～%d です", zelstr::CZelStr(key).c_str(), n, range->min,
                  range->max);
      return AnsiString(text);
    }
  }
  return AnsiString();
}

// False, with the fault, when the object's list has a value out of range.
bool HasNoValueFault(const TSavedObject& object, TOpenElements& open, TSavedObjectFault& fault) {
  const AnsiString reason = ValueFault(*object.list, open);
  if (reason.IsEmpty()) return true;
  fault.objectID = object.id;
  fault.reason = reason;
  return false;
}

}  // namespace

bool FindValueFault(const std::vector<TSavedObject>& objects, TSavedObjectFault& fault) {
  TOpenElements open;
  for (const TSavedObject& object : objects)
    if (!HasNoValueFault(object, open, fault)) return false;
  return true;
}

bool FindValueFault(const TSavedObject& object, TSavedObjectFault& fault) {
  TOpenElements open;
  return HasNoValueFault(object, open, fault);
}

bool AnswersUnsaved(const CDrawUMLBase& object) try {
  static const TRange& x = RangeOfKey(L"x");
  static const TRange& y = RangeOfKey(L"y");
  const int left = object.Left();
  const int top = object.Top();
  if (AsFixedShape(object)) return InRange(left, x) && InRange(top, y);
  const CDrawCnctLine* line = AsLine(object);
  if (!line) return false;
  // The corner a line saves is the unbounded one, which the check lets pass.
  if (!(InRange(left, x) || left == UnboundedLeft()) || !(InRange(top, y) || top == UnboundedTop())) return false;
  static const TRange& terminalX = RangeOfKey(L"AboutTerminalX");
  static const TRange& terminalY = RangeOfKey(L"AboutTerminalY");
  bool inRange = true;
  ForEachSavedEnd(*line, [&](int, const CDrawCnctInfo& end) {
    if (!end.IsPosition()) return;
    const TPoint p = end.Position();
    inRange = inRange && InRange(p.x, terminalX) && InRange(p.y, terminalY);
  });
  if (!inRange) return false;
  const auto pointInRange = [&](const TPoint& p) { return InRange(p.x, x) && InRange(p.y, y); };
  if (line->LineKind() == CDrawCnctLine::lkBreak && !pointInRange(line->MiddlePoint(0))) return false;
  if (line->LineKind() == CDrawCnctLine::lkAbout)
    for (int i = 0; i < line->MiddlePointCount(); ++i)
      if (!pointInRange(line->MiddlePoint(i))) return false;
  static const TRange& fontSize = RangeOfKey(L"FontSize");
  if (!InRange(line->LabelFont().Font()->GetSize(), fontSize)) return false;
  static const TRange& labelX = RangeOfKey(L"LabelRevisionX");
  static const TRange& labelY = RangeOfKey(L"LabelRevisionY");
  for (int i = 0; i < line->LabelCount(); ++i) {
    const TPoint p = line->LabelOffset(i);
    if (!InRange(p.x, labelX) || !InRange(p.y, labelY)) return false;
  }
  return true;
} catch (...) {
  // One that does not answer is saved, as ever.
  return false;
}

AnsiString LineKindFault(int kind) {
  return Format("接続線の線の結び方が範囲外です(LineKind=%d)：0～3 のいずれかです", kind);
}

AnsiString RerationshipKindFault(int kind) {
  return Format("接続線の関係の種類が範囲外です(RerationshipKind=%d)：0～8 のいずれかです", kind);
}

bool FindConnectionFault(const std::vector<TSavedObject>& objects, TSavedObjectFault& fault) {
  CConnectionCheck check(objects.size());
  for (const TSavedObject& object : objects) check.Add(object);
  return check.Find(fault);
}

CConnectionCheck::CConnectionCheck(std::size_t objects) { objects_.reserve(objects); }
CConnectionCheck::~CConnectionCheck() = default;

void CConnectionCheck::Add(const TSavedObject& object) {
  const TKeys& k = Keys();
  enum { kType, kLineKind, kRerationshipKind, kEnds, kCount };
  static const zelstr::CZelStrW* const names[kCount] = {&k.type, &k.lineKind, &k.rerationshipKind, &k.ends};
  const zx::CXmlElement* found[kCount];
  FindProperties(object.list->GetDataRoot(), names, found);
  TConnectionFacts& added = objects_.emplace_back();
  added.id = object.id;
  added.kind = TextOf(FirstValue(found[kType]));
  if (const zx::CXmlElement* kind = FirstValue(found[kLineKind])) {
    added.hasLineKind = true;
    added.lineKind = PropertyValue::Int(kind);
  }
  if (const zx::CXmlElement* kind = FirstValue(found[kRerationshipKind])) {
    added.hasRerationshipKind = true;
    added.rerationshipKind = PropertyValue::Int(kind);
  }
  added.ends = EndsOf(found[kEnds]);
}

void CConnectionCheck::Add(const AnsiString& id, const CDrawUMLBase& object) {
  TConnectionFacts& added = objects_.emplace_back();
  added.id = id;
  if (const CDrawFixedShape* shape = AsFixedShape(object)) {
    added.kind = shape->KindType();
    return;
  }
  // As a line's save writes them: the kind, both kinds and every end found
  // with all five keys.
  const CDrawCnctLine& line = *AsLine(object);
  added.kind = DrawObjectType::CDrawCnctLine;
  added.hasLineKind = true;
  added.hasRerationshipKind = true;
  added.lineKind = line.LineKind();
  added.rerationshipKind = line.RerationshipKind();
  ForEachSavedEnd(line, [&](int pntID, const CDrawCnctInfo& end) {
    const AnsiString& objID = end.ObjID();
    const auto [stored, fresh] = storedEndIDs_.try_emplace(std::string(objID.c_str(), objID.Length()));
    if (fresh) stored->second = PropertyValue::StoredText(objID);
    added.ends.push_back({pntID, stored->second, !end.IsPosition(), end.IsPosition() ? 0 : end.CnctPnt()});
  });
}

bool CConnectionCheck::Find(TSavedObjectFault& fault) const {
  std::unordered_map<std::string_view, const AnsiString*> kinds;
  kinds.reserve(objects_.size());
  for (const TConnectionFacts& object : objects_) kinds.emplace(zel::AnsiView(object.id), &object.kind);
  for (const TConnectionFacts& object : objects_) {
    if (*kinds.find(zel::AnsiView(object.id))->second != DrawObjectType::CDrawCnctLine) continue;
    const AnsiString reason = LineFault(object, kinds);
    if (reason.IsEmpty()) continue;
    fault.objectID = object.id;
    fault.reason = reason;
    return false;
  }
  return true;
}

AnsiString HierarchyParentIDOf(const TZelPropertyDataList& list) { return TextOf(Value(list, Keys().parent)); }

AnsiString HierarchyParentIDOf(const CDrawUMLBase& object) {
  return PropertyValue::StoredText(object.hierarchyParentID_);
}

std::vector<AnsiString> CutHierarchyLoops(const std::vector<TSavedObject>& objects) {
  std::vector<TObjectParent> parents;
  parents.reserve(objects.size());
  for (const TSavedObject& object : objects) parents.push_back({object.id, HierarchyParentIDOf(*object.list)});
  std::vector<AnsiString> ids;
  for (std::size_t i : FindHierarchyCuts(parents)) {
    PropertyValue::SetText(objects[i].list, "HierarchyParentID", AnsiString());
    ids.push_back(objects[i].id);
  }
  return ids;
}

std::vector<std::size_t> FindHierarchyCuts(const std::vector<TObjectParent>& objects) {
  // Without a parent there is no chain to cut: no index of thousands of IDs.
  if (std::all_of(objects.begin(), objects.end(), [](const TObjectParent& o) { return o.parentID.IsEmpty(); }))
    return {};
  const int count = static_cast<int>(objects.size());
  std::unordered_map<std::string_view, int> index;
  index.reserve(objects.size());
  for (int i = 0; i < count; ++i) index.emplace(zel::AnsiView(objects[i].id), i);
  // The parent of each object by position; -1 for none or one not here.
  std::vector<int> parent(objects.size(), -1);
  for (int i = 0; i < count; ++i) {
    const AnsiString& id = objects[i].parentID;
    if (id.IsEmpty()) continue;
    const auto found = index.find(zel::AnsiView(id));
    if (found != index.end()) parent[i] = found->second;
  }

  enum : char { kNew, kOnPath, kDone };
  std::vector<char> state(objects.size(), kNew);
  std::vector<int> depth(objects.size(), 0);
  std::vector<int> cut;
  std::vector<int> path;
  for (int i = 0; i < count; ++i) {
    // Up the chain to a root, an object already measured, or one on the
    // way up: a loop, cut at the last link.
    path.clear();
    int up = i;
    while (up != -1 && state[up] == kNew) {
      state[up] = kOnPath;
      path.push_back(up);
      up = parent[up];
    }
    int above = -1;
    if (up != -1 && state[up] == kDone) {
      above = depth[up];
    } else if (up != -1) {
      cut.push_back(path.back());
      parent[path.back()] = -1;
    }
    // Down again, from the topmost object of the way up.
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
      int d = parent[*at] == -1 ? 0 : above + 1;
      if (d > kMaxHierarchyDepth) {
        cut.push_back(*at);
        parent[*at] = -1;
        d = 0;
      }
      depth[*at] = d;
      state[*at] = kDone;
      above = d;
    }
  }

  return std::vector<std::size_t>(cut.begin(), cut.end());
}

}  // namespace TUML
