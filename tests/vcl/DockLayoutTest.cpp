// The layer's dock manager writes its zones as a layout and docks the
// named controls again from one; an undock size given before a dock stays.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"

namespace {

// Packs four bytes, lowest first, the way the saved layout holds its numbers: 300 becomes 2C 01 00
// 00. Going through the unsigned type keeps the sign out of the shifts, so -1 gives four FF bytes.
std::string LayoutInt32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                     static_cast<char>(u >> 24)};
}

// The byte count goes first and no terminator follows, so "beta" is 04 00 00 00 and four letters,
// and an empty name is just four zero bytes.
std::string LayoutText(const std::string& text) { return LayoutInt32(static_cast<std::int32_t>(text.size())) + text; }

// Gives each test a shown host form with a docking panel and two floating forms named alpha and
// beta. The host owns the panel and both forms, so freeing it in TearDown frees them too, and
// `forms` only borrows its pointers.
class DockLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    host = new TForm(nullptr);
    host->SetBounds(0, 0, 600, 500);
    site = new TPanel(host);
    site->SetParent(host);
    site->SetBounds(0, 0, 200, 400);
    site->SetDockSite(true);
    site->SetUseDockManager(true);
    host->Show();
    for (const char* name : {"alpha", "beta"}) {
      auto* form = new TForm(host);
      form->SetName(name);
      form->SetDragKind(dkDock);
      form->SetBounds(700, 100, 150, 120);
      form->Show();
      forms.push_back(form);
    }
  }
  void TearDown() override { host->Free(); }

  std::string Saved() {
    TMemoryStream stream;
    site->GetDockManager()->SaveToStream(&stream);
    return std::string(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
  }

  TForm* host = nullptr;
  TPanel* site = nullptr;
  std::vector<TForm*> forms;
};

TEST_F(DockLayout, WritesZonesAndDocksThemAgainInOrder) {
  forms[0]->ManualDock(site, nullptr, alNone);
  forms[1]->ManualDock(site, forms[0], alBottom);
  TDockTree* manager = site->GetDockManager();
  const int first = manager->GetZoneRect(forms[0]).Height();
  const int second = manager->GetZoneRect(forms[1]).Height();
  // The zones share the site's area along its long side.
  const int length = first + second;
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  const std::string layout = Saved();
  // A count comes first, then for each zone its control's name, a visibility byte and its size
  // along the shared side.
  EXPECT_EQ(layout, LayoutInt32(2) + LayoutText("alpha") + std::string(1, '\1') + LayoutInt32(first) +
                        LayoutText("beta") + std::string(1, '\1') + LayoutInt32(second));

  // Back the other way round, the second hidden; an unknown name and an
  // empty one are passed over.
  for (TForm* form : forms) form->ManualFloat(TRect(700, 100, 850, 220));
  TMemoryStream stream;
  const std::string bytes = LayoutInt32(4) + LayoutText("beta") + std::string(1, '\1') + LayoutInt32(100) +
                            LayoutText("nobody") + std::string(1, '\1') + LayoutInt32(5) + LayoutText("alpha") +
                            std::string(1, '\0') + LayoutInt32(300) + LayoutText("") + std::string(1, '\1') +
                            LayoutInt32(5);
  stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
  stream.SetPosition(0);
  manager->LoadFromStream(&stream);
  // Entries that are passed over must still be read in full, or the next one would start at the
  // wrong byte.
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());
  ASSERT_EQ(manager->GetZoneCount(), 2);
  EXPECT_EQ(manager->GetZoneControl(0), forms[1]);
  EXPECT_EQ(manager->GetZoneControl(1), forms[0]);
  EXPECT_FALSE(forms[0]->GetVisible());
  EXPECT_TRUE(forms[1]->GetVisible());
  // Beta was given 100 but is the only visible zone, so it takes the whole length; hidden alpha
  // keeps its 300.
  EXPECT_EQ(Saved(), LayoutInt32(2) + LayoutText("beta") + std::string(1, '\1') + LayoutInt32(length) +
                         LayoutText("alpha") + std::string(1, '\0') + LayoutInt32(300));
}

TEST_F(DockLayout, RefusesLayoutsThatAreNotWhole) {
  // In order: no count, a negative count, a count with no entry, far more entries promised than
  // present, a name length of 50 with five bytes behind it, and a final size one byte short.
  const std::string cases[] = {
      "",
      LayoutInt32(-1),
      LayoutInt32(1),
      LayoutInt32(100000) + LayoutText("alpha") + std::string(1, '\1') + LayoutInt32(5),
      LayoutInt32(1) + LayoutInt32(50) + "alpha",
      LayoutInt32(1) + LayoutText("alpha") + std::string(1, '\1') + LayoutInt32(5).substr(0, 3),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    TMemoryStream stream;
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
    stream.SetPosition(0);
    std::vector<TDockLayoutEntry> layout;
    EXPECT_FALSE(TDockTree::ReadLayout(&stream, layout));
    stream.SetPosition(0);
    EXPECT_THROW(site->GetDockManager()->LoadFromStream(&stream), EReadError);
    // The fourth case opens with a complete alpha entry, so this also shows that a broken layout
    // leaves none of its controls docked.
    EXPECT_EQ(site->GetDockClientCount(), 0);
  }
}

TEST_F(DockLayout, AnUndockSizeGivenBeforeTheDockStays) {
  TForm* form = forms[0];
  form->ManualDock(site, nullptr, alNone);
  EXPECT_EQ(form->GetUndockWidth(), 150);  // the floating size, taken by the dock
  form->ManualFloat(TRect(700, 100, 880, 260));
  // Neither value matches the floating 180 by 160, so a dock that took the floating size again
  // would fail the checks below.
  form->SetUndockWidth(222);
  form->SetUndockHeight(111);
  form->ManualDock(site, nullptr, alNone);
  EXPECT_EQ(form->GetUndockWidth(), 222);
  EXPECT_EQ(form->GetUndockHeight(), 111);
  // Floating again forgets that it was given: the next dock takes the size.
  form->ManualFloat(TRect(700, 100, 860, 230));
  form->ManualDock(site, nullptr, alNone);
  EXPECT_EQ(form->GetUndockWidth(), 160);
  EXPECT_EQ(form->GetUndockHeight(), 130);
}

}  // namespace
