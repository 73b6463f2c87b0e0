#pragma once
// The base form of every document window: the identity of the document it
// shows, its updater registered for its whole life, its tab in the main
// window's tab bar, and the operations through which the application
// object and the tool windows reach any document window.
#include "Forms.h"
#include "app/core/IDocumentWindow.h"
#include "model/PrjDataID.h"

namespace TUML {
class MDIChildUpdater;
}

class CDgmInfo : public Forms::TForm, public TUML::IDocumentWindow {
 public:
  // The identifier stays empty.
  explicit CDgmInfo(Classes::TComponent* Owner);
  CDgmInfo(Classes::TComponent* Owner, const TUML::CPrjDataID& id);
  // Unregisters the updater, then tells the others the window is gone.
  ~CDgmInfo() override;
  CDgmInfo(const CDgmInfo&) = delete;
  CDgmInfo& operator=(const CDgmInfo&) = delete;

  // IDocumentWindow. The base has no screen, no selection and nothing to
  // load.
  const TUML::CPrjDataID& PrjDataID() const override { return _prjDataID; }
  TZelUmlScreen* GetScreen() override { return nullptr; }
  bool GetSelectedPropertyList(TZelPropertyDataList&) override { return false; }
  bool GetSelectedClassModel(TUML::CUmlClassModel&) override { return false; }
  void OnChangeModel(const TUML::CPrjDataID&, const AnsiString&, bool) override {}
  bool LoadData(bool) override { return true; }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  // False, logged, for a window without a screen.
  bool SetScreenSize(int width, int height) override;

 protected:
  // Selects the window's tab (adding it when there is none), commits the
  // property editor's input and tells every updater.
  void Activate() override;
  // The tab goes before OnClose decides.
  void DoClose(Forms::TCloseAction& Action) override;

  TUML::CPrjDataID _prjDataID;
  TUML::MDIChildUpdater* _updater = nullptr;

 private:
  void Register();
};
