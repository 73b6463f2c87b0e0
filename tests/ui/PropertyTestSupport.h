#pragma once
// What the property store tests share: trees written as XML text, trees
// shown as XML text, and a temporary folder for data and schema files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/refcnt/ZelRefCnt.h"
#include "tests/support/TempFolder.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParseErrorList.h"

namespace proptest {

using Handle = TZelPropertyDataList::TElementHandle;

// A new tree from XML text (single quotes are fine).
inline Handle Tree(const wchar_t* xml) {
  zx::CXmlElement* pRoot = new zx::CXmlElement(nullptr);
  zx::CParseErrorList errors;
  const bool parsed = pRoot->ParseFromMemory(zelstr::CZelStrW(xml), &errors);
  EXPECT_TRUE(parsed) << "test tree does not parse";
  return Handle(pRoot);
}

// The element and everything below it as XML text.
inline std::wstring Xml(const zx::CXmlElement* pElement) {
  if (!pElement) return L"(null)";
  zx::TXmlStrBuf buf;
  const zelstr::CZelStrW text = pElement->GetSource(buf).ToString();
  return std::wstring(text.c_str(), text.Length());
}

inline std::wstring Xml(const Handle& handle) { return Xml(handle.Get()); }

// A list bound to a data tree and a schema tree given as XML text.
inline void Bind(TZelPropertyDataList& list, const Handle& data, const wchar_t* schema) {
  ASSERT_TRUE(list.RestoreInstance(data, Tree(schema)));
}

inline std::string Bytes(const AnsiString& text) { return std::string(text.c_str(), text.Length()); }

using testsupport::TempFolder;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The declaration and empty line a property data file begins with.
inline const std::string kDecl = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n";

}  // namespace proptest
