#pragma once
// The member tree of a class: four visibility groups ("public", "protected",
// "private", "package") holding the typedefs, operations and attributes of
// the class. The class edit dialog and the class info window fill their
// trees with these functions; each member node carries the member's index
// in its list (IntValue) and its kind (DwordValue: 0 operation,
// 1 attribute, 2 typedef).
#include "system/AnsiString.h"

namespace Comctrls {
class TTreeNode;
}
class TZelTreeNode;
class TZelTreeView;

namespace TUML {

class CUmlClassModel;
class CUmlClassModelAttribute;
class CUmlClassModelMethod;
class CUmlClassModelTypedef;
struct CEditClassTreeViewData;

// The kind of a member node, also the kind of member the member dialog edits.
enum EMemberKind { mkMethod = 0, mkAttribute = 1, mkTypedef = 2 };

// The record in the tree's Tag, created on first use; null for a null tree.
CEditClassTreeViewData* GetEditClassTreeViewData(TZelTreeView* tree);
// Deletes the record and clears the Tag; nothing for a null tree or an empty Tag.
void DeleteEditClassTreeViewData(TZelTreeView* tree);

// A member node's index and kind. A null node is ignored; a node that is no
// TZelTreeNode is logged and throws std::runtime_error.
void NodeDataInit(Comctrls::TTreeNode* node, int id, int nodeType);

// Rebuilds the tree from the model and records the class shown. The groups
// keep their expansion across refills of every tree of the program; the
// node at the old absolute position is selected again ("public" when none was).
void ShowClassModelTree(const CUmlClassModel& model, TZelTreeView* tree, const AnsiString& sPrjName,
                        const AnsiString& sObjID, const AnsiString& sDgmName, const AnsiString& sDgmType);
// Empties the tree and the record.
void ClearClassModelTree(TZelTreeView* tree);
// The member node of that index and kind; null when there is none.
TZelTreeNode* FindMemberNode(TZelTreeView* tree, int id, int nodeType);
// The sign of the group holding the selected node ("+", "#", "-", "~");
// defaultSign when nothing is selected or the group is none of the four.
AnsiString GetAccessType(TZelTreeView* tree, const AnsiString& defaultSign);

// "name ( type arg , type arg = init ) : return type".
AnsiString GetMethodNodeText(const CUmlClassModelMethod& method);
// "name : type".
AnsiString GetAttributeNodeText(const CUmlClassModelAttribute& attribute);
// "old type : new type".
AnsiString GetTypedefNodeText(const CUmlClassModelTypedef& typedefModel);

}  // namespace TUML
