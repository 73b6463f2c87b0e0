/*
 * Restores and saves the property keys that all figures share, and keeps the stored parent ID
 * right when the parent is renamed. Restoring looks up the required keys first and only then sets
 * members. Saving writes the same keys from the same table, so the two sides cannot drift apart. A
 * changed parent makes the screen forget its hierarchy index, and an exception in either hook ends
 * in ShowHookFailure and the answer false.
 */
#include "drawing/DrawUMLBase.h"

#include <stdexcept>

#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

const char* const kObjectType = DrawingObjectsCommon::PROP_ObjectType;
const char kHierarchyParentID[] = "HierarchyParentID";

// The enumerators index kRequiredKeys, and kRequired is their count: a new key needs both entries
// at the same position, and lists saved without it are then refused.
enum { kID, kType, kX, kY, kSelected, kLocked, kCnnPnt, kComment, kRequired };
const char* const kRequiredKeys[kRequired] = {"ObjectID", kObjectType, "x", "y", "Selected",
                                              "Locked", "CnnPntDrawFlag", "Comment"};

}  // namespace

CDrawUMLBase::~CDrawUMLBase() = default;

void CDrawUMLBase::Relationship(std::deque<AnsiString>& ids) const {
  ids.clear();
  if (!hierarchyParentID_.IsEmpty()) ids.push_back(hierarchyParentID_);
}

void CDrawUMLBase::OnChangedID(CDrawColleague*, const AnsiString& oldID, const AnsiString& newID, void*) {
  if (hierarchyParentID_ != oldID) return;
  hierarchyParentID_ = newID;
  if (umlScreen_) umlScreen_->ForgetHierarchyIndex();
}

bool CDrawUMLBase::OnRestoreInstance(const TZelPropertyDataList* list) try {
  // A null list is reported to the user through the handler below, while a list of another kind is
  // refused silently.
  if (!list) throw std::invalid_argument("list==NULL");
  const zx::CXmlElement* root = list->DataRoot();
  if (!root || root->GetName() != zelstr::CZelStrW(L"GeneralPropertyData")) return false;
  // All are looked up before anything is set, so a refused list changes nothing.
  const zx::CXmlElement* values[kRequired];
  // ObjectType only has to be present; its value is not read here.
  for (int i = 0; i < kRequired; ++i)
    if (!(values[i] = list->FindPropDataElement(kRequiredKeys[i]))) return false;
  SetID(PropertyValue::Text(values[kID]));
  SetLeft(PropertyValue::Int(values[kX]));
  SetTop(PropertyValue::Int(values[kY]));
  Selected(PropertyValue::Bool(values[kSelected]));
  locked_ = PropertyValue::Bool(values[kLocked]);
  SetCnnPntView(PropertyValue::Bool(values[kCnnPnt]));
  comment_ = PropertyValue::Text(values[kComment]);
  const zx::CXmlElement* parent = list->FindPropDataElement(kHierarchyParentID);
  // The parent is optional: without the key the old link is cleared, so a restored figure does not
  // keep its former parent.
  hierarchyParentID_ = parent ? PropertyValue::Text(parent) : AnsiString();
  if (umlScreen_) umlScreen_->ForgetHierarchyIndex();
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawUMLBase::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!list) throw std::invalid_argument("list==NULL");
  PropertyValue::SetText(list, kRequiredKeys[kID], ID());
  PropertyValue::SetText(list, kObjectType, "CDrawUMLBase");
  PropertyValue::SetInt(list, kRequiredKeys[kX], Left());
  PropertyValue::SetInt(list, kRequiredKeys[kY], Top());
  PropertyValue::SetBool(list, kRequiredKeys[kSelected], selected_);
  PropertyValue::SetBool(list, kRequiredKeys[kLocked], locked_);
  PropertyValue::SetBool(list, kRequiredKeys[kCnnPnt], CnnPntView());
  PropertyValue::SetText(list, kRequiredKeys[kComment], comment_);
  // Written even when empty, so that a parent the list held before is overwritten.
  PropertyValue::SetText(list, kHierarchyParentID, hierarchyParentID_);
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
