#pragma once
// Keys as the user types them: real Qt events sent to a widget, and Qt's
// texts as the Shift-JIS the tests' literals are.
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <string>

#include "bridge/QtText.h"

namespace testsupport {

// The modifier keys let go after a key pressed with them, as the user's
// hand does. Qt keeps the keyboard's state from the last key press sent to
// a widget (a real keyboard's releases reach it from the system, which
// these events never do): a press of no key with nothing held, where the
// focus is (else at fallback), tells it the modifiers are up. Without it,
// Shift or Ctrl would still count as held for whatever comes next, a later
// test's plain double click too.
inline void ReleaseModifiers(Qt::KeyboardModifiers held, QWidget* fallback = nullptr) {
  if (held == Qt::NoModifier) return;
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
  if (!target) return;
  QKeyEvent none(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &none);
}

// A press and a release of key with the modifiers held, typing text.
inline void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString()) {
  const QPointer<QWidget> alive = widget;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &release);
  ReleaseModifiers(modifiers, alive);
}

// A key as the user presses it: to the widget with the focus, the release
// to the one that has it then.
inline void KeyToFocus(int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(target, &press);
  if (QWidget* now = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(now, &release);
  }
  ReleaseModifiers(mods);
}

inline std::string S(const QString& text) { return Vcl::ToAnsiString(text).c_str(); }

}  // namespace testsupport
