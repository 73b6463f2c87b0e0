/*
 * Implements the IToolWindows interface as a null object, so that code holding such an interface
 * can call it without first asking whether windows are available. It has no state, and no call
 * prepares another: after a creator has run, the matching lookup still answers null. The duty left
 * to callers is to test each pointer they receive.
 */
#pragma once
// Creators of tool and document windows while none of them is built into
// the program: each creator makes nothing and each lookup finds no window,
// as the frame expects of an absent one.
#include "forms/main/ToolWindows.h"

namespace TUML {

// Each override repeats the interface's signature, so a change there must be followed here or the
// compiler rejects the override.
class CAbsentToolWindows : public IToolWindows {
 public:
  Forms::TForm* CreateProjectView(Classes::TComponent*) override { return nullptr; }
  Forms::TForm* CreateObjectView(Classes::TComponent*) override { return nullptr; }
  Forms::TForm* CreatePropertyEditor(Classes::TComponent*) override { return nullptr; }
  Forms::TForm* CreateClassInfo(Classes::TComponent*) override { return nullptr; }
  Forms::TForm* CreateClassView(Classes::TComponent*) override { return nullptr; }
  // The void methods return quietly, so a caller cannot tell from them that no window took the
  // change.
  void SetFontToWindow() override {}
  Forms::TForm* CreateSplash(Classes::TComponent*) override { return nullptr; }
  Forms::TForm* CreatePrintDialog(Classes::TComponent*) override { return nullptr; }
  TZelTreeListView* ProjectView() override { return nullptr; }
  TZelTreeView* ObjectView() override { return nullptr; }
  Comctrls::TTreeNodes* ClassViewNodes() override { return nullptr; }
  TZelTreeView* ClassViewTree() override { return nullptr; }
  void RefreshClassView() override {}
  void ClassViewDoChangeModel(const CPrjDataID&, AnsiString, bool) override {}
  void SetClassViewProjectName(AnsiString) override {}
  TZelTreeView* ClassInfoTree() override { return nullptr; }
  // The tree passed in may be the null that ClassInfoTree returns; neither it nor the model is
  // touched.
  void ShowClassModelTree(const CUmlClassModel&, TZelTreeView*, AnsiString, AnsiString, AnsiString,
                          AnsiString) override {}
  void ClearClassModelTree(TZelTreeView*) override {}
  TZelPropertyEdit* PropertyEditor() override { return nullptr; }
  void EndPropertyInput() override {}
  // For document windows null means that none was opened for the given data, so there is nothing
  // to show or activate.
  Forms::TForm* CreateChildDgm(Classes::TComponent*, const CPrjDataID&) override { return nullptr; }
  Forms::TForm* CreateChildTypeList(Classes::TComponent*, AnsiString, AnsiString) override { return nullptr; }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent*, AnsiString, AnsiString) override {
    return nullptr;
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent*, AnsiString, AnsiString) override {
    return nullptr;
  }
  // These interfaces are null as well, not empty objects, so a command cannot be called through
  // them without a test.
  IProjectViewCommands* ProjectViewCommands() override { return nullptr; }
  INewProjectDialog* NewProjectDialog() override { return nullptr; }
  IClipboardCommands* ClipboardCommands() override { return nullptr; }
  IFrameDialogs* FrameDialogs() override { return nullptr; }
  IPrintCommands* PrintCommands() override { return nullptr; }
};

}  // namespace TUML
