/*
 * Answers whether copy and paste are possible by going from the most specific place to the most
 * general. A focused text control, grid editor or list view settles the question itself, and the
 * active window is consulted when none of them applies. Copy looks for a selection, paste for the
 * clipboard format that fits the same place. Nothing is stored between calls, so each answer
 * reflects the moment of asking.
 */
#include "forms/main/EditRules.h"

#include "Clipbrd.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelGridComboBoxInput.h"
#include "ui/property/ZelGridInplaceEdit.h"

namespace {

bool IsClassDictionary(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == "CUmlClassDictionary";
}

// The grid's open editor that takes text; null for none or another kind.
Controls::TWinControl* GridTextEditor(TZelGrid& grid) {
  // The cast of a null editor fails too, so a grid without an open editor also ends at the null
  // below.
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

// The list of a type list window: the one list view the clipboard serves.
bool IsTypeList(Controls::TWinControl* list) { return list->GetName() == "lsvTypeList"; }

}  // namespace

// The order of the tests matters: a focused text box without a selection answers false even if
// objects are selected in the active window.
bool CanCopy(Controls::TWinControl* focused, TUML::IDocumentWindow* active) {
  if (IsTextControl(focused)) return !SelectedText(focused).IsEmpty();
  // An open editor that takes no text comes back as null, for which SelectedText gives an empty
  // string, so the answer is false.
  if (auto* grid = dynamic_cast<TZelGrid*>(focused); grid && grid->CurrentInputControl())
    return !SelectedText(GridTextEditor(*grid)).IsEmpty();
  // A list view other than the type list answers false here and never falls through to the window.
  if (auto* list = dynamic_cast<Comctrls::TListView*>(focused)) return IsTypeList(list) && list->GetSelCount() > 0;
  if (!active) return false;
  if (TZelUmlScreen* screen = active->GetScreen()) return screen->GetSelectedCount() > 0;
  // The model only receives the result and is dropped; what counts is whether a class is selected.
  TUML::CUmlClassModel model;
  return IsClassDictionary(*active) && active->GetSelectedClassModel(model);
}

bool CanPaste(Controls::TWinControl* focused, TUML::IDocumentWindow* active) {
  const bool text = Clipboard()->HasFormat(Clipbrd::CF_TEXT);
  if (IsTextControl(focused)) return text;
  // Unlike in CanCopy, a grid whose open editor takes no text does not decide here, and the active
  // window is asked.
  if (auto* grid = dynamic_cast<TZelGrid*>(focused); grid && GridTextEditor(*grid)) return text;
  if (dynamic_cast<Comctrls::TListView*>(focused))
    return IsTypeList(focused) && Clipboard()->HasFormat(TUML::CUmlApp::CBFormatAttTypeList());
  if (!active) return false;
  // A window with a screen accepts diagram objects only; one without must be a class dictionary
  // and needs the class list format.
  if (active->GetScreen()) return Clipboard()->HasFormat(TUML::CUmlApp::CBFormatUMLObjects());
  return IsClassDictionary(*active) && Clipboard()->HasFormat(TUML::CUmlApp::CBFormatClassModelList());
}
