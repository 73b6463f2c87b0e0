#pragma once
#include <memory>
#include <vector>

#include "controls/TControl.h"

namespace Controls {

class TDockTree;
struct TWinDocking;

// A control that holds other controls, takes the keyboard focus and keeps a
// tab order. Its children are laid out by their Align and Anchors whenever
// its client area changes.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  int GetControlCount() const { return static_cast<int>(m_Controls.size()); }
  TControl* GetControls(int index) const;
  bool ContainsControl(const TControl* control) const;

  bool CanFocus() const;
  bool Focused() const;
  // Throws EInvalidOperation when the control cannot take the focus.
  virtual void SetFocus();
  // Position among the parent's focusable children.
  int GetTabOrder() const;
  void SetTabOrder(int order);
  bool GetTabStop() const { return m_TabStop; }
  void SetTabStop(bool tabStop);

  // Lays out the children with an alignment or anchors again; while the
  // alignment is suspended, once it resumes.
  void Realign();
  // Suspend and resume the alignment of the children, nested: the last
  // EnableAlign lays them out once if anything asked for it meanwhile.
  void DisableAlign();
  void EnableAlign();
  // Offers Enter or Esc to the children (the default and cancel buttons).
  bool DialogKey(Word Key) override;

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  // Docking (TWinControlDocking.cpp). A dock site takes controls dragged
  // onto it; with UseDockManager the layer's dock manager stacks them, each
  // under a caption bar, along the site's long side.
  bool GetDockSite() const;
  void SetDockSite(bool dockSite);
  bool GetUseDockManager() const;
  void SetUseDockManager(bool useDockManager);
  // Null unless the control is a dock site with UseDockManager.
  TDockTree* GetDockManager() const;
  // The docked controls, in the order they docked.
  int GetDockClientCount() const;
  TControl* GetDockClients(int index) const;
  // Where a dock drag of Client may drop: the site counts when MousePos
  // (screen) lies in InfluenceRect (screen, borders included) and CanDock
  // holds. The base: the site's area grown by 10 pixels, and OnGetSiteInfo.
  virtual void GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock);
  // A dock drag over the site (X, Y client coordinates): the base sets the
  // outline (DockRect) and accepts, then asks OnDockOver.
  virtual void DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept);
  // Docks the carried control here, then OnDockDrop.
  virtual void DockDrop(TDragDockObject* Source, int X, int Y);
  // Client is about to leave for NewTarget (null: floating); false keeps it.
  virtual bool DoUnDock(TWinControl* NewTarget, TControl* Client);
  // The control a saved dock layout names: the owner's component of that
  // name (null when none or not a control).
  virtual void ReloadDockedControl(const AnsiString& AControlName, TControl*& AControl);
  // Client has left the site.
  virtual void DoRemoveDockClient(TControl* Client);

  TGetSiteInfoEvent OnGetSiteInfo;
  TDockOverEvent OnDockOver;
  TDockDropEvent OnDockDrop;
  TUnDockEvent OnUnDock;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  TWinControl(Classes::TComponent* AOwner, QWidget* widget);

  virtual void KeyDown(Word& Key, Classes::TShiftState Shift);
  virtual void KeyUp(Word& Key, Classes::TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  // True for controls that take Enter themselves (a memo).
  virtual bool WantReturns() const { return false; }
  virtual void DoExit();
  // The widget children's widgets go into.
  virtual QWidget* ClientWidget() const { return Widget(); }
  // The part of the client area that aligned children share (inside a
  // panel's bevels, say).
  virtual TRect GetAlignRect() const { return GetClientRect(); }
  // Places the aligned children in the client area, then anchors the rest.
  virtual void AlignControls();
  // The part of the align rectangle that the children along the edges left
  // free, after each alignment (an MDI frame's client area goes there).
  virtual void AlignedRestChanged(const TRect& Rest) {}
  void ColorChanged() override;
  void FontChanged() override;
  // Frees the child controls, the last first, then the owned components.
  void Dismantle() override;
  // ClientWidget changed: the children's widgets move into the new one.
  void ChildWidgetsMoved();
  // Places a docked client (client coordinates); the base makes it a child.
  virtual void DoAddDockClient(TControl* Client, const TRect& ARect);
  // A docked client was shown, hidden or renamed.
  virtual void DockClientChanged(TControl* Client);
  void DockStateChanged() override;
  // A control joined or left the children (CM_CONTROLLISTCHANGE).
  virtual void ControlListChanged() {}

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Key events go first to the shortcuts, then to a form with KeyPreview,
  // then to this control.
  bool KeyEvent(QEvent* event);
  // The key is a shortcut of a popup menu of this control or of the controls
  // around it, of the form, or of the program's main form: it ran.
  bool IsMenuKey(Word Key, Classes::TShiftState Shift);
  void ApplyTabOrder();
  // The align area less a floating dock form's caption strip, which is placed.
  TRect ReserveDockCaption(const TRect& area);
  // Lets go of the docked controls still pointing here.
  void ForgetDockClients();

  std::vector<TControl*> m_Controls;
  std::vector<TWinControl*> m_TabList;
  bool m_TabStop = false;
  bool m_Aligning = false;
  int m_AlignLevel = 0;
  bool m_AlignNeeded = false;
  std::unique_ptr<TWinDocking> m_Docking;
};

}  // namespace Controls

using Controls::TWinControl;
