#include "forms/main/EditRules.h"

#include "Clipbrd.h"
#include "StdCtrls.h"
#include "app/core/IDocumentWindow.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelGridComboBoxInput.h"
#include "ui/property/ZelGridInplaceEdit.h"

namespace {

// The program's private formats: drawing objects of a diagram, class
// models of a class dictionary.
unsigned int UMLObjectsFormat() { return RegisterClipboardFormat("BrantisUMLObjects"); }
unsigned int ClassModelListFormat() { return RegisterClipboardFormat("BrantisClassModelList"); }

bool IsClassDictionary(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == "CUmlClassDictionary";
}

// The grid's open editor that takes text; null for none or another kind.
Controls::TWinControl* GridTextEditor(TZelGrid& grid) {
  Controls::TWinControl* editor = grid.CurrentInputControl();
  if (dynamic_cast<TZelGridComboBoxInput*>(editor) || dynamic_cast<TZelGridInplaceEdit*>(editor)) return editor;
  return nullptr;
}

bool IsTextControl(Controls::TWinControl* control) {
  return dynamic_cast<Stdctrls::TCustomEdit*>(control) || dynamic_cast<Stdctrls::TComboBox*>(control);
}

// The selection of an edit box or a combo box; empty for any other control.
AnsiString SelectedText(Controls::TWinControl* control) {
  if (auto* edit = dynamic_cast<Stdctrls::TCustomEdit*>(control)) return edit->GetSelText();
  if (auto* combo = dynamic_cast<Stdctrls::TComboBox*>(control)) return combo->GetSelText();
  return AnsiString();
}

}  // namespace

bool CanCopy(Controls::TWinControl* focused, TUML::IDocumentWindow* active) {
  if (IsTextControl(focused)) return !SelectedText(focused).IsEmpty();
  if (auto* grid = dynamic_cast<TZelGrid*>(focused); grid && grid->CurrentInputControl())
    return !SelectedText(GridTextEditor(*grid)).IsEmpty();
  if (!active) return false;
  if (TZelUmlScreen* screen = active->GetScreen()) return screen->GetSelectedCount() > 0;
  TUML::CUmlClassModel model;
  return IsClassDictionary(*active) && active->GetSelectedClassModel(model);
}

bool CanPaste(Controls::TWinControl* focused, TUML::IDocumentWindow* active) {
  const bool text = Clipboard()->HasFormat(Clipbrd::CF_TEXT);
  if (IsTextControl(focused)) return text;
  if (auto* grid = dynamic_cast<TZelGrid*>(focused); grid && GridTextEditor(*grid)) return text;
  if (!active) return false;
  if (active->GetScreen()) return Clipboard()->HasFormat(UMLObjectsFormat());
  return IsClassDictionary(*active) && Clipboard()->HasFormat(ClassModelListFormat());
}
