/*
 * Puts up modal message boxes, either from a list of buttons or from Windows-style flags. The flag
 * versions decode buttons, icon and default into a list and two indexes, then hand over to
 * AskMessage. That one asks the modal hook if one is set, and otherwise builds a QMessageBox and
 * maps the clicked button back to its answer.
 */
#include "dialogs/MessageBox.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "bridge/QtApplication.h"
#include "controls/TWinControl.h"
#include "bridge/QtText.h"
#include "dialogs/ModalHook.h"

namespace Vcl {
namespace {

// The icon is a number in bits 4 to 7, not separate bits, so it is compared whole: 0x134 & 0xF0 is
// 0x30, a warning.
QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The low four bits choose the set; an unknown value gives OK alone. The order here is what the
// default button index counts in.
std::vector<TMessageButton> ButtonsOf(int flags) {
  const TMessageButton ok{IDOK, u"OK"};
  const TMessageButton cancel{IDCANCEL, u"キャンセル"};
  const TMessageButton yes{IDYES, u"はい(&Y)"};
  const TMessageButton no{IDNO, u"いいえ(&N)"};
  const TMessageButton abort{IDABORT, u"中止(&A)"};
  const TMessageButton retry{IDRETRY, u"再試行(&R)"};
  const TMessageButton ignore{IDIGNORE, u"無視(&I)"};
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
  }
}

}  // namespace

// The list must not be empty, and cancelIndex must be below its size, as the last line indexes
// with it.
int AskMessage(const AnsiString& text, const AnsiString& caption, int iconFlags,
               const std::vector<TMessageButton>& buttons, int defaultIndex, int cancelIndex,
               Controls::TWinControl* owner) {
  // Returns before any Qt object is made, so a hooked call needs no application. The hook's answer
  // is passed on unchecked.
  if (HasModalHook()) {
    TModalRequest request;
    request.Kind = TModalRequest::mkMessage;
    request.Owner = owner;
    request.Caption = caption;
    request.Text = text;
    request.Flags = iconFlags;
    for (const TMessageButton& b : buttons) request.Buttons.push_back(b.answer);
    return AskModalHook(request);
  }
  // Must come before the box, since Qt widgets need an application object.
  EnsureQtApplication();
  QWidget* parent = owner && owner->Widget() ? owner->Widget()->window() : nullptr;
  QMessageBox box(IconOf(iconFlags), ToQString(caption), ToQString(text), QMessageBox::NoButton, parent);
  std::vector<QPushButton*> added;
  // All buttons share one role, so the answer is found by comparing pointers; added runs parallel
  // to buttons.
  for (const TMessageButton& b : buttons)
    added.push_back(box.addButton(QString::fromUtf16(b.caption), QMessageBox::AcceptRole));
  if (defaultIndex >= 0 && defaultIndex < static_cast<int>(added.size()))
    box.setDefaultButton(added[static_cast<std::size_t>(defaultIndex)]);
  if (cancelIndex >= 0 && cancelIndex < static_cast<int>(added.size()))
    box.setEscapeButton(added[static_cast<std::size_t>(cancelIndex)]);
  box.exec();
  for (std::size_t i = 0; i < added.size(); ++i)
    if (box.clickedButton() == added[i]) return buttons[i].answer;
  // Reached when the box closed without one of these buttons: the cancel answer if there is one,
  // else the first.
  return cancelIndex >= 0 ? buttons[static_cast<std::size_t>(cancelIndex)].answer : buttons.front().answer;
}

int MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  return MessageBox(nullptr, text, caption, flags);
}

int MessageBox(Controls::TWinControl* owner, const AnsiString& text, const AnsiString& caption, int flags) {
  const std::vector<TMessageButton> buttons = ButtonsOf(flags);
  int cancelIndex = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].answer == IDCANCEL) cancelIndex = static_cast<int>(i);
  // A lone OK also serves for Esc. MB_YESNO has no cancel button, so its index stays -1.
  if (buttons.size() == 1) cancelIndex = 0;
  // MB_DEFBUTTON2 is 0x100, giving index 1. An index past the end, such as MB_DEFBUTTON3 with two
  // buttons, falls back to the first.
  const int defaultIndex = (flags >> 8) & 0x0F;
  return AskMessage(text, caption, flags & 0xF0, buttons,
                    defaultIndex < static_cast<int>(buttons.size()) ? defaultIndex : 0, cancelIndex, owner);
}

}  // namespace Vcl
