/*
 * A page that reports to its page control whatever its tab shows. Joining and leaving go through
 * SetPageControl, and a changed caption, image or tab visibility is stored first and then makes
 * the page control rebuild its tabs.
 */
#include "comctrls/TTabSheet.h"

#include <QtWidgets/QWidget>

#include "bridge/QtApplication.h"
#include "comctrls/TPageControl.h"

namespace Comctrls {

TTabSheet::TTabSheet(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<QWidget>()) {
  Widget()->setAutoFillBackground(true);
}

void TTabSheet::Dismantle() {
  SetPageControl(nullptr);
  TWinControl::Dismantle();
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == m_PageControl) return;
  // The old page control drops the sheet before the parent changes, and the new one lists it only
  // once it is its child.
  if (m_PageControl) m_PageControl->RemovePage(this);
  m_PageControl = pageControl;
  SetParent(pageControl);
  if (pageControl) pageControl->InsertPage(this);
}

int TTabSheet::GetPageIndex() const {
  if (!m_PageControl) return -1;
  for (int i = 0; i < m_PageControl->GetPageCount(); ++i)
    if (m_PageControl->GetPages(i) == this) return i;
  // Reached while SetPageControl has set the new page control but not yet inserted the sheet.
  return -1;
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == m_TabVisible) return;
  m_TabVisible = visible;
  if (m_PageControl) m_PageControl->UpdateTabs();
}

void TTabSheet::SetImageIndex(int index) {
  if (index == m_ImageIndex) return;
  m_ImageIndex = index;
  if (m_PageControl) m_PageControl->UpdateTabs();
}

void TTabSheet::SetText(const AnsiString& text) {
  if (text == GetText()) return;
  TWinControl::SetText(text);
  if (m_PageControl) m_PageControl->UpdateTabs();
}

}  // namespace Comctrls
