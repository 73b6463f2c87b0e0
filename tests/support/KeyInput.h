#pragma once
// Keys as the user types them: real Qt events sent to a widget, and Qt's
// texts as the Shift-JIS the tests' literals are.
#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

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

inline std::string S(const QString& text) { return Vcl::ToAnsiString(text).c_str(); }

}  // namespace testsupport
