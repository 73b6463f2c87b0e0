#pragma once
// The open window of a type list: a document window of the main-window
// double whose rows are kept as texts, sorted by caption as the list view
// sorts them. It records what the application object asked of it.
#include <algorithm>
#include <string>
#include <vector>

#include "MainWindowDouble.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/ITypeListWindow.h"
#include "forms/TForm.h"
#include "model/UmlAttType.h"

namespace apptest {

class CTypeListWindowDouble : public Forms::TForm, public TUML::IDocumentWindow, public TUML::ITypeListWindow {
 public:
  struct CRow {
    std::string caption;
    std::string impName;
    std::string comment;
  };

  CTypeListWindowDouble(cmdtest::CMainWindowDouble& mainWindow, const TUML::CPrjDataID& id)
      : Forms::TForm(nullptr), m_MainWindow(mainWindow), m_ID(id) {
    m_MainWindow.AddChild(this);
  }
  ~CTypeListWindowDouble() override { m_MainWindow.RemoveChild(this); }

  const TUML::CPrjDataID& PrjDataID() const override { return m_ID; }
  bool LoadData(bool) override { return true; }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  void SetScreenSize(int, int) override {}
  TZelUmlScreen* GetScreen() override { return nullptr; }

  void UpdateTypeItem(const TUML::CUmlAttType& type) override {
    const CRow row{modeltest::Bytes(type.GetName()), modeltest::Bytes(type._impName), modeltest::Bytes(type._comment)};
    Calls.push_back("UpdateTypeItem " + row.caption);
    auto found = std::find_if(Rows.begin(), Rows.end(), [&](const CRow& r) { return r.caption == row.caption; });
    if (found != Rows.end())
      *found = row;
    else
      Rows.push_back(row);
    Sort();
  }
  int TypeRowCount() override { return static_cast<int>(Rows.size()); }
  AnsiString TypeRowCaption(int row) override { return Rows.at(static_cast<std::size_t>(row)).caption.c_str(); }
  void DeleteTypeRow(int row) override {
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
    std::stable_sort(Rows.begin(), Rows.end(), [](const CRow& a, const CRow& b) { return a.caption < b.caption; });
  }

  cmdtest::CMainWindowDouble& m_MainWindow;
  TUML::CPrjDataID m_ID;
};

}  // namespace apptest
