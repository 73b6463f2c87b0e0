// OnCanResize: asked before every change of size, from the program, from
// the layout and from the window system; what it refuses is put back.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"

namespace {

struct Asked {
  int width;
  int height;
};

// Counts the questions and the resizes of a form that starts at 300 x 200. The handler refuses
// until a test sets allow.
class CanResize : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the handler is assigned, so the starting size is neither asked about nor refused.
    form.SetBounds(10, 10, 300, 200);
    form.OnCanResize = [this](TObject*, int& width, int& height, bool& resize) {
      asked.push_back({width, height});
      resize = allow;
      // The handler may write back another size: a wish for 333 becomes 350.
      if (width == 333) width = 350;
    };
    form.OnResize = [this](TObject*) { ++resized; };
  }
  TForm form{nullptr};
  std::vector<Asked> asked;
  bool allow = false;
  int resized = 0;
};

TEST_F(CanResize, ARefusedSizeStaysWhileTheMoveIsMade) {
  form.SetBounds(40, 50, 400, 250);
  // The position is taken and the old size kept: 40 + 300 = 340 and 50 + 200 = 250.
  EXPECT_EQ(form.GetBoundsRect(), TRect(40, 50, 340, 250));
  form.SetClientWidth(500);
  EXPECT_EQ(form.GetWidth(), 300);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].width, 400);
  EXPECT_EQ(asked[0].height, 250);
  // A move alone asks nothing.
  form.SetLeft(60);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(resized, 0);
}

TEST_F(CanResize, AnAllowedSizeMayBeChangedByTheHandler) {
  allow = true;
  form.SetBounds(10, 10, 333, 220);
  EXPECT_EQ(form.GetWidth(), 350);
  EXPECT_EQ(form.GetHeight(), 220);
  EXPECT_EQ(resized, 1);
}

TEST_F(CanResize, TheWindowSystemsRefusedSizeIsPutBack) {
  form.Show();
  QCoreApplication::processEvents();
  const QSize before = form.Widget()->size();
  form.Widget()->resize(420, 330);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Widget()->size(), before);
  EXPECT_EQ(form.GetWidth(), before.width());
  ASSERT_FALSE(asked.empty());
  // Putting the old size back raises no further question, or the last entry would hold the old
  // width.
  EXPECT_EQ(asked.back().width, 420);
  allow = true;
  form.Widget()->resize(420, 330);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.GetWidth(), 420);
  EXPECT_EQ(form.GetHeight(), 330);
}

TEST_F(CanResize, AnAlignedControlIsAskedWhenItsParentLaysItOut) {
  allow = true;
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetAlign(alClient);
  std::vector<std::string> seen;
  panel->OnCanResize = [&](TObject*, int& width, int& height, bool& resize) {
    seen.push_back(std::to_string(width) + "x" + std::to_string(height));
    // The panel fills the form's client area, so it is asked for 340 and agrees, then for 380 and
    // refuses. It stays at 340 although the form itself has grown.
    resize = width < 350;
  };
  form.SetClientWidth(340);
  EXPECT_EQ(panel->GetWidth(), 340);
  form.SetClientWidth(380);
  EXPECT_EQ(panel->GetWidth(), 340) << "the layout's size is refused as well";
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().substr(0, 3), "380");
}

}  // namespace
