#pragma once
// What the tests of editing on a diagram window share: the diagram document
// as it would be saved, and the connection lines of a screen described.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgmWindowTestSupport.h"
#include "drawing/DrawCnctLine.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace dgmtest {

using Texts = std::vector<std::string>;

// The application object, refusing on request the line numbered FailAt
// (from 1) that it is asked to make, or every size it is asked to set.
class CRefusingApp : public TUML::CUmlApp {
 public:
  using CUmlApp::CUmlApp;
  bool CreateUmlDataConnector(const TUML::CPrjDataID& id, AnsiString objectType, AnsiString& objectID,
                              const TUML::CDrawCnctInfo& start, const TUML::CDrawCnctInfo& end,
                              std::uint8_t rerationshipKind, std::uint8_t lineKind) override {
    if (++Made == FailAt) return false;
    return CUmlApp::CreateUmlDataConnector(id, objectType, objectID, start, end, rerationshipKind, lineKind);
  }
  bool SetUMLObjectSize(const TUML::CPrjDataID& id, AnsiString objectID, int width, int height) override {
    return !RefuseSizes && CUmlApp::SetUMLObjectSize(id, objectID, width, height);
  }
  int FailAt = 0;
  int Made = 0;
  bool RefuseSizes = false;
};

// The open screen stored into its document, then the document's XML. The
// selection and the connection-point marks are cleared first: the file
// keeps both flags of every object, though neither is an edit.
template <class World>
std::wstring DocumentText(World& w, const TUML::CPrjDataID& id) {
  if (TfrmChildDgm* window = w.Window(id)) {
    window->umsScreen->ClearSelected(false);
    window->umsScreen->ClearCnnPnt(false);
  }
  EXPECT_TRUE(w.app.SaveUmlDgm(id));
  zelstr::CZelStrW xml;
  AnsiString error;
  EXPECT_TRUE(w.Diagram(id).SaveToXML(xml, error)) << Bytes(error);
  return xml.c_str();
}

// Where two document texts first differ, with a little of both around it;
// empty when they are equal.
inline std::string FirstDifference(const std::wstring& a, const std::wstring& b) {
  if (a == b) return "";
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at > 120 ? at - 120 : 0;
  auto narrow = [&](const std::wstring& text) {
    std::string out;
    for (wchar_t c : text.substr(from, 240)) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
  };
  return "at " + std::to_string(at) + ":\n  " + narrow(a) + "\n  " + narrow(b);
}

// "<object>" for an end on a connection point, "<object>@x,y" for a free one.
inline std::string EndText(const TUML::CDrawCnctLine& line, int pntID) {
  TUML::CDrawCnctInfo end;
  if (!line.CnctPnt(pntID, &end)) return "-";
  std::string text = Bytes(end.ObjID());
  if (end.IsPosition())
    text += "@" + std::to_string(end.Position().x) + "," + std::to_string(end.Position().y);
  else
    text += "#" + std::to_string(end.CnctPnt());
  return text;
}

// "<start> -> <end> k<relationship kind> lk<line kind>" for every line of the
// screen in z-order, except those with an ID listed in skip.
inline std::vector<std::string> LineTexts(const TZelUmlScreen& screen, const std::vector<std::string>& skip = {}) {
  std::vector<std::string> out;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i) {
    auto* line = dynamic_cast<TUML::CDrawCnctLine*>(screen.GetDrawObject(i));
    if (!line || std::find(skip.begin(), skip.end(), Bytes(line->ID())) != skip.end()) continue;
    out.push_back(EndText(*line, 0) + " -> " + EndText(*line, 1) + " k" + std::to_string(line->RerationshipKind()) +
                  " lk" + std::to_string(static_cast<int>(line->LineKind())));
  }
  return out;
}

}  // namespace dgmtest
