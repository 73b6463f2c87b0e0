/*
 * Shows a caption through a QLabel, or through an override of Paint that draws on an off-screen
 * bitmap. The setters store their value and then pass it to the widget, if there is one; a change
 * of text, wrapping or font ends in FitSize, which resizes the control while auto-size is on. A
 * paint event fills the bitmap and calls Paint, then either leaves the event to Qt or copies the
 * bitmap to the widget.
 */
#include "stdctrls/TLabel.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>

#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "controls/TWinControl.h"
#include "graphics/TBitmap.h"
#include "graphics/TBrush.h"
#include "graphics/TCanvas.h"
#include "graphics/TFont.h"

namespace Stdctrls {

TLabel::TLabel(Classes::TComponent* AOwner)
    : TControl(AOwner, Vcl::NewWidget<QLabel>()), m_PaintImage(std::make_unique<Graphics::TBitmap>()) {
  // Plain text, so that a caption that looks like HTML is shown as typed.
  Label()->setTextFormat(Qt::PlainText);
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
  SetTransparent(false);
  ApplyAlignment();
}

// Defined here because the header only declares TBitmap, and the unique_ptr needs the whole type
// to delete it.
TLabel::~TLabel() = default;

Graphics::TCanvas* TLabel::GetCanvas() const { return m_PaintImage->GetCanvas(); }

void TLabel::Paint() { m_QtPaints = true; }

bool TLabel::WidgetEvent(QWidget* widget, QEvent* event) {
  if (event->type() != QEvent::Paint || widget != Widget()) return TControl::WidgetEvent(widget, event);
  // Tells whether an override took over: cleared here, set by the base Paint. An override that
  // also calls the base gets Qt's drawing, and its bitmap is not shown.
  m_QtPaints = false;
  m_PaintImage->SetSize(GetWidth(), GetHeight());
  GetCanvas()->GetBrush()->SetStyle(Graphics::bsSolid);
  GetCanvas()->GetBrush()->SetColor(GetColor());
  GetCanvas()->FillRect(GetClientRect());
  Paint();
  if (m_QtPaints) return TControl::WidgetEvent(widget, event);
  QPainter painter(widget);
  painter.drawImage(0, 0, m_PaintImage->QtImage());
  return true;
}

void TLabel::SetShowAccelChar(bool show) {
  m_ShowAccelChar = show;
  UpdateText();
}

QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }

AnsiString TLabel::GetText() const { return m_Caption; }

void TLabel::SetText(const AnsiString& text) {
  m_Caption = text;
  UpdateText();
}

void TLabel::UpdateText() {
  if (!Label()) return;
  QString text = Vcl::ToQString(m_Caption);
  // Qt reads the access key marks only for a label with a buddy.
  if (!m_ShowAccelChar) {
    // With a buddy Qt would read a single & as a mark, so each is doubled: A&B goes in as A&&B and
    // shows as A&B.
    if (Label()->buddy()) text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  } else if (!Label()->buddy()) {
    // Without a buddy Qt would show the marks, so they are taken out: &Name becomes Name and A&&B
    // becomes A&B. An & at the very end marks nothing and stays.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
      if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
      shown += text.at(i);
    }
    text = shown;
  }
  Label()->setText(text);
  FitSize();
}

void TLabel::SetAlignment(Classes::TAlignment alignment) {
  m_Alignment = alignment;
  ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout) {
  m_Layout = layout;
  ApplyAlignment();
}

void TLabel::ApplyAlignment() {
  Qt::Alignment flags = m_Alignment == Classes::taCenter         ? Qt::AlignHCenter
                        : m_Alignment == Classes::taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
  flags |= m_Layout == tlCenter ? Qt::AlignVCenter : m_Layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  if (Label()) Label()->setAlignment(flags);
}

void TLabel::SetAutoSize(bool autoSize) {
  m_AutoSize = autoSize;
  FitSize();
}

void TLabel::SetWordWrap(bool wordWrap) {
  m_WordWrap = wordWrap;
  if (Label()) Label()->setWordWrap(wordWrap);
  FitSize();
}

void TLabel::SetTransparent(bool transparent) {
  m_Transparent = transparent;
  if (Label()) Label()->setAutoFillBackground(!transparent);
}

void TLabel::SetFocusControl(Controls::TWinControl* control) {
  // The free notification lets Notification clear the pointer when the control goes first, so the
  // old control's is taken back before the pointer changes.
  if (m_FocusControl) m_FocusControl->RemoveFreeNotification(this);
  m_FocusControl = control;
  if (control) control->FreeNotification(this);
  if (Label()) Label()->setBuddy(control ? control->Widget() : nullptr);
  // UpdateText treats & by whether there is a buddy, so it must run after setBuddy.
  UpdateText();
}

void TLabel::FitSize() {
  if (!m_AutoSize || !Label()) return;
  if (m_WordWrap) {
    SetHeight(Label()->heightForWidth(GetWidth()));
  } else {
    const QSize hint = Label()->sizeHint();
    SetBounds(GetLeft(), GetTop(), hint.width(), hint.height());
  }
}

void TLabel::ColorChanged() {
  TControl::ColorChanged();
  // Set again after the base call, so that the fill follows Transparent whatever the base did with
  // it.
  if (Label()) Label()->setAutoFillBackground(!m_Transparent);
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  // The font's colour is the text's; the default one keeps the style's
  // text colours, the greyed one of a disabled label among them.
  if (Label() && GetFont()->GetColor() != Graphics::clWindowText) {
    QPalette palette = Label()->palette();
    // The Disabled group is left out, so a disabled label keeps its own text colour even with a
    // coloured font.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::WindowText, Vcl::ToQColor(GetFont()->GetColor()));
    Label()->setPalette(palette);
  }
  FitSize();
}

void TLabel::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TControl::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_FocusControl) {
    m_FocusControl = nullptr;
    UpdateText();
  }
}

}  // namespace Stdctrls
