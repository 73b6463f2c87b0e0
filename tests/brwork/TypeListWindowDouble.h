/*
 * Keeps what the application object does to a type list window observable without a real list
 * view. Requests that change rows are logged in Calls before they act on Rows, so a test can check
 * both what was asked and what is left on show. An update finds its row by caption and sorts at
 * once, while a deletion takes an index and leaves the sorting to a separate request. Row indexes
 * therefore hold only until the next update, deletion or sort.
 */
#pragma once
// The open window of a type list: a shown document window double whose
// rows are kept as texts, sorted by caption as the list view sorts them. It
// records what the application object asked of it.
#include <algorithm>
#include <string>
#include <vector>

#include "DocumentWindowDouble.h"
#include "app/core/ITypeListWindow.h"
#include "model/UmlAttType.h"

namespace apptest {

class CTypeListWindowDouble : public CDocumentWindowDouble, public TUML::ITypeListWindow {
 public:
  struct CRow {
    std::string caption;
    std::string impName;
    std::string comment;
    bool selected = false;
  };

  CTypeListWindowDouble(cmdtest::CMainWindowDouble& mainWindow, const TUML::CPrjDataID& id)
      : CDocumentWindowDouble(nullptr, id, mainWindow) {
    Show();
  }

  void UpdateTypeItem(const TUML::CUmlAttType& type) override {
    const CRow row{modeltest::Bytes(type.GetName()), modeltest::Bytes(type._impName), modeltest::Bytes(type._comment)};
    Calls.push_back("UpdateTypeItem " + row.caption);
    auto found = std::find_if(Rows.begin(), Rows.end(), [&](const CRow& r) { return r.caption == row.caption; });
    // The whole row is overwritten, so a selected row comes back unselected.
    if (found != Rows.end())
      *found = row;
    else
      Rows.push_back(row);
    Sort();
  }
  int TypeRowCount() override { return static_cast<int>(Rows.size()); }
  AnsiString TypeRowCaption(int row) override { return Rows.at(static_cast<std::size_t>(row)).caption.c_str(); }
  bool TypeRowSelected(int row) override { return Rows.at(static_cast<std::size_t>(row)).selected; }
  void DeleteTypeRow(int row) override {
    // The checked access comes first: a bad or negative index throws here, before the unchecked
    // iterator arithmetic of the erase.
    Calls.push_back("DeleteTypeRow " + Rows.at(static_cast<std::size_t>(row)).caption);
    Rows.erase(Rows.begin() + row);
  }
  void AlphaSortTypeRows() override {
    Calls.push_back("AlphaSort");
    Sort();
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const CRow& row : Rows) out.push_back(row.caption);
    return out;
  }

  std::vector<CRow> Rows;
  std::vector<std::string> Calls;

 private:
  void Sort() {
    // Captions compare byte by byte, so "Type" sorts before "bool".
    std::stable_sort(Rows.begin(), Rows.end(), [](const CRow& a, const CRow& b) { return a.caption < b.caption; });
  }
};

}  // namespace apptest
