#pragma once
#include "comctrls/TabStyle.h"
#include "system/AnsiString.h"

class QWidget;
class TZelPropertyEdit;
class TZelTreeListView;
class TZelTreeView;

namespace Classes {
class TComponent;
}
namespace Comctrls {
class TTreeNodes;
}
namespace Dialogs {
class TSaveDialog;
}
namespace Forms {
class TForm;
}

namespace TUML {

class CPrjDataID;
class CUmlClassModel;

// What the application object, the commands and the drop handler use of the
// main window, its document windows (MDI children) and its tool windows.
// The main window is the one implementation; g_MainWindowServices points at
// it while it lives (null: no window).
class IMainWindowServices {
 public:
  virtual ~IMainWindowServices();

  // The save dialog shared by every project and document save.
  virtual Dialogs::TSaveDialog& ProjectSaveDialog() = 0;
  // The main window's own widget: the key its drop target passes.
  virtual QWidget* MainWindowWidget() = 0;
  // Commits what the property editor's grid holds in an open editor.
  virtual void EndPropertyInput() = 0;

  // The document windows in the main window's order; a child that shows a
  // document also implements IDocumentWindow.
  virtual int MDIChildCount() = 0;
  virtual Forms::TForm* MDIChildren(int index) = 0;
  // Null when no child is active.
  virtual Forms::TForm* ActiveMDIChild() = 0;
  virtual bool GetEnabled() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Selects the child's tab in the MDI tab bar.
  virtual void SetActiveTab(Forms::TForm* child) = 0;
  // Rebuilds the recent-files menu from the settings.
  virtual void UpdateMRUFileList() = 0;

  // Create and show a document window, which loads its document.
  virtual Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const CPrjDataID& id) = 0;
  virtual Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString projectName,
                                            AnsiString dataName) = 0;
  virtual Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                         AnsiString dataName) = 0;
  virtual Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                   AnsiString dataName) = 0;

  // The project view's tree list; null while there is no project view.
  virtual TZelTreeListView* ProjectView() = 0;
  // Its nodes; null while there is no project view.
  Comctrls::TTreeNodes* ProjectViewNodes();
  // The object view's tree; null while there is no object view.
  virtual TZelTreeView* ObjectView() = 0;

  // The class view: its tree's nodes (null while there is no class view),
  // the whole tree rebuilt, one added, changed or removed class model of a
  // dictionary applied, and the class dictionaries of that project shown
  // (empty: none). Each does nothing while there is no class view.
  virtual Comctrls::TTreeNodes* ClassViewNodes() = 0;
  virtual void RefreshClassView() = 0;
  virtual void ClassViewDoChangeModel(const CPrjDataID& dictionary, AnsiString modelName, bool deleted) = 0;
  virtual void SetClassViewProjectName(AnsiString projectName) = 0;

  // The class info window's member tree; null while there is none. Its Tag
  // holds the CEditClassTreeViewData of the class shown, or 0.
  virtual TZelTreeView* ClassInfoTree() = 0;
  // Fill a class-member tree from a model, recording the class shown in the
  // tree's Tag, and empty it, releasing what the Tag held.
  virtual void ShowClassModelTree(const CUmlClassModel& model, TZelTreeView* tree, AnsiString projectName,
                                  AnsiString objectName, AnsiString dictionaryName, AnsiString dataType) = 0;
  virtual void ClearClassModelTree(TZelTreeView* tree) = 0;

  // The save dialog of diagram pictures.
  virtual Dialogs::TSaveDialog& GraphicsSaveDialog() = 0;
  // The MDI tab bar: the style of its tab control, whether it shows, and the
  // check mark of the action that shows and hides it.
  virtual TTabStyle TabBarStyle() = 0;
  virtual void SetTabBarStyle(TTabStyle style) = 0;
  virtual void SetTabBarVisible(bool visible) = 0;
  virtual void SetTabBarActionChecked(bool checked) = 0;

  // The property editor window's grid; null while there is none.
  virtual TZelPropertyEdit* PropertyEditor() = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "IMainWindowServicesのインスタンスが複数あります".
  IMainWindowServices();
  IMainWindowServices(const IMainWindowServices&) = delete;
  IMainWindowServices& operator=(const IMainWindowServices&) = delete;
};

}  // namespace TUML

// The main window, or null while there is none.
extern TUML::IMainWindowServices* g_MainWindowServices;
