#pragma once
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestUtil.h"
#include "base/string/ZelStr.h"
#include "platform/cclib/ZelmoCCLIB.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlListContainer.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseErrorList.h"

namespace parsetest {

// Calls check with each variant of the seed that one reader must judge as
// another does, and the unit it was made at: each cut, the text without one
// unit, and the text with one unit replaced by each of replacements.
template <class Text, std::size_t N, class Check>
void ForEachVariant(const Text& seed, const typename Text::value_type (&replacements)[N], const Check& check) {
  for (std::size_t i = 0; i <= seed.size(); ++i) {
    check(seed.substr(0, i), i);
    if (i == seed.size()) break;
    check(seed.substr(0, i) + seed.substr(i + 1), i);
    for (const auto unit : replacements) {
      Text changed = seed;
      changed[i] = unit;
      check(changed, i);
    }
  }
}

// An error as "code@line:col" (positioned) or "code" (no position), so that
// tables of expected errors read like the input they describe.
inline std::string Describe(const zx::CParseError& error) {
  int code = -1;
  for (int c = 0; c <= 62; ++c) {
    if (zx::CParseError(static_cast<zx::CParseError::eError>(c)).GetErrMsg() == error.GetErrMsg()) {
      code = c;
      break;
    }
  }
  const zelstr::CZelStrW shown = error.MakeErrMsg();
  int line = 0, column = 0;
  char buf[64];
  if (std::swscanf(shown.c_str(), L"(%d,%d):", &line, &column) == 2) {
    std::snprintf(buf, sizeof buf, "%d@%d:%d", code, line, column);
  } else {
    std::snprintf(buf, sizeof buf, "%d", code);
  }
  return buf;
}

inline std::vector<std::string> Describe(const zx::CParseErrorList& errors) {
  std::vector<std::string> out;
  for (int i = 0; i < errors.GetCount(); ++i) out.push_back(Describe(errors.GetAt(i)));
  return out;
}

// Runs one production over text from start on a fresh parser.
template <class TProduction>
struct CRun {
  CRun(const wchar_t* text, int start = 0) {
    parser.SetSource(text);
    ok = production.Interpreter(parser, start, end);
    errors = Describe(parser.GetErrList());
  }
  zx::CParse parser;
  TProduction production;
  bool ok = false;
  int end = -1;
  std::vector<std::string> errors;
};

using xmltest::W;

// The text count times over.
inline std::wstring Repeat(const std::wstring& text, int count) {
  std::wstring out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// The children of a list as "d:text" (character data), "s:text" (CDATA
// section) or "e:name".
inline std::vector<std::wstring> Children(const zx::CXmlListContainer& list) {
  std::vector<std::wstring> out;
  for (const zx::CXmlBaseObject* pNode : list.m_list) {
    switch (pNode->GetClassType()) {
      case zx::xctCData:
        out.push_back(L"d:" + W(static_cast<const zx::CXmlCData*>(pNode)->m_text));
        break;
      case zx::xctCDSect:
        out.push_back(L"s:" + W(static_cast<const zx::CXmlCDSect*>(pNode)->m_text));
        break;
      case zx::xctElement:
        out.push_back(L"e:" + W(static_cast<const zx::CXmlElement*>(pNode)->GetName()));
        break;
      default:
        out.push_back(L"?");
    }
    EXPECT_EQ(&list, pNode->GetParent());
  }
  return out;
}

// The bytes of a wide text in a code of the conversion library.
inline std::string Encode(const std::wstring& text, zcc::eCodeType type) {
  const std::size_t srcBytes = text.size() * sizeof(wchar_t);
  std::size_t size = 0;
  if (!GetBufSizeByByte(&size, srcBytes, zcc::ctUcs4, type)) return std::string();
  std::string out(size, '\0');
  std::size_t converted = size;
  if (!ConvertTo(text.data(), srcBytes, zcc::ctUcs4, &out[0], &converted, type)) return std::string();
  out.resize(converted);
  return out;
}

// A folder of its own under /tmp for the files of one test, removed with it.
class CTempFolder {
 public:
  CTempFolder() {
    char pattern[] = "/tmp/xml_parse_XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    m_dir = pattern;
  }
  ~CTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::string& Dir() const { return m_dir; }
  // Writes the bytes to a file of the folder, making its subfolders; the
  // file's narrow path.
  zelstr::CZelStr Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = m_dir + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return PathOf(name);
  }
  zelstr::CZelStr PathOf(const std::string& name) const { return zelstr::CZelStr((m_dir + "/" + name).c_str()); }

 private:
  std::string m_dir;
};

}  // namespace parsetest
