/*
 * Builds a small grid on a shown, active form and turns its change and query events into log lines
 * that tests compare as a whole. Click sends mouse events straight to the grid, while Key and Type
 * go to whichever widget has the focus, so an editor opened by a click receives the typing.
 */
#pragma once
// A shown typed-cell grid that records its events, and real input for it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "Forms.h"
#include "dialogs/ModalHook.h"
#include "tests/support/KeyInput.h"
#include "ui/property/ZelGrid.h"

namespace gridtest {

using Log = std::vector<std::string>;

inline std::string S(const AnsiString& text) { return text.c_str(); }

// A key as the user presses it: to the widget with the focus.
inline void Key(int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
  testsupport::KeyToFocus(key, text, mods);
}

// Key codes are counted from 'a', so 'c' gives Key_C; only lower-case letters get a matching code.
inline void Type(const char* text) {
  for (const char* c = text; *c; ++c) Key(Qt::Key_A + (*c - 'a'), QString(QLatin1Char(*c)));
}

inline void Press(QWidget* widget, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

inline void Release(QWidget* widget, QPoint at) {
  // The buttons argument is the state after the event: none held here, the left one in Press.
  QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// Answers every modal box with OK after letting the test look at it.
class TModalScript {
 public:
  // The hook captures this object, so it must stay in place while installed. Scripts that overlap
  // must end in reverse order, since each puts back the hook it found.
  explicit TModalScript(std::function<int(Vcl::TModalRequest&)> answer)
      : m_Old(Vcl::SetModalHook([this, answer](Vcl::TModalRequest& request) {
          seen.push_back(S(request.Text));
          // The callback's result becomes the box's answer, so a test may also return mrNone.
          return answer(request);
        })) {}
  ~TModalScript() { Vcl::SetModalHook(m_Old); }
  Log seen;

 private:
  Vcl::TModalHook m_Old;
};

class GridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 500, 300);
    grid = new TZelGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 480, 200);
    grid->SetColCount(5);
    grid->SetRowCount(6);
    for (int c = 0; c < 5; ++c) grid->SetColWidths(c, 80);
    grid->OnChangeCellText = [this](TObject* sender, int c, int r) {
      log.push_back("change " + Cell(c, r) + (sender == grid ? "" : " wrong sender"));
    };
    grid->OnCellDataChangQuery = [this](TObject* sender, int c, int r, AnsiString before, AnsiString& after) {
      // Logged before rewrite runs, so the line shows the proposed text even when the test then
      // replaces it.
      log.push_back("query " + Cell(c, r) + " " + S(before) + "->" + S(after) + (sender == grid ? "" : " wrong sender"));
      if (rewrite) rewrite(after);
    };
    form.Show();
    // The window has to be active before the grid can take the focus that Key relies on.
    QApplication::setActiveWindow(form.Widget());
    grid->SetFocus();
    // One paint makes the row height follow the font.
    grid->Widget()->grab();
  }
  static std::string Cell(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }
  QPoint Centre(int c, int r) const {
    const TRect rect = grid->CellRect(c, r);
    return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  }
  void Click(int c, int r) {
    Press(grid->Widget(), Centre(c, r));
    // The centre is worked out again, so the release follows the cell if the press scrolled the
    // grid.
    Release(grid->Widget(), Centre(c, r));
  }

  TForm form{nullptr};
  TZelGrid* grid = nullptr;
  Log log;
  // Left empty, it lets the proposed text through unchanged.
  std::function<void(AnsiString&)> rewrite;
};

}  // namespace gridtest
