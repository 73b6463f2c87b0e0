#pragma once
// What the user does in the class editor shown modally: each step acts on
// the form as the modal hook hands it over and answers as the hook does.
#include <functional>

#include "EditClassTestSupport.h"
#include "forms/dialogs/EditClass.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace classdictest {

using EditorStep = std::function<int(Forms::TForm&)>;

// The class name typed anew, then OK.
inline EditorStep RenameTo(const char* name) {
  return [name](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmEditClass&>(form);
    for (int row = 1; row < dialog.preEditClass->m_pGrid->GetRowCount(); ++row) {
      if (dialog.preEditClass->PropertyName(row) != "ClassName") continue;
      dialog.preEditClass->SetFocus(row, true);
      editclasstest::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
      editclasstest::TypeToFocus(name);
      editclasstest::KeyToFocus(Qt::Key_Return);
    }
    editclasstest::ClickOn(dialog.btnOK);
    return static_cast<int>(mrNone);
  };
}

inline int PressOK(Forms::TForm& form) {
  editclasstest::ClickOn(dynamic_cast<TfrmEditClass&>(form).btnOK);
  return mrNone;
}

inline int PressCancel(Forms::TForm& form) {
  editclasstest::ClickOn(dynamic_cast<TfrmEditClass&>(form).btnCancel);
  return mrNone;
}

}  // namespace classdictest
