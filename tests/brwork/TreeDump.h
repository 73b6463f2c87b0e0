#pragma once
// A tool window's tree as text: one line per node in depth-first order,
// "level TAB text TAB list text TAB image TAB selected image", texts in
// UTF-8, each line ended by LF. A plain tree view has no list text.
#include <string>

#include "ComCtrls.h"
#include "base/string/CodeConv.h"
#include "ui/docking/ZelTreeListView.h"

namespace apptest {

inline std::string Utf8(const AnsiString& text) {
  std::string out;
  return zelstr::ConvertCode(text.c_str(), text.Length(), zcc::ctMS932, zcc::ctUtf8, out)
             ? out
             : std::string(text.c_str(), text.Length());
}

inline std::string DumpNode(TTreeNode* node, const AnsiString& listText) {
  return std::to_string(node->GetLevel()) + "\t" + Utf8(node->GetText()) + "\t" + Utf8(listText) + "\t" +
         std::to_string(node->GetImageIndex()) + "\t" + std::to_string(node->GetSelectedIndex()) + "\n";
}

inline std::string DumpTree(const TZelTreeListView& view) {
  std::string out;
  for (TTreeNode* node = view.GetItems()->GetFirstNode(); node; node = node->GetNext())
    out += DumpNode(node, view.GetListStr(node));
  return out;
}

inline std::string DumpTree(const TTreeView& tree) {
  std::string out;
  for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->GetNext())
    out += DumpNode(node, AnsiString());
  return out;
}

}  // namespace apptest
