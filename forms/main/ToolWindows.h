#pragma once
// What the main window needs of the windows other units build: the five
// tool windows (created on the frame's first activation, deleted when it
// closes), what lies inside them, the document windows, and the splash
// window and print dialog the program makes at its start. The program
// gives the frame one implementation; tests give doubles.
#include "app/core/IMainWindowServices.h"
#include "forms/main/FrameCommands.h"

class TZelTreeListView;
class TZelTreeView;
class TZelPropertyEdit;

namespace TUML {

class IToolWindows {
 public:
  virtual ~IToolWindows() = default;

  // Each creates its window owned by owner, not yet shown.
  virtual Forms::TForm* CreateProjectView(Classes::TComponent* owner) = 0;
  virtual Forms::TForm* CreateObjectView(Classes::TComponent* owner) = 0;
  virtual Forms::TForm* CreatePropertyEditor(Classes::TComponent* owner) = 0;
  virtual Forms::TForm* CreateClassInfo(Classes::TComponent* owner) = 0;
  virtual Forms::TForm* CreateClassView(Classes::TComponent* owner) = 0;
  // The fonts the settings name, set on the tool windows' trees and lists.
  virtual void SetFontToWindow() = 0;

  // The program's other windows; each null while it is not built. The
  // splash window frees itself when it has been shown long enough.
  virtual Forms::TForm* CreateSplash(Classes::TComponent* owner) = 0;
  virtual Forms::TForm* CreatePrintDialog(Classes::TComponent* owner) = 0;

  // Inside the tool windows; each answers null or does nothing while the
  // window is not there.
  virtual TZelTreeListView* ProjectView() = 0;
  virtual TZelTreeView* ObjectView() = 0;
  virtual Comctrls::TTreeNodes* ClassViewNodes() = 0;
  virtual TZelTreeView* ClassViewTree() = 0;
  virtual void RefreshClassView() = 0;
  virtual void ClassViewDoChangeModel(const CPrjDataID& dictionary, AnsiString modelName, bool deleted) = 0;
  virtual void SetClassViewProjectName(AnsiString projectName) = 0;
  virtual TZelTreeView* ClassInfoTree() = 0;
  virtual void ShowClassModelTree(const CUmlClassModel& model, TZelTreeView* tree, AnsiString projectName,
                                  AnsiString objectName, AnsiString dictionaryName, AnsiString dataType) = 0;
  virtual void ClearClassModelTree(TZelTreeView* tree) = 0;
  virtual TZelPropertyEdit* PropertyEditor() = 0;
  // Commits what the property editor's grid holds in an open editor.
  virtual void EndPropertyInput() = 0;

  // The document windows, shown and loaded.
  virtual Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const CPrjDataID& id) = 0;
  virtual Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString projectName,
                                            AnsiString dataName) = 0;
  virtual Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                         AnsiString dataName) = 0;
  virtual Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                   AnsiString dataName) = 0;

  // What other units carry out for the frame's commands; null while the
  // unit is not built, and the actions that need it then have no handler.
  virtual IProjectViewCommands* ProjectViewCommands() = 0;
  virtual INewProjectDialog* NewProjectDialog() = 0;
  virtual IClipboardCommands* ClipboardCommands() = 0;
  virtual IFrameDialogs* FrameDialogs() = 0;
  virtual IPrintCommands* PrintCommands() = 0;
};

}  // namespace TUML
