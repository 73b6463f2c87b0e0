/*
 * Keeps a tabbed dock site's visibility in step with its tab count when AutoHide is on, rechecking
 * after a dock, a removal or a change of the setting.
 */
#include "ui/docking/ZelPageControl.h"

TZelPageControl::TZelPageControl(TComponent* AOwner)
    : TPageControl(AOwner), m_SerializeOnly(std::make_unique<TUML::TDockManagerPageControlSerializeOnly>(this)) {}

TZelPageControl::~TZelPageControl() { BeforeDestruction(); }

void TZelPageControl::SetAutoHide(bool autoHide) {
  m_AutoHide = autoHide;
  UpdateAutoHideStatus();
}

void TZelPageControl::UpdateAutoHideStatus() {
  // Turning AutoHide off leaves the visibility as it was.
  if (m_AutoHide) SetVisible(GetTabCount() > 0);
}

void TZelPageControl::CMVisibleChanged(TMessage& Message) {
  if (OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TPageControl::CMVisibleChanged(Message);
}

void TZelPageControl::DockDrop(TDragDockObject* Source, int X, int Y) {
  const auto life = LifeToken();
  TPageControl::DockDrop(Source, X, Y);
  if (!life.expired()) UpdateAutoHideStatus();
}

void TZelPageControl::DoRemoveDockClient(TControl* Client) {
  // The inherited call or the event handler may destroy this control, so members are touched
  // afterwards only while the token lives.
  const auto life = LifeToken();
  TPageControl::DoRemoveDockClient(Client);
  if (OnRemoveDockClient) OnRemoveDockClient(this, Client);
  if (!life.expired()) UpdateAutoHideStatus();
}
