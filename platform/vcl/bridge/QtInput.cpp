/*
 * Translates Qt's input events and states value by value, keeping no state of its own. VirtualKey
 * and TypedChar read the same key event independently: one identifies the key, the other the
 * character, and either answers 0 when it has nothing to give. ShiftState folds modifiers and
 * mouse buttons into one set, and CurrentShiftState feeds it the present ones.
 */
#include "bridge/QtInput.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include "controls/VirtualKeys.h"

namespace Vcl {

bool IsUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      return true;
    default:
      return false;
  }
}

Classes::TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  Classes::TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift << Classes::ssShift;
  if (modifiers & Qt::ControlModifier) shift << Classes::ssCtrl;
  if (modifiers & Qt::AltModifier) shift << Classes::ssAlt;
  if (buttons & Qt::LeftButton) shift << Classes::ssLeft;
  if (buttons & Qt::RightButton) shift << Classes::ssRight;
  if (buttons & Qt::MiddleButton) shift << Classes::ssMiddle;
  return shift;
}

// The modifiers are queried from the window system at this moment, while the buttons are those Qt
// has seen in events so far.
Classes::TShiftState CurrentShiftState() {
  return ShiftState(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}

// Buttons other than right and middle, such as back and forward, count as left.
Controls::TMouseButton MouseButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return Controls::mbRight;
  if (button == Qt::MiddleButton) return Controls::mbMiddle;
  return Controls::mbLeft;
}

Controls::Word VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    // Keypad digits share their Qt codes with the top row, and only the modifier tells them apart.
    // Letters have codes above Key_9, so the second test keeps them out. Keypad 7 gives VK_NUMPAD0
    // + 7.
    if ((event.modifiers() & Qt::KeypadModifier) && key <= Qt::Key_9)
      return static_cast<Controls::Word>(VK_NUMPAD0 + (key - Qt::Key_0));
    // For these keys both Qt and Windows use the ASCII code, letters in upper case: A is 0x41 in
    // either.
    return static_cast<Controls::Word>(key);
  }
  // Function keys are numbered consecutively on both sides, so F5 gives VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<Controls::Word>(VK_F1 + (key - Qt::Key_F1));
  struct TPair {
    int qt;
    Controls::Word vk;
  };
  // Qt reports Shift+Tab as Backtab, which becomes VK_TAB again. The four arithmetic signs get the
  // keypad's codes whichever key produced them. A key that is not listed, the period for one, ends
  // in 0.
  static const TPair table[] = {
      {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
      {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},
      {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
      {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
      {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
      {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Menu, VK_APPS},       {Qt::Key_Asterisk, VK_MULTIPLY},
      {Qt::Key_Plus, VK_ADD},        {Qt::Key_Minus, VK_SUBTRACT},  {Qt::Key_Slash, VK_DIVIDE},
  };
  for (const TPair& pair : table)
    if (pair.qt == key) return pair.vk;
  return 0;
}

// These keys are settled by their code, whatever text the event carries, so Return and the
// keypad's Enter both give 13.
char TypedChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return '\t';
    default: break;
  }
  const QString text = event.text();
  // Empty text and text of several units give 0, and so does a unit outside ASCII, such as 0xE9. A
  // control character in the text, such as 1 for Ctrl+A, passes.
  if (text.size() != 1) return 0;
  const char16_t c = text.at(0).unicode();
  return c < 0x80 ? static_cast<char>(c) : 0;
}

}  // namespace Vcl
