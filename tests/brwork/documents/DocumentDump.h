#pragma once
// What the dumps of the type list and association windows share: a
// document file read and put into a project of its own, the window's
// picture, its rows one per line with their cells between tabs, and the
// document saved beside the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DocumentWindowWorld.h"
#include "base/string/OsPath.h"
#include "tests/support/DumpField.h"

namespace dicwindowtest {

// Reads the file into a new document of type T; null on failure.
template <class T>
std::unique_ptr<T> LoadDocument(const std::filesystem::path& file) {
  zelstr::CZelStr fileName;
  EXPECT_TRUE(zel::FromOsPath(file.c_str(), fileName)) << file;
  auto document = std::make_unique<T>();
  AnsiString error;
  if (!document->LoadFromFile(AnsiString(fileName.c_str()), error)) {
    ADD_FAILURE() << file << ": " << Bytes(error);
    return nullptr;
  }
  return document;
}

inline void WriteRows(const Comctrls::TListView& list, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const Comctrls::TListItems* items = list.GetItems();
  for (int i = 0; i < items->GetCount(); ++i) {
    const Comctrls::TListItem* row = items->GetItem(i);
    out << testsupport::DumpField(row->GetCaption());
    for (int s = 0; s < row->GetSubItems()->GetCount(); ++s)
      out << "\t" << testsupport::DumpField(row->GetSubItems()->Get(s));
    out << "\n";
  }
}

inline void WritePicture(CDocumentWindowWorld& w, const std::string& path) {
  Application->ProcessMessages();
  EXPECT_TRUE(w.frame->Widget()->grab().toImage().save(QString::fromStdString(path + ".png"))) << path;
}

}  // namespace dicwindowtest
