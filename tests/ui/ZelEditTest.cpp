#include <gtest/gtest.h>

#include <string>

#include "SysUtils.h"
#include "ui/docking/ZelEdit.h"

namespace {

const std::string kNegative = "TZelEdit:0以上の正の整数である必要があります";
const std::string kPastEnd = "TZelEdit:インデックスの最大を超えています";

// The text of the layer's exception the call throws; empty when it throws none.
template <class TCall>
std::string Refusal(TCall call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.GetMessage().c_str();
  }
  return std::string();
}

TEST(ZelEdit, LinesGrowToTheIndexSetAndRefuseIndexesOutside) {
  TZelEdit edit(nullptr);
  EXPECT_EQ(Refusal([&] { edit.GetLines(0); }), kPastEnd);
  edit.SetLines(3, "四行目");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string(edit.GetLines(i).c_str()), "") << i;
  EXPECT_EQ(std::string(edit.GetLines(3).c_str()), "四行目");
  EXPECT_EQ(Refusal([&] { edit.GetLines(4); }), kPastEnd);
  EXPECT_EQ(Refusal([&] { edit.GetLines(-1); }), kNegative);
  EXPECT_EQ(Refusal([&] { edit.SetLines(-1, "x"); }), kNegative);
  // Setting inside the list replaces the line and adds none.
  edit.SetLines(1, "二行目");
  EXPECT_EQ(std::string(edit.GetLines(1).c_str()), "二行目");
  EXPECT_EQ(Refusal([&] { edit.GetLines(4); }), kPastEnd);
  // It is a view: zoom and scrolling are there.
  edit.SetZoom(150);
  EXPECT_EQ(edit.GetZoom(), 150);
}

}  // namespace
