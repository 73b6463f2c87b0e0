#pragma once
// The class view's tree: the classes of one project's class dictionaries
// under the global node, by package. A class node keeps the model's object
// name in its StrValue; package nodes and the global node keep none. The
// tree follows the project the user works on and can stand still while the
// user wants it to.
#include <string>
#include <unordered_map>

#include "system/AnsiString.h"

class TZelTreeNode;
class TZelTreeView;

namespace System {
class TObject;
}
namespace Comctrls {
class TTreeNode;
class TTreeNodes;
}

namespace TUML {

class CPrjDataID;
class CUmlClassModel;

class CClassView {
 public:
  // Another tree: the old one is emptied, the new one built.
  void SetTreeView(TZelTreeView* tree);
  TZelTreeView* GetTreeView() const { return m_Tree; }
  // Another project (exact comparison): the tree is built anew for it.
  void SetProjectName(const AnsiString& projectName);
  const AnsiString& GetProjectName() const { return m_ProjectName; }
  // Off: the tree stands still; on again: built anew, so it catches up.
  void SetRedraw(bool redraw);
  bool GetRedraw() const { return m_Redraw; }
  void Refresh();

  // The whole tree for the project; a null tree throws std::invalid_argument.
  void UpdateAllClassesByPackageHierarchy(TZelTreeView* tree);
  // Places the node of one class, or refreshes it, and sorts the tree. No
  // global node throws std::logic_error.
  void UpdateClassByPackageHierarchy(const CUmlClassModel& model, TZelTreeView* tree);
  // One class of a dictionary of the shown project added, changed or
  // deleted; nothing while the tree stands still.
  void DoChangeModel(const CPrjDataID& dictionary, const AnsiString& objectName, bool deleted);

  // The first node in tree order whose StrValue is the object name.
  static TZelTreeNode* FindClassNode(const AnsiString& objectName, TZelTreeView* tree);
  // A class node that holds packages turns back into a package node; any
  // other goes. Always true.
  static bool RemoveClassNode(TZelTreeNode* node, TZelTreeView* tree);
  // The tree's node deletion: nothing is attached to a node.
  void OnDeletion(System::TObject* Sender, Comctrls::TTreeNode* Node);

 private:
  // The package nodes a full build has found, by package name.
  using TContainers = std::unordered_map<std::string, Comctrls::TTreeNode*>;
  // The node of the package's last segment (the global node for none),
  // made where missing; with expand, a node that gets a child opens.
  static Comctrls::TTreeNode* PackageNode(const AnsiString& packageName, Comctrls::TTreeNodes* nodes, bool expand);
  // With containers (a full build) the sort is left to the build's end,
  // which gives the same tree; without, the tree is sorted at once.
  void PlaceClass(const AnsiString& packageName, const AnsiString& className, const AnsiString& objectName,
                  TZelTreeView* tree, TContainers* containers);

  TZelTreeView* m_Tree = nullptr;
  AnsiString m_ProjectName;
  bool m_Redraw = true;
};

// A package node or the global node.
bool IsPackageNode(const Comctrls::TTreeNode* node);

// The text of the global node.
extern const char* const kClassViewGlobalNode;

}  // namespace TUML
