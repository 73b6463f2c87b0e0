#pragma once
// The clipboard commands of model data: the paste targets that take an
// accepted "ClipboardData" tree (exchange/ClipboardData.h reads and accepts
// one). Each completed paste is one undo step; a refused tree changes
// nothing and ends in std::runtime_error "クリップボードデータが異常です"
// after the reason is logged. Both run inside a guard that logs and
// rethrows.

namespace Controls {
class TWinControl;
}
namespace Forms {
class TForm;
}
namespace zx {
class CXmlElement;
}
class TfrmChildDgm;
class TfrmChildClassDictionary;

// The Edit menu's copy (or cut) of what the focused control or else the
// main window's active document window offers: plain text of a text
// control or a grid's open editor, the private format of the type list, a
// diagram or a class dictionary. A cut deletes only after the copy
// succeeded. Failures are shown; a null parent throws
// std::invalid_argument "parent==NULL" before the clipboard is touched.
void Copy(Controls::TWinControl* parent, bool cut);

// The Edit menu's paste into the focused control, else into the active
// document window; "クリップボードの処理対象が無い" when neither takes it.
// A null parent throws std::invalid_argument "parent==NULL".
void Paste(Controls::TWinControl* parent);

// The diagram format (or else the class model format) into the window when
// it is a diagram or class dictionary window; true when it took it. A
// payload that fails the acceptance rules throws kCBDataRefused.
bool PasteToChildWindow(Controls::TWinControl* parent, Forms::TForm* window);

// Paste into the focused control when it is of a kind that takes one (a
// grid with an open editor, an edit, a memo, a combo box, a list view):
// plain text into text controls, the type-list format into the active
// type list as one undo step. True for such a control, also with nothing
// to paste; false for any other.
bool PasteToNormalControl(Controls::TWinControl* parent, Controls::TWinControl* control);

// The "UmlObjList" drawing objects into the window's diagram under IDs free
// there, connections and parents among them kept; they become the
// selection. The objects' elements are taken out of the tree, not copied.
// A null window throws std::invalid_argument "pForm==NULL". True whenever
// it returns.
bool PasteToChildWindow_ChildDgm(TfrmChildDgm* pForm, zx::CXmlElement& root);

// The "UmlClassModelList" class models into the window's dictionary; for a
// name the dictionary holds, parent's user chooses between overwriting and
// renaming in the class editor. A null argument throws
// std::invalid_argument ("parent==NULL", "pForm==NULL"). True whenever it
// returns.
bool PasteToChildWindow_ClassDic(Controls::TWinControl* parent, TfrmChildClassDictionary* pForm,
                                 const zx::CXmlElement& root);
