/*
 * Keeps a separate label component placed beside an edit box. Changes to the edit's bounds, the
 * label's position, spacing or size, and move and resize events of the edit's widget all end in
 * PlaceLabel. The edit also passes its parent, enabled state and visibility on to the label.
 * Notification clears the label pointer when the label is removed, so the methods that use it
 * later check for null.
 */
#include "extctrls/TLabeledEdit.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLineEdit>

#include "bridge/QtApplication.h"

namespace Extctrls {

TBoundLabel::TBoundLabel(TLabeledEdit* edit) : TLabel(edit) {}

void TBoundLabel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const bool resized = AWidth != GetWidth() || AHeight != GetHeight();
  TLabel::SetBounds(ALeft, ATop, AWidth, AHeight);
  // A plain move stays as asked; only a new size has the edit place the label again.
  if (!resized) return;
  if (auto* edit = dynamic_cast<TLabeledEdit*>(GetOwner())) edit->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(Classes::TComponent* AOwner) : TCustomEdit(AOwner, Vcl::NewWidget<QLineEdit>()) {
  // The label does not exist yet, so the base version is enough and PlaceLabel runs once at the
  // end.
  TCustomEdit::SetBounds(0, 0, 121, 21);
  m_EditLabel = new TBoundLabel(this);
  // Asks to be told when the label goes, so that Notification can clear the pointer.
  m_EditLabel->FreeNotification(this);
  m_EditLabel->SetFocusControl(this);
  PlaceLabel();
}

void TLabeledEdit::SetLabelPosition(TLabelPosition position) {
  m_LabelPosition = position;
  PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
  m_LabelSpacing = spacing;
  PlaceLabel();
}

void TLabeledEdit::SetParent(Controls::TWinControl* parent) {
  TCustomEdit::SetParent(parent);
  if (!m_EditLabel) return;
  m_EditLabel->SetParent(parent);
  m_EditLabel->SetVisible(GetVisible());
}

void TLabeledEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TCustomEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
  PlaceLabel();
}

void TLabeledEdit::SetEnabled(bool enabled) {
  TCustomEdit::SetEnabled(enabled);
  if (m_EditLabel) m_EditLabel->SetEnabled(enabled);
}

bool TLabeledEdit::WidgetEvent(QWidget* widget, QEvent* event) {
  if (widget == Widget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) PlaceLabel();
  return TCustomEdit::WidgetEvent(widget, event);
}

void TLabeledEdit::CMVisibleChanged(Messages::TMessage& Message) {
  TCustomEdit::CMVisibleChanged(Message);
  if (m_EditLabel) m_EditLabel->SetVisible(Message.WParam != 0);
}

void TLabeledEdit::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TCustomEdit::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_EditLabel) m_EditLabel = nullptr;
}

void TLabeledEdit::PlaceLabel() {
  if (!m_EditLabel) return;
  const int width = m_EditLabel->GetWidth();
  const int height = m_EditLabel->GetHeight();
  int left = GetLeft();
  int top = GetTop();
  switch (m_LabelPosition) {
    case lpAbove:
      // With the default spacing of 3, an edit at top 50 and a label 13 high give 50 - 16 = 34.
      top -= height + m_LabelSpacing;
      break;
    case lpBelow:
      top += GetHeight() + m_LabelSpacing;
      break;
    case lpLeft:
      left -= width + m_LabelSpacing;
      // Centres the label on the edit's height: 21 against 13 moves it down by 4.
      top += (GetHeight() - height) / 2;
      break;
    case lpRight:
      left += GetWidth() + m_LabelSpacing;
      top += (GetHeight() - height) / 2;
      break;
  }
  // Goes past TBoundLabel's override, whose purpose is to call this method, so placing the label
  // cannot loop back here.
  m_EditLabel->TLabel::SetBounds(left, top, width, height);
}

}  // namespace Extctrls
