// A grid's scroll bar keeps its last picture: it must look exactly as a
// plain scroll bar in the same state, before and after each change.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <functional>

#include "bridge/QtApplication.h"
#include "grids/KeptScrollBar.h"

namespace {

struct TBarState {
  const char* name;
  Qt::Orientation orientation;
  int maximum;
  int page;
  int value;
  QSize size;
  bool enabled;
};

void Apply(QScrollBar& bar, const TBarState& s) {
  bar.setRange(0, s.maximum);
  bar.setPageStep(s.page);
  bar.setValue(s.value);
  bar.resize(s.size);
  bar.setEnabled(s.enabled);
}

TEST(KeptScrollBar, LooksAsAPlainBarInEveryStateAndAfterEachChange) {
  Vcl::EnsureQtApplication();
  const TBarState states[] = {
      {"vertical at the top", Qt::Vertical, 20, 9, 0, QSize(16, 240), true},
      {"vertical scrolled", Qt::Vertical, 20, 9, 13, QSize(16, 240), true},
      {"vertical at the end", Qt::Vertical, 20, 9, 20, QSize(16, 240), true},
      {"vertical taller", Qt::Vertical, 20, 9, 13, QSize(16, 300), true},
      {"vertical disabled", Qt::Vertical, 20, 9, 13, QSize(16, 300), false},
      {"horizontal", Qt::Horizontal, 5, 1, 2, QSize(200, 16), true},
      {"horizontal, longer range", Qt::Horizontal, 50, 3, 2, QSize(200, 16), true},
  };
  QWidget parent;
  parent.resize(400, 400);
  Grids::TKeptScrollBar kept(Qt::Vertical, &parent);
  QScrollBar plain(Qt::Vertical, &parent);
  plain.move(100, 0);
  parent.show();
  for (const TBarState& s : states) {
    SCOPED_TRACE(s.name);
    // The same bar goes through every state in turn: a picture kept from
    // the state before must not show.
    kept.setOrientation(s.orientation);
    plain.setOrientation(s.orientation);
    Apply(kept, s);
    Apply(plain, s);
    const QImage expected = plain.grab().toImage();
    EXPECT_EQ(kept.grab().toImage(), expected);
    // Shown again unchanged, from the kept picture.
    EXPECT_EQ(kept.grab().toImage(), expected);
  }
}

}  // namespace
