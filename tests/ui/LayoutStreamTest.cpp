// The docking layout stream: its bytes, the reader's rebuild of every kind
// of site, and streams the reader must refuse whole, with no window moved.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/KeepPicture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ModalScript.h"
#include "tests/ui/DockingTestSupport.h"
#include "ui/docking/SerializeDockingControl.h"

namespace {

using dockingtest::DockHost;
using dockingtest::TToolWindow;

std::string LayoutBytes(TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
}

// Lowest byte first, so 300 becomes 2c 01 00 00. The detour over the unsigned type makes the
// shifts of a negative value well defined: -1 gives four ff bytes.
std::string Int32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                     static_cast<char>(u >> 24)};
}

// The length counts bytes, not characters, and no terminator follows: "Zel" takes 4 + 3 = 7 bytes.
std::string Text(const std::string& text) { return Int32(static_cast<std::int32_t>(text.size())) + text; }

std::string Flag(bool flag) { return std::string(1, flag ? '\1' : '\0'); }

void PutBytes(TMemoryStream& stream, const std::string& bytes) {
  // Old bytes go first, so a shorter text leaves no tail of a longer one. Afterwards the position
  // stands at the end, and a test that reads single records must set it back to 0 itself.
  stream.Clear();
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

// At 0, 0, or where the window system's frame pushes a window put there.
bool AtOrigin(const TControl* form) {
  return form->GetLeft() >= 0 && form->GetLeft() <= 2 && form->GetTop() >= 0 && form->GetTop() <= 2;
}

class LayoutStream : public DockHost {
 protected:
  // Tab sets and panels have no names in the stream; their records are told apart by order alone.
  // Save and Load therefore take both lists from here, and a changed order changes the expected
  // bytes of the tests below.
  std::vector<TZelDockTabSet*> TabSets() const { return {tabsLeft, tabsRight}; }
  std::vector<TZelPanel*> Panels() const { return {panelLeft, panelRight, panelBottom}; }

  std::string Save() {
    TMemoryStream stream;
    TUML::SaveDockingControl(&stream, TabSets(), Panels());
    return LayoutBytes(stream);
  }
  bool Load(const std::string& bytes) {
    TMemoryStream stream;
    PutBytes(stream, bytes);
    // The stream is handed over with its position at the end, so the whole-layout reader has to
    // find the start by itself, unlike the record readers.
    return TUML::LoadDockingControl(&stream, TabSets(), Panels());
  }

  // Where every window stands, to see that a refused stream moved nothing.
  // The stream keeps no undock size of a window in a panel and no size of
  // one in a tab set: a restore shows them as only the stream can.
  std::string Snapshot(bool restorable = false) {
    // Shows, resizes and the freeing of an emptied frame may still be queued; they are let through
    // first so that the text describes a settled arrangement.
    Application->ProcessMessages();
    std::ostringstream out;
    for (TForm* form : TZelDockingFormBase::GetDockingFormList()) {
      TWinControl* site = form->GetHostDockSite();
      out << form->GetName().c_str() << " site=" << (site ? site->GetName().c_str() : "-") << " "
          << form->GetLeft() << "," << form->GetTop();
      // A floating window has no site, the cast gives null, and its size is written in both modes.
      // Just the size of a window in a tab set is dropped when restorable is set.
      if (!restorable || !dynamic_cast<TZelDockTabSet*>(site))
        out << " " << form->GetWidth() << "x" << form->GetHeight();
      out << (form->GetVisible() ? " shown" : " hidden");
      if (!restorable || !dynamic_cast<TZelPanel*>(site))
        out << " undock=" << form->GetUndockWidth() << "x" << form->GetUndockHeight();
      out << "\n";
    }
    // A frame frees itself once its last page leaves, so a vanished or an extra frame shows up
    // here as a missing or added line.
    for (TfrmZelPageControl* frame : TfrmZelPageControl::GetPageControlFormList())
      out << frame->GetName().c_str() << " pages=" << frame->pc->GetPageCount() << " " << frame->GetLeft() << ","
          << frame->GetTop() << (frame->GetVisible() ? " shown" : " hidden") << "\n";
    // Tells apart a panel that collapsed from one that merely lost a client, since the size and
    // the number of clients are both written.
    for (TWinControl* site : std::vector<TWinControl*>{panelLeft, panelRight, panelBottom, tabsLeft, tabsRight})
      out << site->GetName().c_str() << " " << site->GetWidth() << "x" << site->GetHeight()
          << (site->GetVisible() ? " shown" : " hidden") << " clients=" << site->GetDockClientCount() << "\n";
    return out.str();
  }

  // Two windows stacked in the left panel, two as pages of a floating
  // page-control form, one in the right tab set, one floating and one
  // floating hidden.
  void Arrange() {
    // Tests reach these windows by the order of their creation: windows[5] is frmFloat and
    // windows.back() is frmHidden. A window added in between shifts those numbers and the saved
    // records too.
    TToolWindow* project = Tool("frmProjectView", "プロジェクト", TRect(1000, 100, 1240, 400));
    TToolWindow* objects = Tool("frmObjectView", "オブジェクト", TRect(1000, 450, 1240, 700));
    TToolWindow* props = Tool("frmPropertyEditor", "プロパティ", TRect(1300, 100, 1600, 400));
    TToolWindow* info = Tool("frmClassInfo", "クラス情報", TRect(1300, 450, 1600, 700));
    TToolWindow* classes = Tool("frmClassView", "クラス", TRect(1650, 100, 1900, 400));
    TToolWindow* floating = Tool("frmFloat", "浮動", TRect(500, 300, 760, 480));
    TToolWindow* hidden = Tool("frmHidden", "隠れ", TRect(520, 320, 700, 420));
    project->ManualDock(panelLeft, nullptr, alNone);
    // Docked below the first one, which makes it zone 1 of the panel's dock tree; the record test
    // reads the zones in that order.
    objects->ManualDock(panelLeft, project, alBottom);
    // Gets no name here; the tests expect it to carry frmZelPageControl, under which it is saved
    // and found again. Its rectangle of 420, 120, 720, 420 is saved as left, top, width 300 and
    // height 300.
    auto* frame = new TfrmZelPageControl(host);
    frame->SetBoundsRect(TRect(420, 120, 720, 420));
    frame->Show();
    props->ManualDock(frame->pc, props, alClient);
    classes->ManualDock(frame->pc, classes, alClient);
    // The index of the active page is the last number of the frame's record, so it is fixed here
    // at 0.
    frame->pc->SetActivePageIndex(0);
    info->ManualDock(tabsRight, info, alClient);
    // Hidden after the others are placed; its record keeps the place and size but begins with a
    // zero flag.
    hidden->Hide();
    (void)floating;
    Application->ProcessMessages();
  }
};

TEST_F(LayoutStream, EmptyArrangementBytes) {
  // P = 0 right after the mark, two empty tab sets, F = 0 right after the
  // floating mark, then the three collapsed panels with empty layouts.
  std::string expected = "DockingSaveData,Ver.1.00" + Int32(0) + Int32(0) + Int32(0) + "LoatingWindowData,Ver.1.00" +
                         Int32(0);
  // An empty panel takes 13 bytes: one for the flag, four each for width and height, and four for
  // a layout count of 0.
  for (TZelPanel* panel : Panels())
    expected += Flag(panel->GetVisible()) + Int32(panel->GetWidth()) + Int32(panel->GetHeight()) + Int32(0);
  EXPECT_EQ(Save(), expected);
  EXPECT_TRUE(Load(expected));

  // Without tab sets and panels the stream ends after the floating records.
  TMemoryStream bare;
  TUML::SaveDockingControl(&bare, {}, {});
  EXPECT_EQ(LayoutBytes(bare), "DockingSaveData,Ver.1.00" + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(0));
  // The same stream is read back without being rewound, and the two empty lists must match those
  // it was saved with, or bytes would be missing or left over.
  EXPECT_TRUE(TUML::LoadDockingControl(&bare, {}, {}));

  // Writing appends where the stream stands.
  TMemoryStream after;
  PutBytes(after, "xy");
  after.SetPosition(2);
  TUML::SaveDockingControl(&after, {}, {});
  // Writing keeps the two bytes that stood before, whereas reading a whole layout refuses anything
  // in front of the mark, as the refusal test shows with its leading x.
  EXPECT_EQ(LayoutBytes(after), "xyDockingSaveData,Ver.1.00" + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(0));
}

TEST_F(LayoutStream, RecordsOfEveryKindOfSite) {
  Arrange();
  const std::string bytes = Save();
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  // The 1 counts the page-control forms and the 2 the pages of this one. For each page come a
  // flag, the name and the undock size; the loop takes the clients in page order.
  std::string expected = "DockingSaveData,Ver.1.00" + Int32(1) + Text("frmZelPageControl") + Int32(2);
  for (TControl* client : {frame->pc->GetDockClients(0), frame->pc->GetDockClients(1)})
    expected += Flag(true) + Text(client->GetName().c_str()) + Int32(client->GetUndockWidth()) +
                Int32(client->GetUndockHeight());
  expected += Flag(true) + Int32(frame->GetUndockWidth()) + Int32(frame->GetUndockHeight()) + Flag(true) +
              Int32(420) + Int32(120) + Int32(300) + Int32(300) + Int32(0);
  expected += Int32(0);  // the left tab set
  // The undock size comes from the rectangle the window had while floating: 1600 - 1300 = 300 wide
  // and 700 - 450 = 250 high.
  expected += Int32(1) + Flag(true) + Text("frmClassInfo") + Int32(300) + Int32(250);
  // Two windows float. Each record holds the visible flag, the name, the undock size, then left,
  // top, width and height: for frmFloat 760 - 500 = 260 and 480 - 300 = 180, written twice because
  // both sizes agree.
  expected += "LoatingWindowData,Ver.1.00" + Int32(2) + Flag(true) + Text("frmFloat") + Int32(260) + Int32(180) +
              Int32(500) + Int32(300) + Int32(260) + Int32(180) + Flag(false) + Text("frmHidden") + Int32(180) +
              Int32(100) + Int32(520) + Int32(320) + Int32(180) + Int32(100);
  // The heights of the zones depend on how the tree split the panel, so they are asked for and not
  // written as numbers.
  TDockTree* left = panelLeft->GetDockManager();
  expected += Flag(true) + Int32(panelLeft->GetWidth()) + Int32(panelLeft->GetHeight()) + Int32(2) +
              Text("frmProjectView") + Flag(true) + Int32(left->GetZoneRect(left->GetZoneControl(0)).Height()) +
              Text("frmObjectView") + Flag(true) + Int32(left->GetZoneRect(left->GetZoneControl(1)).Height());
  for (TZelPanel* panel : {panelRight, panelBottom})
    expected += Flag(panel->GetVisible()) + Int32(panel->GetWidth()) + Int32(panel->GetHeight()) + Int32(0);
  EXPECT_EQ(bytes, expected);
}

// Equal bytes alone would miss a window that the writer and reader both leave out, so the snapshot
// is compared as well, less the sizes the stream does not keep.
TEST_F(LayoutStream, RestoringGivesTheSameBytesBack) {
  Arrange();
  const std::string saved = Save();
  const std::string before = Snapshot(true);
  // Over the standing arrangement: parking empties the frame, which frees
  // itself and is made again by name.
  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Save(), saved);
  EXPECT_EQ(Snapshot(true), before);
  // Everything somewhere else: floating, the frame gone, the panel empty.
  for (TToolWindow* window : windows) window->ManualFloat(TRect(1500, 500, 1700, 700));
  // Gives the frame, now without pages, its chance to go before the next line insists that it is
  // gone.
  Application->ProcessMessages();
  ASSERT_TRUE(TfrmZelPageControl::GetPageControlFormList().empty());
  // Without a real difference here the load below could do nothing and still pass.
  ASSERT_NE(Snapshot(true), before);

  ASSERT_TRUE(Load(saved));
  EXPECT_EQ(Save(), saved);
  EXPECT_EQ(Snapshot(true), before);
  // Asked for anew, because the frame that Arrange made has been freed and this one was built by
  // the reader.
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  EXPECT_EQ(frame->GetName(), AnsiString("frmZelPageControl"));
  EXPECT_EQ(frame->GetOwner(), host);
  EXPECT_EQ(frame->pc->GetActivePageIndex(), 0);
  // It was floated to 1500 above, so 520 can only come from the stream.
  TToolWindow* hidden = windows.back();
  EXPECT_FALSE(hidden->GetVisible());
  EXPECT_EQ(hidden->GetLeft(), 520);
  EXPECT_TRUE(hidden->GetFloating());
}

// Every kind of site before saving and after restoring: the two pictures
// must look alike.
TEST_F(LayoutStream, PicturesBeforeSavingAndAfterRestoring) {
  Arrange();
  QScreen* screen = QGuiApplication::primaryScreen();
  testsupport::KeepPicture(screen->grabWindow(0, 0, 0, 900, 600).toImage(), "zelmo-docking-pictures",
                           "layout-before-saving.png");
  const std::string saved = Save();
  // This place lies outside the 900 by 600 pixels that are grabbed, while the saved places of the
  // frame and the floating window lie inside, so a window that was not brought back is missing
  // from the second picture.
  for (TToolWindow* window : windows) window->ManualFloat(TRect(1500, 500, 1700, 700));
  Application->ProcessMessages();
  ASSERT_TRUE(Load(saved));
  Application->ProcessMessages();
  testsupport::KeepPicture(screen->grabWindow(0, 0, 0, 900, 600).toImage(), "zelmo-docking-pictures",
                           "layout-after-restoring.png");
  // The body itself asserts only the bytes; the pictures show what bytes cannot, such as a window
  // that is placed but not drawn.
  EXPECT_EQ(Save(), saved);
}

TEST_F(LayoutStream, EdgeCasesOfTheReader) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1200, 300));
  TToolWindow* b = Tool("toolB", "B", TRect(1300, 100, 1500, 300));
  TToolWindow* c = Tool("toolC", "C", TRect(1600, 100, 1800, 300));
  auto* page = new TPanel(host);
  page->SetName("plainPanel");
  page->SetParent(host);
  page->SetBounds(0, 0, 50, 50);
  page->ManualDock(tabsLeft, page, alClient);
  // Has to hold before saving, or the check for empty tab sets below would pass without having
  // tested anything.
  ASSERT_EQ(page->GetHostDockSite(), tabsLeft);
  std::string told;
  // Answers each message box at once and keeps its text, so the reader does not stop for input and
  // the cases can count what was told.
  testsupport::TModalScript answer([&](Vcl::TModalRequest& r) {
    told += std::string(r.Text.c_str()) + ";";
    return mrOk;
  });
  // Written once from the live panels, since the reader wants one record for each of the three; a
  // case that left them out would be refused as cut short.
  const std::string emptyPanels = [&] {
    std::string bytes;
    for (TZelPanel* panel : Panels())
      bytes += Flag(panel->GetVisible()) + Int32(panel->GetWidth()) + Int32(panel->GetHeight()) + Int32(0);
    return bytes;
  }();
  // A tab-set client that is no form is not written.
  const std::string saved = Save();
  // Both tab-set counts are 0 right before the mark. Had the plain panel been counted, its record
  // would stand between them.
  EXPECT_NE(saved.find(Int32(0) + Int32(0) + "LoatingWindowData"), std::string::npos);

  // Holds the stream and the checks to run once it has been read. The cases share the same three
  // windows, so each load starts from what the one before left behind.
  struct Case {
    const char* name;
    std::string bytes;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a window nobody mentions ends at 0, 0, floating and shown",
       "DockingSaveData,Ver.1.00" + Int32(0) + Int32(0) + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(0) +
           emptyPanels,
       [&] {
         EXPECT_TRUE(AtOrigin(a));
         EXPECT_TRUE(a->GetFloating());
         EXPECT_TRUE(a->GetVisible());
         EXPECT_EQ(told, "");
       }},
      {"a hidden floating form stays hidden where it was saved; its undock size is not applied",
       "DockingSaveData,Ver.1.00" + Int32(0) + Int32(0) + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(1) +
           Flag(false) + Text("toolB") + Int32(999) + Int32(888) + Int32(70) + Int32(80) + Int32(210) + Int32(220) +
           emptyPanels,
       [&] {
         EXPECT_FALSE(b->GetVisible());
         // After the undock size the stream gives left 70, top 80, width 210 and height 220, so
         // the right edge is 70 + 210 = 280 and the bottom 80 + 220 = 300.
         EXPECT_EQ(b->GetBoundsRect(), TRect(70, 80, 280, 300));
         EXPECT_NE(b->GetUndockWidth(), 999);
       }},
      {"an empty name and an unknown one are told once each and passed over",
       "DockingSaveData,Ver.1.00" + Int32(0) + Int32(0) + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(2) +
           Flag(true) + Text("") + Int32(1) + Int32(1) + Int32(1) + Int32(1) + Int32(1) + Int32(1) + Flag(true) +
           Text("toolZ") + Int32(1) + Int32(1) + Int32(1) + Int32(1) + Int32(1) + Int32(1) + emptyPanels,
       [&] { EXPECT_EQ(told, "NG TWinControl;NG TWinControl;"); }},
      {"a page-control form that no longer exists is made with its saved name",
       "DockingSaveData,Ver.1.00" + Int32(1) + Text("frmSaved") + Int32(2) + Flag(true) + Text("toolA") +
           Int32(200) + Int32(200) + Flag(true) + Text("toolC") + Int32(200) + Int32(200) + Flag(true) +
           Int32(330) + Int32(260) + Flag(true) + Int32(400) + Int32(150) + Int32(330) + Int32(260) + Int32(1) +
           Int32(0) + Int32(0) + "LoatingWindowData,Ver.1.00" + Int32(0) + emptyPanels,
       [&] {
         TfrmZelPageControl* frame = TfrmZelPageControl::FindForm("frmSaved");
         // Inside a lambda this leaves only the lambda, which is enough to keep the lines below
         // from using a null frame.
         ASSERT_NE(frame, nullptr);
         EXPECT_EQ(frame->GetOwner(), host);
         // Left 400 and top 150 with a size of 330 by 260 give 730 and 410.
         EXPECT_EQ(frame->GetBoundsRect(), TRect(400, 150, 730, 410));
         EXPECT_TRUE(frame->GetVisible());
         EXPECT_EQ(frame->pc->GetPageCount(), 2);
         // The last number of the record is 1, so the second page, toolC, is the active one.
         EXPECT_EQ(frame->pc->GetActivePageIndex(), 1);
         EXPECT_EQ(a->GetHostDockSite(), frame->pc);
         EXPECT_EQ(c->GetHostDockSite(), frame->pc);
         EXPECT_TRUE(AtOrigin(b));
       }},
  };
  // This c is the case; the checks captured the window of the same name before the loop began.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, or messages of an earlier one would be counted again.
    told.clear();
    EXPECT_TRUE(Load(c.bytes));
    Application->ProcessMessages();
    c.check();
  }
}

// Streams the reader refuses whole: it answers false before a window moves,
// is created, shown or hidden.
TEST_F(LayoutStream, RefusedStreamsMoveNothing) {
  // One snapshot serves every case, because each refusal must leave the arrangement as it was and
  // nothing is set up again between them.
  Arrange();
  const std::string good = Save();
  const std::size_t floatingMark = good.find("LoatingWindowData");
  const std::size_t panels = good.size() - (9 + 4 + 2 * (4 + 14 + 1 + 4)) - 2 * 13;
  // A mark not found would give npos, and adding 1 or 26 to it wraps round to a small offset, so
  // the slices below would quietly cut in the wrong place.
  ASSERT_NE(floatingMark, std::string::npos);
  // Something else stands elsewhere, so that a half-applied stream shows.
  windows[5]->ManualFloat(TRect(10, 10, 210, 210));
  Application->ProcessMessages();
  // The full snapshot, not the restorable one: a refused stream has no excuse for changing even a
  // size the stream does not keep.
  const std::string before = Snapshot();

  struct Case {
    std::string name;
    std::string bytes;
  };
  // The slices use fixed offsets. The first mark has 24 bytes, so P stands at 24 to 27, the length
  // of the frame's name at 28 and its 17 bytes from 32. The floating mark has 26 bytes, so F
  // stands at floatingMark + 26 and the bytes after it go on at + 30.
  std::vector<Case> cases = {
      {"empty", ""},
      {"bytes before the layout", "x" + good},
      {"one byte after the last panel record", good + "x"},
      {"the floating mark with an F", good.substr(0, floatingMark) + "F" + good.substr(floatingMark + 1)},
      {"P negative", good.substr(0, 24) + Int32(-1) + good.substr(28)},
      {"P beyond the bytes", good.substr(0, 24) + Int32(0x7fffffff) + good.substr(28)},
      {"page-control name longer than the stream", good.substr(0, 28) + Int32(100000) + good.substr(32)},
      {"page-control name that is no identifier", good.substr(0, 28) + Text("frm Zel+PageCtrl") + good.substr(32 + 17)},
      {"page-control name of another component", good.substr(0, 28) + Text("ZelPanelLeft") + good.substr(32 + 17)},
      {"F beyond the bytes", good.substr(0, floatingMark + 26) + Int32(1000) + good.substr(floatingMark + 30)},
      {"panel layout count negative", good.substr(0, panels) + good.substr(panels, 9) + Int32(-2) +
                                          good.substr(panels + 13)},
  };
  // Every stream cut short.
  for (std::size_t length = 0; length < good.size(); ++length)
    cases.push_back({"cut to " + std::to_string(length), good.substr(0, length)});

  testsupport::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Load(c.bytes));
    EXPECT_EQ(Snapshot(), before);
  }
  // Looked for once after the loop, so these texts show that the failures were logged, not which
  // case logged them.
  EXPECT_TRUE(log.Has("チェックエラー発生"));
  EXPECT_TRUE(log.Has("LoadFloatingWindow()が失敗した"));
  EXPECT_TRUE(log.Has("header = FoatingWindowData"));
  // The good one still applies.
  EXPECT_TRUE(Load(good));
  // Shows that the cases above failed for their changed bytes and not for the arrangement, and
  // that frmFloat went back from 10, 10 to its saved place.
  EXPECT_EQ(Save(), good);
}

TEST_F(LayoutStream, NullStreamsAndRecordOperations) {
  Arrange();
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  // The expected text differs by caller: the free functions name their argument s, the methods of
  // the frame ms.
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* text;
  };
  const Case cases[] = {
      {"save", [&] { TUML::SaveDockingControl(nullptr, TabSets(), Panels()); }, "s==NULL"},
      {"load", [&] { TUML::LoadDockingControl(nullptr, TabSets(), Panels()); }, "s==NULL"},
      {"floating save", [] { TUML::SaveFoatingWindow(nullptr); }, "s==NULL"},
      {"floating load", [] { TUML::LoadFloatingWindow(nullptr); }, "s==NULL"},
      {"form save", [&] { frame->SaveTo(nullptr); }, "ms==NULL"},
      {"form load", [&] { frame->LoadFrom(nullptr); }, "ms==NULL"},
  };
  testsupport::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
  EXPECT_TRUE(log.Has("SaveFoatingWindow: s==NULL"));
  EXPECT_TRUE(log.Has("TfrmZelPageControl::LoadFrom: ms==NULL"));

  // The record operations read back what they wrote; a short record throws
  // before anything moves.
  TMemoryStream record;
  frame->SaveTo(&record);
  // The two records follow each other without a mark between them, so they must be read in the
  // order they were written.
  panelLeft->SaveToStream(&record);
  record.SetPosition(0);
  frame->LoadFrom(&record);
  panelLeft->LoadFromStream(&record);
  // Both readers together must use up exactly what was written; a reader that stops early would
  // leave the next record out of step.
  EXPECT_EQ(record.GetPosition(), record.GetSize());
  const std::string before = Snapshot();
  TMemoryStream cut;
  PutBytes(cut, LayoutBytes(record).substr(0, 20));
  EXPECT_THROW(frame->LoadFrom(&cut), EReadError);
  // The failed read before this may have left the position anywhere, so the panel gets the 20
  // bytes from their start.
  cut.SetPosition(0);
  EXPECT_THROW(panelLeft->LoadFromStream(&cut), EReadError);
  EXPECT_EQ(Snapshot(), before);
  // A zero length followed by a length of 3 and its letters, 4 + 4 + 3 = 11 bytes.
  PutBytes(cut, Int32(0) + Text("Zel"));
  cut.SetPosition(0);
  // Checking for no bytes succeeds and must not move the position, or the two reads after it would
  // not give the empty text and then "Zel".
  EXPECT_TRUE(TUML::ReadAndCheck(&cut, "", 0));
  EXPECT_EQ(TUML::ReadAnsiString(&cut), AnsiString());
  EXPECT_EQ(TUML::ReadAnsiString(&cut), AnsiString("Zel"));
  // All 11 bytes are used, so not even a length can be read, and that is an error rather than an
  // empty text.
  EXPECT_THROW(TUML::ReadAnsiString(&cut), EReadError);
}

}  // namespace
