// The connection line as a property list and back.
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplAbout.h"
#include "drawing/DrawCnctLineImplBreak.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/SavedDiagramCheck.h"
#include "drawing/shapes/RequiredKeys.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

// The element name by which the restore loops step from one array entry to its next sibling; ends,
// middle points, labels and template arguments all share it.
const wchar_t kEntry[] = L"dpdData";
const char kWrongImpl[] = "実装クラスが不正な型である";

// A stored kind within 0 to last; any other is refused with what is wrong,
// rather than wrapped onto a valid kind or told by the setter's name.
unsigned char Kind(int value, int last, AnsiString (*fault)(int)) {
  // The range is checked before the cast because unsigned char wraps: 259 would turn into 3, a
  // valid line kind, and -1 into 255.
  if (value < 0 || value > last) throw std::invalid_argument(fault(value).c_str());
  return static_cast<unsigned char>(value);
}

// Per end data belong to end 0 for point id 0 and to end 1 for any other.
int EndOf(int pntID) { return pntID == 0 ? 0 : 1; }

// The routing class a line kind with middle points must have; false (and
// logged) when the routing is of another class.
template <class T>
bool HasImpl(const CDrawCnctLineImplBase* impl, const char* function) {
  // The exact class is compared, so a routing derived from T is refused as well. The static_cast
  // in OnRestoreInstance relies on this.
  if (typeid(*impl) == typeid(T)) return true;
  zel::PutLogEntry(__FILE__, __LINE__, function, kWrongImpl);
  return false;
}

// Writes the coordinates as two values directly below parent, the layout ReadPoint looks for.
void SetPoint(TZelPropertyDataList* list, zx::CXmlElement* parent, const TPoint& p) {
  PropertyValue::SetInt(list, PROP_x, p.x, parent);
  PropertyValue::SetInt(list, PROP_y, p.y, parent);
}

// The point "x" and "y" below parent hold, false when one is missing.
bool ReadPoint(const TZelPropertyDataList* list, const zx::CXmlElement* parent, TPoint& p) {
  const zx::CXmlElement* x = list->FindPropDataElement(PROP_x, parent);
  const zx::CXmlElement* y = list->FindPropDataElement(PROP_y, parent);
  // p is assigned only when both coordinates are there, so a half-stored point leaves the caller's
  // value as it was.
  if (!x || !y) return false;
  p = TPoint(PropertyValue::Int(x), PropertyValue::Int(y));
  return true;
}

}  // namespace

// Writes the base part first, then the plain values, the ends, the middle points, the font, the
// labels and the template arguments. A false return partway does not take back what has already
// been put into the list.
bool CDrawCnctLine::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawCnctLine::OnSaveInstance")
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    // This is the value CreateDrawObject reads to choose the class to build, so it must be written
    // after the base class has placed its own.
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawCnctLine);
    PropertyValue::SetInt(list, PROP_RerationshipKind, rerationshipKind_);
    PropertyValue::SetInt(list, PROP_LineKind, lineKind_);
    PropertyValue::SetText(list, PROP_AssociationName, associationName_);
    PropertyValue::SetText(list, PROP_Stereotype, stereotype_);
    PropertyValue::SetText(list, PROP_Visibility, visibility_);

    zx::CXmlElement* ends = list->CreateStructOnly(PROP_ObjectInfo);
    if (CountPntID() > 0) {
      // The ids need not be consecutive: the walk starts at FirstPntID and follows NextPntID until
      // that gives the same id again or a negative one. An id for which CnctPnt returns false gets
      // no entry, but the walk goes on past it.
      for (int id = FirstPntID();;) {
        CDrawCnctInfo end;
        if (CnctPnt(id, &end)) {
          zx::CXmlElement* entry = list->CreateStructArray(ends);
          PropertyValue::SetInt(list, PROP_CnctID, id, entry);
          PropertyValue::SetText(list, PROP_ObjectName, end.ObjID(), entry);
          // An end holds either a connection point number or a free position. OnRestoreInstance
          // tells the two apart by whether this number is present, so it must stay out for a
          // position.
          if (!end.IsPosition()) PropertyValue::SetInt(list, PROP_ConnectPointNumber, end.CnctPnt(), entry);
          // Ids above 0 share the data of end 1. With ids 0, 1 and 2, the entries for 1 and 2 both
          // carry Multiplicity(1, ...) and Role(1).
          PropertyValue::SetText(list, PROP_MultiplicityFrom, Multiplicity(EndOf(id), 0), entry);
          PropertyValue::SetText(list, PROP_MultiplicityTo, Multiplicity(EndOf(id), 1), entry);
          PropertyValue::SetText(list, PROP_Role, Role(EndOf(id)), entry);
          if (end.IsPosition()) {
            zx::CXmlElement* pos = list->CreateStruct(PROP_AboutTerminalPos, entry);
            PropertyValue::SetInt(list, PROP_AboutTerminalX, end.Position().x, pos);
            PropertyValue::SetInt(list, PROP_AboutTerminalY, end.Position().y, pos);
          }
        }
        const int next = NextPntID(id);
        if (next == id || next < 0) break;
        id = next;
      }
    }

    // Only these two line kinds store middle points: lkBreak a single one in a plain struct,
    // lkAbout an array with one entry per point. The other kinds write nothing here.
    if (lineKind_ == lkBreak) {
      if (!HasImpl<CDrawCnctLineImplBreak>(impl_.get(), "CDrawCnctLine::OnSaveInstance")) return false;
      SetPoint(list, list->CreateStruct(PROP_MiddlePoint), MiddlePoint(0));
    } else if (lineKind_ == lkAbout) {
      if (!HasImpl<CDrawCnctLineImplAbout>(impl_.get(), "CDrawCnctLine::OnSaveInstance")) return false;
      zx::CXmlElement* points = list->CreateStructOnly(PROP_MiddlePoint);
      for (int i = 0; i < MiddlePointCount(); ++i) SetPoint(list, list->CreateStructArray(points), MiddlePoint(i));
    }

    if (!labelFont_.SaveFont(list, false)) return false;

    zx::CXmlElement* labels = list->CreateStructOnly(PROP_LabelInfo);
    for (int i = 0; i < LabelCount(); ++i) {
      const AnsiString text = LabelString(i);
      // A label without text leaves no entry, so the index has to be stored with each label
      // instead of following from its place. Texts "", "abc", "" give one entry with the id 1. The
      // offset of an empty label is not kept.
      if (text.IsEmpty()) continue;
      zx::CXmlElement* entry = list->CreateStructArray(labels);
      PropertyValue::SetInt(list, PROP_LabelID, i, entry);
      PropertyValue::SetText(list, PROP_LabelString, text, entry);
      PropertyValue::SetInt(list, PROP_LabelRevisionX, LabelOffset(i).x, entry);
      PropertyValue::SetInt(list, PROP_LabelRevisionY, LabelOffset(i).y, entry);
    }

    zx::CXmlElement* values = list->CreateStructOnly(PROP_TemplateArgValList);
    // Arguments carry no index; their order is the order of the entries.
    for (const AnsiString& value : templateArgs_)
      PropertyValue::SetText(list, PROP_TemplateArgVal, value, list->CreateStructArray(values));
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

// Reads back what OnSaveInstance wrote, setting the members as it goes. A false return can
// therefore leave the line partly changed; Build in the object factory drops such a figure.
bool CDrawCnctLine::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawCnctLine::OnRestoreInstance")
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    static const char* const keys[] = {PROP_RerationshipKind, PROP_LineKind, PROP_AssociationName};
    const zx::CXmlElement* values[3];
    // The values come back in the order of keys. This check stands before DeleteCnctPntAll, so a
    // list without one of the three leaves the line's ends and kinds alone, although the base
    // class has restored its part by then.
    if (!FindRequiredKeys(list, keys, values)) return false;
    // With no ends left the routing changes without converting any.
    DeleteCnctPntAll();
    SetRerationshipKind(Kind(PropertyValue::Int(values[0]), 8, RerationshipKindFault));
    // Must come before the middle points are read, since lineKind_ selects the branch below and
    // the routing has to match it. Stored line kinds run from 0 to 3, relationship kinds from 0 to
    // 8.
    SetLineKind(Kind(PropertyValue::Int(values[1]), 3, LineKindFault));
    SetAssociationName(PropertyValue::Text(values[2]));
    const zx::CXmlElement* stereotype = list->FindPropDataElement(PROP_Stereotype);
    // Stereotype and visibility are optional: without them the line gets an empty stereotype and
    // the visibility "+".
    SetStereotype(stereotype ? PropertyValue::Text(stereotype) : AnsiString());
    const zx::CXmlElement* visibility = list->FindPropDataElement(PROP_Visibility);
    SetVisibility(visibility ? PropertyValue::Text(visibility) : AnsiString("+"));

    for (const zx::CXmlElement* entry = list->FindPropDataElement(PROP_ObjectInfo); entry;
         entry = entry->GetNextElement(kEntry)) {
      const zx::CXmlElement* id = list->FindPropDataElement(PROP_CnctID, entry);
      const zx::CXmlElement* object = list->FindPropDataElement(PROP_ObjectName, entry);
      const zx::CXmlElement* from = list->FindPropDataElement(PROP_MultiplicityFrom, entry);
      const zx::CXmlElement* to = list->FindPropDataElement(PROP_MultiplicityTo, entry);
      const zx::CXmlElement* role = list->FindPropDataElement(PROP_Role, entry);
      // An entry lacking one of these five values is passed over whole, and the entries after it
      // are still read.
      if (!id || !object || !from || !to || !role) continue;
      const int pntID = PropertyValue::Int(id);
      const zx::CXmlElement* number = list->FindPropDataElement(PROP_ConnectPointNumber, entry);
      if (number) {
        ChangeCnctPnt(pntID, CDrawCnctInfo(PropertyValue::Text(object), PropertyValue::Int(number)));
      } else {
        // Without a number the end is a free position. It stays at (0, 0) unless both coordinates
        // are stored; a single one is not used.
        TPoint position(0, 0);
        if (const zx::CXmlElement* pos = list->FindPropDataElement(PROP_AboutTerminalPos, entry)) {
          const zx::CXmlElement* x = list->FindPropDataElement(PROP_AboutTerminalX, pos);
          const zx::CXmlElement* y = list->FindPropDataElement(PROP_AboutTerminalY, pos);
          if (x && y) position = TPoint(PropertyValue::Int(x), PropertyValue::Int(y));
        }
        ChangeCnctPnt(pntID, CDrawCnctInfo(PropertyValue::Text(object), position));
      }
      // Ids other than 0 write to the same end, so if the entries for 1 and 2 differ, the later
      // one stands.
      SetMultiplicity(EndOf(pntID), 0, PropertyValue::Text(from));
      SetMultiplicity(EndOf(pntID), 1, PropertyValue::Text(to));
      SetRole(EndOf(pntID), PropertyValue::Text(role));
    }

    if (lineKind_ == lkBreak) {
      if (!HasImpl<CDrawCnctLineImplBreak>(impl_.get(), "CDrawCnctLine::OnRestoreInstance")) return false;
      TPoint p;
      // Without a complete stored point the routing keeps the middle point it has.
      if (ReadPoint(list, list->FindPropDataElement(PROP_MiddlePoint), p)) SetMiddlePoint(0, p);
    } else if (lineKind_ == lkAbout) {
      if (!HasImpl<CDrawCnctLineImplAbout>(impl_.get(), "CDrawCnctLine::OnRestoreInstance")) return false;
      // Put in at once: one at a time, each would measure the route again.
      std::vector<TPoint> points;
      TPoint p;
      // Reading stops at the first entry without both coordinates, and the points behind it are
      // not taken.
      for (const zx::CXmlElement* entry = list->FindPropDataElement(PROP_MiddlePoint);
           entry && ReadPoint(list, entry, p); entry = entry->GetNextElement(kEntry))
        points.push_back(p);
      static_cast<CDrawCnctLineImplAbout&>(*impl_).SetMiddlePoints(points);
    }

    // Raised before the font is read, so the new value stands even when RestoreFont refuses the
    // list.
    ++labelRevision_;
    if (!labelFont_.RestoreFont(list)) return false;

    // Empty labels are not in the list, so each label is cleared first; otherwise one that was
    // saved empty would keep its former text and offset.
    for (int i = 0; i < LabelCount(); ++i) {
      SetLabelString(i, AnsiString());
      SetLabelOffset(i, TPoint(0, 0));
    }
    for (const zx::CXmlElement* entry = list->FindPropDataElement(PROP_LabelInfo); entry;
         entry = entry->GetNextElement(kEntry)) {
      const zx::CXmlElement* id = list->FindPropDataElement(PROP_LabelID, entry);
      if (!id) continue;
      const int index = PropertyValue::Int(id);
      // An id that fits no label of this line is skipped and the rest are still read: with three
      // labels, ids 0 to 2 are taken.
      if (index < 0 || index >= LabelCount()) continue;
      const zx::CXmlElement* text = list->FindPropDataElement(PROP_LabelString, entry);
      const zx::CXmlElement* x = list->FindPropDataElement(PROP_LabelRevisionX, entry);
      const zx::CXmlElement* y = list->FindPropDataElement(PROP_LabelRevisionY, entry);
      SetLabelString(index, text ? PropertyValue::Text(text) : AnsiString());
      // Here each missing coordinate counts as 0 by itself, unlike the free position of an end,
      // which needs both.
      SetLabelOffset(index, TPoint(x ? PropertyValue::Int(x) : 0, y ? PropertyValue::Int(y) : 0));
    }

    // The index passed for each value is the number of arguments held at that moment, so an entry
    // without a value uses up no index.
    for (const zx::CXmlElement* entry = list->FindPropDataElement(PROP_TemplateArgValList); entry;
         entry = entry->GetNextElement(kEntry))
      if (const zx::CXmlElement* value = list->FindPropDataElement(PROP_TemplateArgVal, entry))
        SetTemplateArg(static_cast<int>(templateArgs_.size()), PropertyValue::Text(value));
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
