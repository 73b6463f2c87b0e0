/*
 * Paints a one-line text bar docked at the bottom, and can take that text from the application's
 * hints. While AutoHint is on, each hint reported by the application passes through SetSimpleText,
 * which repaints only when the text differs.
 */
#include "comctrls/TStatusBar.h"

#include "forms/TApplication.h"
#include "graphics/TCanvas.h"

namespace Comctrls {

TStatusBar::TStatusBar(Classes::TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 150, 19);
  SetAlign(Controls::alBottom);
}

TStatusBar::~TStatusBar() {
  BeforeDestruction();
  // The registered listener captures this, so it has to be withdrawn before the object goes.
  SetAutoHint(false);
}

void TStatusBar::SetSimpleText(const AnsiString& text) {
  if (text == m_SimpleText) return;
  m_SimpleText = text;
  Invalidate();
}

void TStatusBar::SetAutoHint(bool autoHint) {
  if (autoHint == m_AutoHint) return;
  m_AutoHint = autoHint;
  if (autoHint)
    Forms::Application->AddHintListener(this, [this](const AnsiString& hint) { SetSimpleText(hint); });
  else
    Forms::Application->RemoveHintListener(this);
}

void TStatusBar::Paint() {
  Graphics::TCanvas* canvas = GetCanvas();
  const TRect r = GetClientRect();
  canvas->GetBrush()->SetColor(GetColor());
  canvas->FillRect(r);
  if (m_SimpleText.IsEmpty()) return;
  canvas->SetFont(GetFont());
  canvas->GetBrush()->SetStyle(Graphics::bsClear);
  const TSize extent = canvas->TextExtent(m_SimpleText);
  TRect text = r;
  text.Left += 2;
  // Centres the text vertically: in a bar 19 high, text 13 high starts 3 below the top.
  canvas->TextRect(text, text.Left, r.Top + (r.Height() - extent.cy) / 2, m_SimpleText);
}

}  // namespace Comctrls
