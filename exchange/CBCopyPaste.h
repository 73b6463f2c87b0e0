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
namespace zx {
class CXmlElement;
}
class TfrmChildDgm;
class TfrmChildClassDictionary;

// The "UmlObjList" drawing objects into the window's diagram under IDs free
// there, connections and parents among them kept; they become the
// selection. A null window throws std::invalid_argument "pForm==NULL".
// True whenever it returns.
bool PasteToChildWindow_ChildDgm(TfrmChildDgm* pForm, const zx::CXmlElement& root);

// The "UmlClassModelList" class models into the window's dictionary; for a
// name the dictionary holds, parent's user chooses between overwriting and
// renaming in the class editor. A null argument throws
// std::invalid_argument ("parent==NULL", "pForm==NULL"). True whenever it
// returns.
bool PasteToChildWindow_ClassDic(Controls::TWinControl* parent, TfrmChildClassDictionary* pForm,
                                 const zx::CXmlElement& root);
