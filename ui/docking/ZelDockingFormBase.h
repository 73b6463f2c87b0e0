#pragma once
#include <vector>

#include "Forms.h"
#include "ui/docking/ZelPageControl.h"

// The base of the dockable tool windows. It keeps a registry of the living
// ones, in creation order, takes a dock only well inside itself, and turns
// a window dropped onto it into a floating page-control form holding both.
class TZelDockingFormBase : public TForm {
 public:
  explicit TZelDockingFormBase(TComponent* AOwner);
  ~TZelDockingFormBase() override;

  static std::vector<TForm*> GetDockingFormList();
  // Exact, with case; the first in creation order; null when none.
  static TZelDockingFormBase* FindDockingFormBase(const AnsiString& name);

  // Shows the window where it stands: the window, every parent, and each
  // tab sheet among them as its page control's active page.
  void ShowAll();
  virtual void DoOnCMVisibleChanged(TObject* Sender, TMessage& Message);

  void GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock) override;
  void DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept) override;
  void DockDrop(TDragDockObject* Source, int X, int Y) override;

  TZelVisibleChangedEvent OnCMVisibleChanged;

 protected:
  void CMVisibleChanged(TMessage& Message) override;
  void DoStartDock(TDragDockObject*& DragObject) override;
  void DoEndDock(TObject* Target, int X, int Y) override;

 private:
  // The window's area on screen, 20 pixels in from every side.
  TRect DockArea() const;
};
