#pragma once
// The property editor: the properties of the one object selected in the
// active document window, edited in place. Each finished edit goes to the
// application object as one undo step; the window itself refuses a new
// name that its document already holds.
#include "app/core/PropertyEditorUpdater.h"
#include "forms/tools/ToolWindow.h"

class TZelPropertyEdit;

namespace Classes {
class TStringList;
}

class TfrmPropertyEditor : public TToolWindow {
 public:
  explicit TfrmPropertyEditor(Classes::TComponent* owner);
  ~TfrmPropertyEditor() override;

  TZelPropertyEdit* preMain = nullptr;

  void preMainCellDataChangQuery(System::TObject* Sender, int iCol, int iRow, AnsiString sBefore,
                                 AnsiString& sAfter);
  void preMainChangeCellText(System::TObject* Sender, int iCol, int iRow);
  void preMainQueryComboBoxItemList(const System::TObject* Sender, int iCol, int iRow, Classes::TStringList* ItemList,
                                    int type);

 private:
  TUML::PropertyEditorUpdater m_Updater;
};

// A property editor owned by owner, in frmPropertyEditor.
TfrmPropertyEditor* CreatePropertyEditor(Classes::TComponent* owner);

// The property editor while it lives.
extern TfrmPropertyEditor* frmPropertyEditor;
