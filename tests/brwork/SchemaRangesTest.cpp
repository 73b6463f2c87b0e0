// The property editor's schema files bound every measured value as the
// reader of a saved diagram does: what the editor takes, the diagram opens
// with again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KindTable.h"
#include "base/file/ZelPath.h"
#include "base/string/ZelStr.h"
#include "drawing/SavedDiagramCheck.h"
#include "model/XmlLoader.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

using namespace modeltest;
using Handle = zel::CZelRefCnt<zx::CXmlElement*>;

namespace {

struct TReaderRange {
  int min, max;
};

// The reader's ranges by key. Sizes the editor keeps at 0 or more and font
// sizes at 1 or more, inside the reader's range.
const std::map<std::wstring, TReaderRange>& ReaderRanges() {
  static const std::map<std::wstring, TReaderRange> ranges = [] {
    std::map<std::wstring, TReaderRange> made;
    for (const wchar_t* key : {L"x", L"y", L"Width", L"Height", L"CornerW", L"CornerH", L"AboutTerminalX",
                               L"AboutTerminalY", L"LabelRevisionX", L"LabelRevisionY"})
      made[key] = {-TUML::kMaxCoordinate, TUML::kMaxCoordinate};
    made[L"FontSize"] = made[L"Size"] = {-TUML::kMaxFontSize, TUML::kMaxFontSize};
    made[L"LineWidth"] = {0, TUML::kMaxLineWidth};
    return made;
  }();
  return ranges;
}

// Every value definition of a schema, at any depth.
void CollectDefinitions(const zx::CXmlElement& element, std::vector<const zx::CXmlElement*>& found) {
  for (const zx::CXmlBaseObject* node : element.m_childList.m_list) {
    if (node->GetClassType() != zx::xctElement) continue;
    const auto& child = static_cast<const zx::CXmlElement&>(*node);
    if (child.m_name == zelstr::CZelStrW(L"gpsDataType")) found.push_back(&child);
    CollectDefinitions(child, found);
  }
}

std::string ProgramFolder() { return zel::ExtractFilePath(zel::GetAppPath()).c_str(); }

AnsiString Text(long long n) { return AnsiString(std::to_string(n).c_str()); }

// Whether the reader opens an object holding the one value under key.
bool ReaderTakes(const wchar_t* key, long long n) {
  TZelPropertyDataList list;
  zx::CXmlAttribute att;
  att.FromString("CDrawActor");
  list.SetData("ObjectType", att);
  att.FromString(Text(n));
  list.SetData(zelstr::CZelStr(zelstr::CZelStrW(key)).c_str(), att);
  TUML::TSavedObjectFault fault;
  return TUML::FindValueFault({{"A", &list}}, fault);
}

}  // namespace

// The table itself is the reader's: its bounds open, one beyond does not.
TEST(SchemaRanges, TableIsTheReaders) {
  for (const auto& [key, range] : ReaderRanges()) {
    SCOPED_TRACE(zelstr::CZelStr(zelstr::CZelStrW(key.c_str())).c_str());
    EXPECT_TRUE(ReaderTakes(key.c_str(), range.max));
    EXPECT_TRUE(ReaderTakes(key.c_str(), range.min));
    EXPECT_FALSE(ReaderTakes(key.c_str(), range.max + 1LL));
    EXPECT_FALSE(ReaderTakes(key.c_str(), range.min - 1LL));
  }
}

// Each measured value of each kind takes the reader's upper bound (and its
// lower one for positions; sizes and font sizes the editor keeps positive)
// and refuses one beyond either.
TEST(SchemaRanges, EditorRefusesWhatTheReaderRefuses) {
  std::map<std::wstring, int> seen;
  for (const TKindFile& row : kKindFiles) {
    Handle schema;
    ASSERT_TRUE(g_XmlLoader.LoadXmlFile((ProgramFolder() + "SchemaXml/" + row.file).c_str(), &schema)) << row.file;
    std::vector<const zx::CXmlElement*> definitions;
    CollectDefinitions(*schema.Get(), definitions);
    for (const zx::CXmlElement* def : definitions) {
      const std::wstring key = def->GetAttValue(L"Name").c_str();
      const auto found = ReaderRanges().find(key);
      if (found == ReaderRanges().end()) continue;
      ++seen[key];
      const TReaderRange range = found->second;
      SCOPED_TRACE(std::string(row.file) + " " + zelstr::CZelStr(zelstr::CZelStrW(key.c_str())).c_str());
      TZelPropertyDataList list;
      AnsiString message;
      EXPECT_TRUE(list.Validate(Text(range.max), def, message)) << message.c_str();
      EXPECT_FALSE(list.Validate(Text(range.max + 1LL), def, message));
      EXPECT_FALSE(list.Validate(Text(range.min - 1LL), def, message));
      const bool signedPosition = key == L"x" || key == L"y" || key.rfind(L"LabelRevision", 0) == 0;
      if (signedPosition) {
        EXPECT_TRUE(list.Validate(Text(range.min), def, message)) << message.c_str();
      }
    }
  }
  // The keys the schemas hold at all (the reader also knows "AboutTerminalX/Y",
  // which no schema offers for editing).
  for (const wchar_t* key : {L"x", L"y", L"Width", L"Height", L"CornerW", L"CornerH", L"LabelRevisionX",
                             L"LabelRevisionY", L"FontSize", L"Size", L"LineWidth"})
    EXPECT_LT(0, seen[key]) << zelstr::CZelStr(zelstr::CZelStrW(key)).c_str();
}
