#pragma once
// Keys as the user types them: real Qt events sent to a widget, and Qt's
// texts as the Shift-JIS the tests' literals are.
#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <string>

#include "bridge/QtText.h"

namespace testsupport {

// A press and a release of key with the modifiers held, typing text.
inline void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &release);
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
}

inline std::string S(const QString& text) { return Vcl::ToAnsiString(text).c_str(); }

}  // namespace testsupport
