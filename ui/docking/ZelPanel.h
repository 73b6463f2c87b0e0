#pragma once
#include "ExtCtrls.h"
#include "ui/docking/ZelPageControl.h"

// The dock site along an edge of a form. With AutoHide it collapses to a
// 1-pixel strip (its splitter hidden) while no docked window shows, and
// opens to DockingMinSize when one does; a drop opens it to the dropped
// window's size and places it just inside its stack control.
class TZelPanel : public TPanel {
 public:
  explicit TZelPanel(TComponent* AOwner);

  TWinControl* GetAssociatedSplitter() const { return m_AssociatedSplitter; }
  void SetAssociatedSplitter(TWinControl* splitter);
  TWinControl* GetStackControl() const { return m_StackControl; }
  void SetStackControl(TWinControl* control);
  int GetDockingMinSize() const { return m_DockingMinSize; }
  void SetDockingMinSize(int size) { m_DockingMinSize = size; }
  bool GetAutoHide() const { return m_AutoHide; }
  void SetAutoHide(bool autoHide);
  void UpdateAutoHideStatus();

  void DockDrop(TDragDockObject* Source, int X, int Y) override;
  bool DoUnDock(TWinControl* NewTarget, TControl* Client) override;
  void DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept) override;

  TZelVisibleChangedEvent OnCMVisibleChanged;
  // After a window docked, before the panel moves or opens.
  TDockDropEvent OnEndDockDrop;

 protected:
  void AlignControls() override;
  void CMVisibleChanged(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool Sideways() const { return GetAlign() == alLeft || GetAlign() == alRight; }
  int Extent() const { return Sideways() ? GetWidth() : GetHeight(); }
  void SetExtent(int extent);
  void SetSize(int width, int height);

  TWinControl* m_AssociatedSplitter = nullptr;
  TWinControl* m_StackControl = nullptr;
  int m_DockingMinSize = 150;
  bool m_AutoHide = false;
  // While a drop docks: the panel opens by the drop's rules, not by auto-hide.
  bool m_Dropping = false;
};
