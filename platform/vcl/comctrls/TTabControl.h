#pragma once
#include <memory>

#include "comctrls/TabStyle.h"
#include "controls/TWinControl.h"

class QTabBar;

namespace Classes {
class TStrings;
}
namespace Imglist {
class TChangeLink;
class TCustomImageList;
}

namespace Comctrls {

// A row of tabs, one per text of Tabs; tab i shows image i of Images.
// OnChange tells of the user's choice of another tab; TabIndex set from the
// program, and tabs added or removed, tell nothing.
class TTabControl : public Controls::TWinControl {
 public:
  explicit TTabControl(Classes::TComponent* AOwner);
  ~TTabControl() override;

  Classes::TStrings* GetTabs() const;
  void SetTabs(Classes::TStrings* tabs);
  // -1 when there is no tab; an index outside the tabs is ignored.
  int GetTabIndex() const;
  void SetTabIndex(int index);
  TTabStyle GetStyle() const { return m_Style; }
  void SetStyle(TTabStyle style);
  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);
  // The tab under the point (client coordinates); -1 when none.
  int IndexOfTabAt(int X, int Y) const;

  Classes::TNotifyEvent OnChange;

  QTabBar* TabBar() const;
  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  virtual void Change();
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  class TTabStrings;
  friend class TTabStrings;
  // Tab i gets image i again.
  void UpdateImages();

  std::unique_ptr<TTabStrings> m_Tabs;
  TTabStyle m_Style = tsTabs;
  Imglist::TCustomImageList* m_Images = nullptr;
  std::unique_ptr<Imglist::TChangeLink> m_ImageLink;
};

}  // namespace Comctrls

using Comctrls::TTabControl;
