/*
 * Keeps an object's name, file name, tagged values and modified flag, and ties the object to its
 * parent. Renaming and the search for an owner both depend on whether that parent is a container.
 * On closing, a modified object asks the user and saves through the UI facade, identified by its
 * owner.
 */
#include "model/UmlObject.h"

#include <stdexcept>

#include "Dialogs.h"
#include "dialogs/MessageBoxFlags.h"
#include "forms/TApplication.h"
#include "app/core/IUIFacade.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "model/PrjDataID.h"
#include "model/UmlObjectContainer.h"

namespace TUML {

CUmlObject::CUmlObject() = default;

// The parent is not copied: a copy does not join the original's container, though it keeps the
// name and modified flag.
CUmlObject::CUmlObject(const CUmlObject& other)
    : _name(other._name),
      _modified(other._modified),
      _fileName(other._fileName),
      _taggedValues(other._taggedValues) {}

// Leaves _parent alone, and sets the name directly, without the container's Rename.
CUmlObject& CUmlObject::operator=(const CUmlObject& other) {
  if (this == &other) return *this;
  _name = other._name;
  _modified = other._modified;
  _fileName = other._fileName;
  _taggedValues = other._taggedValues;
  return *this;
}

CUmlObject::~CUmlObject() = default;

AnsiString CUmlObject::GetName() const { return _name; }

void CUmlObject::SetName(AnsiString name) {
  if (name == _name) return;
  CUmlObjectContainer* pContainer = dynamic_cast<CUmlObjectContainer*>(_parent);
  if (!pContainer) {
    _name = name;
    return;
  }
  // The container renames the element itself once it has agreed, so a
  // refused name never leaves the element known by another name.
  if (!pContainer->Rename(_name, name)) throw std::invalid_argument("既に同名のオブジェクトが存在する");
}

// Sets the name without asking the container, so no duplicate is refused here.
void CUmlObject::SetNameOnly(AnsiString name) { _name = name; }

bool CUmlObject::IsModified() const { return _modified; }

void CUmlObject::SetModified(bool modified) { _modified = modified; }

// Returns 0 when nothing is left unsaved, 1 when the user declines to save, and 2 when closing
// must stop: cancelled, no owner, or a failed save.
short CUmlObject::CloseQuery() {
  if (!IsModified()) return 0;
  const int answer = AskToSave();
  if (answer == IDNO) return 1;
  if (answer != IDYES) return 2;

  const CUmlObject* pOwner = GetOwner();
  if (!pOwner) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlObject::CloseQuery",
                     "プロジェクトが存在しない為、保存に失敗。(DgmType=%s, DgmName=%s)", GetClassName().c_str(),
                     GetName().c_str());
    ShowMessage("プロジェクトが存在しない為、保存に失敗しました。");
    return 2;
  }
  const CPrjDataID id(pOwner->GetName(), GetName(), GetClassName());
  // Without a facade nothing can be saved, so that counts as a failure too.
  if (!g_UIFacade || !g_UIFacade->SaveProjectDataToFileEx(_fileName, id)) {
    ShowMessage("保存処理に失敗しました");
    return 2;
  }
  // A save dialog the user cancelled also answers true; what is still
  // modified was not saved and must stay open.
  return IsModified() ? 2 : 0;
}

int CUmlObject::AskToSave() const {
  zelstr::CZelStr question;
  question.Format("%s が更新されています。保存しますか？", GetName().c_str());
  return Application->MessageBox(question, "確認", MB_YESNOCANCEL | MB_ICONQUESTION);
}

CUmlObject* CUmlObject::Clone() const { throw std::runtime_error("CUmlObject::Clone()"); }

// A container is passed over in favour of its own owner; without a parent the result is null.
CUmlObject* CUmlObject::GetOwner() {
  if (CUmlObjectContainer* pContainer = dynamic_cast<CUmlObjectContainer*>(_parent)) return pContainer->GetOwner();
  return _parent;
}

const CUmlObject* CUmlObject::GetOwner() const { return const_cast<CUmlObject*>(this)->GetOwner(); }

void CUmlObject::SetOwnerModified() {
  if (CUmlObject* pOwner = GetOwner()) pOwner->SetModified(true);
}

}  // namespace TUML
