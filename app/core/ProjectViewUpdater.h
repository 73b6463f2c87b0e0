#pragma once
#include "app/core/IScreenUpdater.h"
#include "system/AnsiString.h"

namespace Comctrls {
class TTreeNode;
}
class TZelTreeListView;

namespace TUML {

// Keeps the project view's tree in step with the open projects and their
// documents: a node per project, under it a folder per document type, under
// each folder a node per document. The project view owns it; its handlers
// turn a selected node back into a document through it.
class ProjectViewUpdater : public IScreenUpdater {
 public:
  void BeginUpdate() override;
  void EndUpdate() override;
  void OnAddProject(const CPrjID& project) override;
  void OnUpdateProject(const CPrjID& project) override;
  void OnDeleteProject(const CPrjID& project) override;
  void OnAddProjectData(const CPrjDataID& document) override;
  void OnUpdateProjectData(const CPrjDataID& document) override;
  void OnDeleteProjectData(const CPrjDataID& document) override;

  // The document of a document node (a node at level 2: project, folder,
  // document). False, with no message, for any other node.
  static bool GetPrjDataIDFromPrjTreeView(Comctrls::TTreeNode* node, CPrjDataID* id);
  // The data type whose folder has that label; empty when none.
  static AnsiString DataTypeFromLabel(const AnsiString& label);
  // The folder label of a data type; empty for an unknown type.
  static AnsiString LabelFromDataType(const AnsiString& dataType);

 private:
  // The project view's tree list; null while there is none.
  static TZelTreeListView* View();
};

}  // namespace TUML
