// With ZEL_DOCKING_DIR naming a folder: the docking layout of a fresh
// arrangement like the main window's goes to "initial.out"; each "*.hex"
// file there is restored into a fresh arrangement as the desktop restores
// its text, with "true" or "false" in <file>.result and the layout saved
// right after, as hexadecimal text, in <file>.out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "Forms.h"
#include "tests/support/DockingArea.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelPanel.h"

namespace {

// The main form's docking area and its five tool windows, floating.
class CDockingArrangement {
 public:
  explicit CDockingArrangement(cmdtest::CMainWindowDouble& main) : m_Main(main) {
    // Fills m_Host, which the tab sets, panels and tool windows below are made on, so it has to
    // come first.
    Application->CreateForm(m_Host);
    m_Host->SetName("frmMain");
    m_Host->SetClientWidth(800);
    m_Host->SetClientHeight(600);
    // Tab sets and panels refer to each other: a side panel takes its tab set when it is made, and
    // the tab set learns its panel through SetDestinationDockSite. So the tab sets come first and
    // the links last. The bottom panel has no tab set.
    TZelDockTabSet* tabsLeft = TabSet("ZelDockTabSetLeft", alLeft);
    TZelDockTabSet* tabsRight = TabSet("ZelDockTabSetRight", alRight);
    TZelPanel* left = Panel("ZelPanelLeft", alLeft, tabsLeft);
    TZelPanel* right = Panel("ZelPanelRight", alRight, tabsRight);
    TZelPanel* bottom = Panel("ZelPanelBottom", alBottom, nullptr);
    tabsLeft->SetDestinationDockSite(left);
    tabsRight->SetDestinationDockSite(right);
    m_Main.TabSets = {tabsLeft, tabsRight};
    m_Main.Panels = {left, right, bottom};
    m_Host->Show();
    int k = 1;
    for (const char* name : {"frmProjectView", "frmObjectView", "frmPropertyEditor", "frmClassInfo", "frmClassView"}) {
      auto* form = new TZelDockingFormBase(m_Host);
      form->SetName(name);
      form->SetCaption(name);
      form->SetDockSite(true);
      // Staggers the windows: the first stands at (40, 30), the fifth at (200, 150), so no two
      // share a position.
      form->SetBounds(40 * k, 30 * k, 200, 300);
      form->SetUndockWidth(200);
      form->SetUndockHeight(300);
      form->Show();
      m_Forms.push_back(form);
      ++k;
    }
    Application->ProcessMessages();
  }
  ~CDockingArrangement() {
    // The tool windows first: a page-control form ends with the windows in it.
    for (TZelDockingFormBase* form : m_Forms) form->Free();
    Application->ProcessMessages();
    for (TfrmZelPageControl* frame : TfrmZelPageControl::GetPageControlFormList()) frame->Free();
    // The double outlives this object, so its lists are emptied before the host goes; otherwise
    // they would keep pointers to freed controls.
    m_Main.TabSets.clear();
    m_Main.Panels.clear();
    m_Host->Free();
    Application->ProcessMessages();
  }
  // A copy would free the same forms a second time in its destructor.
  CDockingArrangement(const CDockingArrangement&) = delete;
  CDockingArrangement& operator=(const CDockingArrangement&) = delete;

 private:
  TZelDockTabSet* TabSet(const char* name, TAlign align) {
    TZelDockTabSet* tabs = testsupport::MakeDockTabSet(m_Host, name, align);
    tabs->SetVisible(false);
    return tabs;
  }
  TZelPanel* Panel(const char* name, TAlign align, TWinControl* stack) {
    TZelPanel* panel = testsupport::MakeDockPanel(m_Host, name, align, stack);
    panel->SetDockingMinSize(150);
    return panel;
  }

  cmdtest::CMainWindowDouble& m_Main;
  TForm* m_Host = nullptr;
  std::vector<TZelDockingFormBase*> m_Forms;
};

// Reads in binary mode, so line ends stay as they are. A file that cannot be opened gives an empty
// string.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST(DockingLayoutFolder, DockingLayoutOfEachHexFile) {
  const char* dir = std::getenv("ZEL_DOCKING_DIR");
  if (!dir || !std::filesystem::is_directory(dir)) GTEST_SKIP() << "ZEL_DOCKING_DIR names no folder";
  const std::filesystem::path folder(dir);
  logtest::LogToTempFile log;
  apptest::CAppWithWindows w;
  modeltest::CUserDouble user(mrOk);
  {
    // The block ends this arrangement before the loop builds the next one, since the double's
    // lists hold one arrangement at a time.
    CDockingArrangement fresh(w.main);
    WriteWhole(folder / "initial.out", w.app.DockingLayoutToHex().c_str());
  }
  // The paths are collected before the loop writes its results into the same folder, so the
  // iteration does not run over a changing directory. Sorting fixes the order, which
  // directory_iterator leaves open.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".hex") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    CDockingArrangement fresh(w.main);
    const std::string text = ReadWhole(file);
    // The length is passed along, so the text does not end at a zero byte. A refused text does not
    // stop the loop: the layout it leaves behind is saved as well.
    const bool restored = w.app.RestoreDockingLayoutFromHex(AnsiString(text.data(), static_cast<int>(text.size())));
    // The suffix follows the whole name: "a.hex" gives "a.hex.result" and "a.hex.out", which the
    // ".hex" filter passes over on the next run.
    WriteWhole(file.string() + ".result", restored ? "true" : "false");
    WriteWhole(file.string() + ".out", w.app.DockingLayoutToHex().c_str());
  }
}

}  // namespace
