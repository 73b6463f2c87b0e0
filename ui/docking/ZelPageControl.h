#pragma once
#include <functional>
#include <memory>

#include "ComCtrls.h"
#include "Messages.h"
#include "ui/docking/DockManagerPageControlSerializeOnly.h"

using TZelVisibleChangedEvent = std::function<void(TObject* Sender, TMessage& Message)>;
using TZelRemoveDockClientEvent = std::function<void(TObject* Sender, TControl* Client)>;

// The tabbed dock site: each docked window gets a page. With AutoHide the
// control is visible exactly while it shows a tab.
class TZelPageControl : public TPageControl {
 public:
  explicit TZelPageControl(TComponent* AOwner);
  ~TZelPageControl() override;

  bool GetAutoHide() const { return m_AutoHide; }
  void SetAutoHide(bool autoHide);
  void UpdateAutoHideStatus();
  // Writes and reads the docked windows' names; not installed as the site's manager.
  TUML::TDockManagerPageControlSerializeOnly* SerializeOnlyDockManager() const { return m_SerializeOnly.get(); }

  void DockDrop(TDragDockObject* Source, int X, int Y) override;
  void DoRemoveDockClient(TControl* Client) override;

  TZelVisibleChangedEvent OnCMVisibleChanged;
  // After the client's page has gone.
  TZelRemoveDockClientEvent OnRemoveDockClient;

 protected:
  void CMVisibleChanged(TMessage& Message) override;

 private:
  std::unique_ptr<TUML::TDockManagerPageControlSerializeOnly> m_SerializeOnly;
  bool m_AutoHide = false;
};
