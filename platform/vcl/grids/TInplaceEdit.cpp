/*
 * Couples a line edit to the grid cell it covers. Typed text flows through Change into the grid's
 * EditorTextChanged, while KeyDown ends the grid's editor mode or hands it movement keys. Change
 * and CMVisibleChanged touch the grid only while it still names this editor as its m_Editor.
 * Application-wide focus changes are narrowed down to FocusEntered and FocusLeft.
 */
#include "grids/TInplaceEdit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "controls/VirtualKeys.h"
#include "grids/TCustomGrid.h"

namespace Grids {

namespace {

// The control of the program a widget belongs to; null for none.
Controls::TWinControl* ControlOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (auto* control = dynamic_cast<Controls::TWinControl*>(Vcl::EventSinkOf(widget))) return control;
  return nullptr;
}

}  // namespace

TInplaceEdit::TInplaceEdit(Classes::TComponent* AOwner) : TCustomEdit(AOwner, Vcl::NewWidget<QLineEdit>()) {
  SetVisible(false);
  m_FocusWatch = std::make_unique<QObject>();
  // m_FocusWatch is the context of the connection, so destroying it disconnects the lambda that
  // captures this.
  QObject::connect(qApp, &QApplication::focusChanged, m_FocusWatch.get(),
                   [this](QWidget* from, QWidget* to) { FocusChanged(from, to); });
}

TInplaceEdit::~TInplaceEdit() { m_FocusWatch.reset(); }

void TInplaceEdit::FocusChanged(QWidget* from, QWidget* to) {
  QWidget* own = Widget();
  if (!own || from == to || GetComponentState().Contains(Classes::csDestroying)) return;
  // A FocusLeft handler may free this editor, so the token is checked before FocusEntered runs.
  const auto life = LifeToken();
  if (from == own) Vcl::CallGuarded([&] { FocusLeft(ControlOf(to)); });
  if (life.expired()) return;
  if (to == own) Vcl::CallGuarded([&] { FocusEntered(ControlOf(from)); });
}

void TInplaceEdit::Change() {
  if (!m_Loading && m_Grid && m_Grid->m_Editor == this && GetVisible()) m_Grid->EditorTextChanged(GetText());
  TCustomEdit::Change();
}

void TInplaceEdit::CMVisibleChanged(Messages::TMessage& Message) {
  TCustomEdit::CMVisibleChanged(Message);
  if (!Message.WParam && m_Grid && m_Grid->m_Editor == this) m_Grid->m_EditorShowing = false;
}

void TInplaceEdit::KeyDown(Controls::Word& Key, Classes::TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  if (!m_Grid || Key == 0) return;
  switch (Key) {
    case VK_ESCAPE:
      m_Grid->EditorTextChanged(m_Original);
      // The cell already has its old text back; m_Loading keeps Change from writing it to the grid
      // again.
      m_Loading = true;
      SetText(m_Original);
      m_Loading = false;
      m_Grid->SetEditorMode(false);
      Key = 0;
      break;
    case VK_RETURN:
      m_Grid->SetEditorMode(false);
      Key = 0;
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      m_Grid->KeyDown(Key, Shift);
      Key = 0;
      break;
    default:
      break;
  }
}

}  // namespace Grids
