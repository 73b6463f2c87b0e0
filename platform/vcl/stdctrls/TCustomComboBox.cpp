/*
 * Lets the program draw combo box items through DrawItem, both in the open list and in the closed
 * box. The list's delegate and the paint branch of WidgetEvent both call DrawItemImage, which
 * prepares one shared bitmap, runs DrawItem on its canvas and leaves the result to be copied to
 * the screen. The bitmap holds one item at a time, so it must be copied before the next is drawn.
 * In other styles painting and measuring stay with Qt.
 */
#include "stdctrls/TCustomComboBox.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QStylePainter>

#include "bridge/EventGuard.h"
#include "graphics/TBitmap.h"
#include "graphics/TBrush.h"
#include "graphics/TCanvas.h"
#include "graphics/TFont.h"

namespace Stdctrls {

// Hands the list's items to the control's DrawItem and MeasureItem.
class TOwnerDrawDelegate : public QStyledItemDelegate {
 public:
  TOwnerDrawDelegate(TCustomComboBox* control, QObject* parent) : QStyledItemDelegate(parent), m_Control(control) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!m_Control || !m_Control->OwnerDraws()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    TOwnerDrawState state;
    if (option.state & QStyle::State_Selected) state << odSelected;
    if (option.state & QStyle::State_HasFocus) state << odFocused;
    if (!(option.state & QStyle::State_Enabled)) state << odDisabled;
    m_Control->DrawItemImage(index.row(), TSize(option.rect.width(), option.rect.height()), state);
    // DrawItem worked from (0, 0), so the item's place in the list is applied here: with rows 16
    // high and no scrolling, row 2 lands at y 32.
    painter->drawImage(option.rect.topLeft(), m_Control->m_ItemImage->QtImage());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!m_Control || !m_Control->OwnerDraws()) return QStyledItemDelegate::sizeHint(option, index);
    int height = m_Control->GetItemHeight();
    if (m_Control->GetStyle() == csOwnerDrawVariable)
      Vcl::CallGuarded([&] { m_Control->MeasureItem(index.row(), height); });
    // MeasureItem starts from ItemHeight and may set anything; a result of 0 or less is raised to
    // 1 so that the row keeps a height.
    return QSize(option.rect.width(), std::max(height, 1));
  }

  TCustomComboBox* m_Control;
};

TCustomComboBox::TCustomComboBox(Classes::TComponent* AOwner)
    : TComboBox(AOwner), m_ItemImage(std::make_unique<Graphics::TBitmap>()) {
  // The combo box is the delegate's parent and deletes it.
  if (Combo()) Combo()->setItemDelegate(new TOwnerDrawDelegate(this, Combo()));
}

TCustomComboBox::~TCustomComboBox() {
  // A delegate that outlives the control falls back to Qt's own drawing. The cast holds only while
  // the delegate set in the constructor is still in place, so don't install another kind.
  if (Combo()) static_cast<TOwnerDrawDelegate*>(Combo()->itemDelegate())->m_Control = nullptr;
}

Graphics::TCanvas* TCustomComboBox::GetCanvas() const { return m_ItemImage->GetCanvas(); }

void TCustomComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  Graphics::TCanvas* canvas = GetCanvas();
  canvas->FillRect(Rect);
  // The closed box passes -1 when nothing is chosen; the background is then filled and no text
  // drawn.
  if (Index >= 0 && Index < GetItems()->GetCount())
    canvas->TextOut(Rect.Left + 2, Rect.Top, GetItems()->GetStrings(Index));
}

// Leaves Height at the ItemHeight the delegate passed in.
void TCustomComboBox::MeasureItem(int Index, int& Height) {}

void TCustomComboBox::DrawItemImage(int Index, const TSize& size, TOwnerDrawState State) {
  m_ItemImage->SetSize(size.cx, size.cy);
  Graphics::TCanvas* canvas = GetCanvas();
  // Font and brush are set anew for each item, since an earlier DrawItem may have changed them.
  // Assign copies the colour too, so the text colour has to be set after it.
  canvas->GetFont()->Assign(GetFont());
  canvas->GetBrush()->SetStyle(Graphics::bsSolid);
  const bool selected = State.Contains(odSelected);
  canvas->GetBrush()->SetColor(selected ? Graphics::clHighlight : GetColor());
  canvas->GetFont()->SetColor(selected ? Graphics::clHighlightText : GetFont()->GetColor());
  Vcl::CallGuarded([&] { DrawItem(Index, TRect(0, 0, size.cx, size.cy), State); });
}

bool TCustomComboBox::WidgetEvent(QWidget* widget, QEvent* event) {
  if (event->type() != QEvent::Paint || !OwnerDraws() || !Combo()) return TComboBox::WidgetEvent(widget, event);
  // The closed box: its frame and button by the style, the chosen item by DrawItem.
  QStylePainter painter(Combo());
  QStyleOptionComboBox option;
  option.initFrom(Combo());
  option.editable = false;
  option.frame = true;
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = Combo()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Combo());
  if (field.isValid()) {
    TOwnerDrawState state;
    state << odComboBoxEdit;
    // The closed box has no selected row of its own, so focus stands in for selection and brings
    // the highlight colours.
    if (Combo()->hasFocus()) state << odFocused << odSelected;
    if (!GetEnabled()) state << odDisabled;
    DrawItemImage(GetItemIndex(), TSize(field.width(), field.height()), state);
    painter.drawImage(field.topLeft(), m_ItemImage->QtImage());
  }
  // The box is fully painted by now, so the event is not passed on to the base class.
  return true;
}

}  // namespace Stdctrls
