#pragma once
#include "app/core/IScreenUpdater.h"
#include "forms/main/TreeNodeLookup.h"

class TZelUmlScreen;

namespace Comctrls {
class TTreeNode;
class TTreeView;
}  // namespace Comctrls

namespace TUML {

class CDrawObject;

// Keeps the object view's tree in step with the diagram of the active
// document window: a node per kind of drawing object, under it a node per
// object named by its ID in screen order, and the screen's one selected
// object selected in the tree. Only a refresh rebuilds the tree; a change
// of one object touches its node alone.
class ObjectViewUpdater : public IScreenUpdater {
 public:
  // Whether the active document window belongs to the project or shows
  // the document.
  bool IsTarget(const CPrjID& project) override;
  bool IsTarget(const CPrjDataID& document) override;
  void OnRefresh() override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void OnAddProjectData(const CPrjDataID& document) override;
  void OnUpdateProjectData(const CPrjDataID& document) override;
  void OnDeleteProjectData(const CPrjDataID& document) override;
  void OnActiveDgmWnd(const CPrjDataID& document) override;
  void OnDeactiveDgmWnd(const CPrjDataID& document) override;
  void OnAddDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnUpdateDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnDeleteDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnSelectedDgmData(const CPrjDataID& diagram, AnsiString objectID) override;
  void OnCloseQuery(bool* canClose) override;

  // A new last node for the object under its kind's node, which is added
  // last when the tree has none. A null tree or object throws
  // std::invalid_argument.
  static Comctrls::TTreeNode* AddObject(Comctrls::TTreeView* tree, CDrawObject* object);
  // Selects the node (none for null) without running the tree's OnChange.
  static void SelectNode(Comctrls::TTreeView* tree, Comctrls::TTreeNode* node);
  // How many objects of the object's kind lie below it on the screen: the
  // index of its node under its kind's node. std::invalid_argument for a
  // null argument or an object not on the screen.
  static int GetIndexOfKind(TZelUmlScreen* screen, CDrawObject* object);

 private:
  // Object nodes by ID: moving every object of a diagram looks each one up
  // in a tree that does not change meanwhile.
  CTreeTextIndex m_Nodes;
};

}  // namespace TUML
