// The track bar: its position held within its range, OnChange on every
// change (the program's too, once per change), and its settings on the
// slider the user sees.
#include <gtest/gtest.h>

#include <QtWidgets/QSlider>

#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"

namespace {

QSlider* SliderOf(TTrackBar& bar) { return static_cast<QSlider*>(bar.Widget()); }

TEST(TrackBar, PositionIsHeldInItsRangeAndEveryChangeIsTold) {
  TForm form(nullptr);
  auto* bar = new TTrackBar(&form);
  bar->SetParent(&form);
  std::vector<int> told;
  bar->OnChange = [&](System::TObject* sender) {
    EXPECT_EQ(bar, sender);
    told.push_back(bar->GetPosition());
  };
  bar->SetMin(1);  // the position 0 moves up with it
  bar->SetMax(100);
  struct Case {
    int set, held;
  };
  for (const Case& c : {Case{0, 1}, Case{150, 100}, Case{80, 80}, Case{80, 80}, Case{-5, 1}}) {
    bar->SetPosition(c.set);
    EXPECT_EQ(c.held, bar->GetPosition()) << c.set;
    EXPECT_EQ(c.held, SliderOf(*bar)->value()) << c.set;
  }
  EXPECT_EQ((std::vector<int>{1, 100, 80, 1}), told);

  // The user's move.
  SliderOf(*bar)->setValue(42);
  EXPECT_EQ(42, bar->GetPosition());
  EXPECT_EQ(42, told.back());

  // A range that shrinks below the position takes the position along.
  bar->SetMax(30);
  EXPECT_EQ(30, bar->GetPosition());
  EXPECT_EQ(30, told.back());
}

TEST(TrackBar, PageSizeFrequencyAndTickMarksReachTheSlider) {
  TForm form(nullptr);
  auto* bar = new TTrackBar(&form);
  bar->SetParent(&form);
  bar->SetMax(100);
  bar->SetPageSize(5);
  bar->SetFrequency(10);
  bar->SetTickMarks(Comctrls::tmBoth);
  EXPECT_EQ(5, SliderOf(*bar)->pageStep());
  EXPECT_EQ(10, SliderOf(*bar)->tickInterval());
  EXPECT_EQ(QSlider::TicksBothSides, SliderOf(*bar)->tickPosition());
  SliderOf(*bar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(5, bar->GetPosition());
}

TEST(TrackBar, ChangeHandlerThatFreesItsTrackBarEndsTheChange) {
  TForm form(nullptr);
  auto* bar = new TTrackBar(&form);
  bar->SetParent(&form);
  bar->SetMax(10);
  bool freed = false;
  bar->OnChange = [&](System::TObject*) {
    freed = true;
    delete bar;
  };
  bar->SetPosition(3);
  EXPECT_TRUE(freed);
}

}  // namespace
