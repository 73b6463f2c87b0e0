#pragma once
#include "ExtCtrls.h"
#include "ui/docking/DockingLayoutRecords.h"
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

  // The panel's record of the docking layout stream: Visible, Width,
  // Height, then its dock manager's layout. Without a dock manager both
  // throw EInvalidOperation; LoadFromStream throws EReadError for a stream
  // that holds no whole record, before anything moves.
  void SaveToStream(TStream* s);
  void LoadFromStream(TStream* s);
  // Docks the layout's windows again, then takes the record's visibility
  // and size, in this order: the size holds whatever the layout did.
  void LoadRecord(const TUML::CPanelRecord& record);
  // A docked window of a saved layout: a docking form or a page-control
  // form of that name.
  void ReloadDockedControl(const AnsiString& AControlName, TControl*& AControl) override;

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
  TDockTree* Manager() const;
  void SetSize(int width, int height);

  TWinControl* m_AssociatedSplitter = nullptr;
  TWinControl* m_StackControl = nullptr;
  int m_DockingMinSize = 150;
  bool m_AutoHide = false;
  // While a drop docks: the panel opens by the drop's rules, not by auto-hide.
  bool m_Dropping = false;
};
