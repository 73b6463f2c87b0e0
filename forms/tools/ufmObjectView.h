#pragma once
// The object view: the drawing objects of the active diagram window by
// kind, each under its kind's node by its object ID; choosing an object's
// node selects the object on the diagram.
#include "ImgList.h"
#include "app/core/ObjectViewUpdater.h"
#include "forms/tools/ToolWindow.h"

class TZelTreeView;

class TfrmObjectView : public TToolWindow {
 public:
  explicit TfrmObjectView(Classes::TComponent* owner);
  ~TfrmObjectView() override;

  TZelTreeView* trvObjectView = nullptr;
  Imglist::TImageList* igObjectView = nullptr;

  void trvObjectView2Change(System::TObject* Sender, Comctrls::TTreeNode* Node);

 private:
  TUML::ObjectViewUpdater m_Updater;
};

// The object view while it lives.
extern TfrmObjectView* frmObjectView;
