/*
 * Saves the arrangement of the main window into the application settings and puts it back: docking
 * layout, property column widths, toolbar switches and the tab bar. The docking layout passes
 * through a binary stream and is kept as hex text, so that it fits a settings string. Saving and
 * restoring build their keys from the same constants, so an altered key no longer finds what was
 * saved under the old one. The main window is reached through g_MainWindowServices, which may be
 * null; each access allows for that.
 */
#include <stdexcept>

#include "Classes.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "ui/docking/SerializeDockingControl.h"
#include "ui/docking/uZelComponentCommon.h"
#include "ui/property/ZelPropertyEdit.h"

namespace TUML {
namespace {

const char* const kDesktopGroup = "デスクトップ管理";
const char* const kDesktopName = "Default";

// The keys under the desktop name, in the order they are written and read.
const char* const kLayoutKey = ".フローティングウィンドウ.シリアライズデータ";
// Entry 0 belongs to editor column 1: the loops count columns from 1 to 6 and read entry col - 1,
// so the order here decides which width goes to which column.
const char* const kColumnKeys[] = {".プロパティ.property幅", ".プロパティ.value幅", ".プロパティ.＋幅",
                                   ".プロパティ.×幅",        ".プロパティ.↑幅",    ".プロパティ.↓幅"};
const char* const kArrangerKey = ".ツールバー.自動レイアウトVisible";
const char* const kClassViewCtrlKey = ".ツールバー.クラス表示制御Visible";
const char* const kTabStyleKey = ".ツールバー.MDI管理タブ表示形式";
const char* const kTabVisibleKey = ".ツールバー.MDI管理タブVisible";

AnsiString DesktopKey(const AnsiString& name, const char* item) { return name + item; }

AnsiString DesktopFlagText(bool flag) { return flag ? "true" : "false"; }

// Only the exact "false" clears: a hand-edited value shows rather than hides.
bool DesktopFlagOf(const AnsiString& text) { return text != "false"; }

// Without a main window the list is empty, so a layout is still written or read, just with no
// docking controls.
std::vector<TZelDockTabSet*> MainDockTabSets() {
  return g_MainWindowServices ? g_MainWindowServices->DockTabSets() : std::vector<TZelDockTabSet*>();
}

std::vector<TZelPanel*> MainDockPanels() {
  return g_MainWindowServices ? g_MainWindowServices->DockPanels() : std::vector<TZelPanel*>();
}

}  // namespace

TTabStyle CUmlApp::GetTMCStyle() const {
  return g_MainWindowServices ? g_MainWindowServices->TabBarStyle() : Comctrls::tsTabs;
}

bool CUmlApp::IsTMCVisible() const { return g_MainWindowServices && g_MainWindowServices->IsTabBarVisible(); }

AnsiString CUmlApp::DockingLayoutToHex() {
  TMemoryStream stream;
  SaveDockingControl(&stream, MainDockTabSets(), MainDockPanels());
  stream.SetPosition(0);
  return BinaryToHex(stream.GetMemory(), static_cast<int>(stream.GetSize()));
}

bool CUmlApp::RestoreDockingLayoutFromHex(AnsiString hex) {
  TMemoryStream stream;
  try {
    HexToBinary(hex, &stream);
  } catch (const ERangeError& e) {
    // A hand-edited text: as broken as a stream the reader refuses.
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlApp::RestoreDockingLayoutFromHex", "%s", e.GetMessage().c_str());
    return false;
  }
  // Decoding has just written the bytes, so the position must go back to the start before they can
  // be read.
  stream.SetPosition(0);
  return LoadDockingControl(&stream, MainDockTabSets(), MainDockPanels());
}

bool CUmlApp::SaveDesktop(AnsiString name) {
  if (name != kDesktopName) throw std::runtime_error("デスクトップ名がDefaultではありません");
  // Values are collected in a copy, so an exception on the way leaves _setting as it was.
  CAppSetting setting(_setting);
  const auto put = [&](const AnsiString& value, const char* item) {
    setting.SetValueStr(value, kDesktopGroup, DesktopKey(name, item), -1);
  };
  put(DockingLayoutToHex(), kLayoutKey);
  IMainWindowServices* window = g_MainWindowServices;
  TZelPropertyEdit* editor = window ? window->PropertyEditor() : nullptr;
  // Without an editor the width keys keep whatever the copy took over from _setting.
  if (editor)
    for (int col = 1; col <= 6; ++col)
      setting.SetValueInt(editor->GetColWidths(col), kDesktopGroup, DesktopKey(name, kColumnKeys[col - 1]), -1);
  if (window) {
    put(DesktopFlagText(window->ToolbarArrangerChecked()), kArrangerKey);
    put(DesktopFlagText(window->ToolbarClassViewCtrlChecked()), kClassViewCtrlKey);
  }
  // Only two styles survive a round trip: whatever is not tsTabs is written as "FlatButtons", and
  // whatever does not read "Tabs" comes back as tsFlatButtons. With no main window GetTMCStyle
  // answers tsTabs, so "Tabs" is written.
  put(GetTMCStyle() != Comctrls::tsTabs ? "FlatButtons" : "Tabs", kTabStyleKey);
  put(DesktopFlagText(IsTMCVisible()), kTabVisibleKey);
  if (!ApplySetting(setting)) throw std::runtime_error("設定情報の保存に失敗しました。");
  return true;
}

bool CUmlApp::RestoreDesktop(AnsiString name) {
  if (name != kDesktopName) return false;
  const auto get = [&](const char* item) { return _setting.ValueStr(kDesktopGroup, DesktopKey(name, item), -1); };
  // The guard shows what went wrong; the answer is then false, not true.
  bool restored = false;
  // The layout comes first: if it cannot be read, the restore ends before column widths, toolbar
  // switches or tabs are touched.
  ZEL_GUARD_BEGIN("CUmlApp::RestoreDesktop")
    if (!RestoreDockingLayoutFromHex(get(kLayoutKey))) {
      ShowMessage("デスクトップ情報が壊れています。");
      return false;
    }
    IMainWindowServices* window = g_MainWindowServices;
    if (window) window->FocusMainWindow();
    TZelPropertyEdit* editor = window ? window->PropertyEditor() : nullptr;
    for (int col = 1; col <= 6; ++col) {
      const int width = _setting.ValueInt(kDesktopGroup, DesktopKey(name, kColumnKeys[col - 1]), -1);
      if (editor) editor->SetColWidths(col, width);
    }
    const bool arranger = DesktopFlagOf(get(kArrangerKey));
    const bool classViewCtrl = DesktopFlagOf(get(kClassViewCtrlKey));
    if (window) {
      window->SetToolbarArrangerChecked(arranger);
      window->SetToolbarClassViewCtrlChecked(classViewCtrl);
    }
    SetTMCStyle(get(kTabStyleKey) == "Tabs" ? Comctrls::tsTabs : Comctrls::tsFlatButtons);
    SetTMCVisible(DesktopFlagOf(get(kTabVisibleKey)));
    if (window) window->UpdateToolbarVisible();
    restored = true;
  ZEL_HANDLER_GUARD_END()
  return restored;
}

}  // namespace TUML
