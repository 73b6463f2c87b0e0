#pragma once
// The association edit dialog answered as the user does, for the window's
// add and double click.
#include "../dialogs/ChoiceDialogUser.h"
#include "DocumentWindowWorld.h"
#include "forms/dialogs/EditAssociation.h"

namespace dicwindowtest {

using AssociationUser = choicetest::TDialogUser<TfrmEditAssociation>;

// The window's add, answered with these ends (the start package emptied).
inline Texts AddAssociation(TfrmChildAssociationDictionary& window, const char* startClass, const char* endPackage,
                            const char* endClass) {
  AssociationUser user([&](TfrmEditAssociation& d) {
    choicetest::Erase(d.cmbStartPackage);
    choicetest::Type(d.cmbStartClass, startClass);
    choicetest::Type(d.cmbEndPackage, endPackage);
    choicetest::Type(d.cmbEndClass, endClass);
    choicetest::Click(d.btnOK);
    return d.GetModalResult();
  });
  window.actNewAssociationModel->Execute();
  return user.messages;
}

// A double click on the row, its end class made endClass.
inline Texts ChangeEndClass(TfrmChildAssociationDictionary& window, int row, const char* endClass) {
  AssociationUser user([&](TfrmEditAssociation& d) {
    choicetest::Erase(d.cmbEndClass);
    choicetest::Type(d.cmbEndClass, endClass);
    choicetest::Click(d.btnOK);
    return d.GetModalResult();
  });
  CDocumentWindowWorld::DoubleClickRow(window.lsvMain->View(), row);
  return user.messages;
}

}  // namespace dicwindowtest
