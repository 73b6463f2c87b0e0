#pragma once
// The user of a modal dialog in a test: what the dialog shows is looked at
// and answered by one function, and message boxes on top of it are
// answered with OK and kept.
#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "StdCtrls.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalScript.h"

namespace choicetest {

template <class TDialog>
class TDialogUser {
 public:
  // act sees the dialog each time the modal loop asks; what it answers
  // closes the dialog unless its own clicks have.
  explicit TDialogUser(std::function<int(TDialog&)> act)
      : m_Script([this, act = std::move(act)](Vcl::TModalRequest& request) {
          if (request.Kind == Vcl::TModalRequest::mkMessage) {
            messages.push_back(request.Text.c_str());
            return static_cast<int>(mrOk);
          }
          return act(*static_cast<TDialog*>(request.Source));
        }) {}

  std::vector<std::string> messages;

 private:
  testsupport::TModalScript m_Script;
};

inline void Click(TButton* button) {
  static_cast<QAbstractButton*>(button->Widget())->click();
  QCoreApplication::processEvents();
}

// Keys into the box's text field as the user types them.
inline void Type(TComboBox* box, const char* text) {
  QLineEdit* edit = static_cast<QComboBox*>(box->Widget())->lineEdit();
  for (const QChar c : Vcl::ToQString(text)) testsupport::SendKey(edit, 0, Qt::NoModifier, QString(c));
}

// Empties the box's text field with the keys a user would press.
inline void Erase(TComboBox* box) {
  QLineEdit* edit = static_cast<QComboBox*>(box->Widget())->lineEdit();
  testsupport::SendKey(edit, Qt::Key_A, Qt::ControlModifier);
  testsupport::SendKey(edit, Qt::Key_Delete);
}

// The user picks the entry from the box's list.
inline void Choose(TComboBox* box, const char* entry) {
  auto* combo = static_cast<QComboBox*>(box->Widget());
  const int index = combo->findText(Vcl::ToQString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

inline void Press(TWinControl* control, int key) {
  QWidget* target = control->Widget();
  if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
  testsupport::SendKey(target, key);
  QCoreApplication::processEvents();
}

inline std::vector<std::string> Entries(TComboBox* box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box->GetItems()->GetCount(); ++i) entries.push_back(box->GetItems()->Get(i).c_str());
  return entries;
}

inline std::string Text(TComboBox* box) { return box->GetText().c_str(); }

}  // namespace choicetest
