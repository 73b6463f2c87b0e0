/*
 * Answers the dialog's questions without touching a control, so that its name lists, preselection
 * and position depend on the arguments alone.
 */
#include "forms/dialogs/SelectClassRules.h"

#include <stdexcept>

#include "app/core/IProjectData.h"
#include "model/PrjDataID.h"

namespace TUML {

std::deque<AnsiString> PackageNames(IProjectData& data, const CPrjDataNameID& id) {
  std::deque<AnsiString> names;
  data.ClassModelPackageList(id, &names);
  return names;
}

std::deque<AnsiString> ClassNames(IProjectData& data, const CPrjDataNameID& id, const AnsiString* package) {
  std::deque<AnsiString> names;
  data.GetClassModelList(id, package, &names, false);
  return names;
}

int PreselectedPackage(const std::deque<AnsiString>& packages) { return packages.size() == 1 ? 0 : -1; }

// An owner from (100, 50) to (500, 350) has its centre at (300, 200); a dialog of 360 by 170 then
// opens at (120, 115). A given position wins over the owner.
TPoint SelectClassOrigin(const TPoint* position, const TRect* owner, int width, int height) {
  TPoint centre;
  if (position) {
    centre = *position;
  } else if (owner) {
    centre = TPoint(owner->Left + owner->Width() / 2, owner->Top + owner->Height() / 2);
  } else {
    throw std::invalid_argument("TfrmSelectClass: neither a position nor an owner form");
  }
  return TPoint(centre.x - width / 2, centre.y - height / 2);
}

}  // namespace TUML
