/*
 * Builds clipboard payloads as XML text, opens real diagram windows to paste them into, and reads
 * back what the paste left there. Figures or class models are saved to property lists, hung under
 * a "ClipboardData" root and turned into text, which Paste wraps in a block, reads back as a
 * reader would and hands to the window. Copy goes the other way, from an open diagram to a parsed
 * payload that PayloadIDs can list. OpenDiagrams has to run first, since the helpers that take a
 * diagram name look it up in the opened project. The application object can be told to refuse one
 * added object, to test a paste that fails part way.
 */
#pragma once
// Payloads as another instance would place them, and the diagram window
// world the clipboard tests paste into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DgmEditTestSupport.h"
#include "DgmWindowTestSupport.h"
#include "Clipbrd.h"
#include "drawing/shapes/DrawPackage.h"
#include "model/UmlClassDgm.h"
#include "model/UmlData.h"
#include "model/classes/UmlClassModel.h"
#include "exchange/CBCopyPaste.h"
#include "exchange/ClipboardData.h"
#include "tests/support/LogCapture.h"
#include "xml/dom/CXmlElement.h"

namespace cbtest {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

// The block of a payload's XML text as UTF-16.
inline Clipbrd::HGLOBAL Block(const std::wstring& xml) { return Clipbrd::MakeWideTextBlock(xml.data(), xml.size()); }

inline std::wstring Source(const zx::CXmlElement& element) {
  zx::TXmlStrBuf buffer;
  element.GetSource(buffer);
  return buffer.ToString().c_str();
}

// "ClipboardData" of version and data type holding the figures' saved lists.
inline std::wstring ObjectsPayload(const std::vector<const TUML::CDrawUMLBase*>& figures, int version = 102,
                                   const wchar_t* dataType = L"UmlObjList") {
  std::unique_ptr<zx::CXmlElement> root = TUML::NewClipboardData(version, dataType);
  for (const TUML::CDrawUMLBase* figure : figures) {
    // SaveInstance is not const, while the figures come in as const pointers, hence the cast.
    TUML::CDrawSerializeIF::TPropertyListHandle list = const_cast<TUML::CDrawUMLBase*>(figure)->SaveInstance();
    // The saved data goes under the root's first child, the list element, in the order of the
    // figures; PayloadIDs walks the same level.
    root->GetFirstChildElement()->m_childList.PushBack(list->GetDataRoot());
  }
  return Source(*root);
}

// "ClipboardData" of version and data type holding the class models.
inline std::wstring ClassModelsPayload(const std::vector<TUML::CUmlClassModel>& models, int version = 100,
                                   const wchar_t* dataType = L"UmlClassModelList") {
  std::unique_ptr<zx::CXmlElement> root = TUML::NewClipboardData(version, dataType);
  // Taken by value because SaveInstance needs a non-const object; the caller's models are const.
  for (TUML::CUmlClassModel model : models) {
    TUML::CDrawSerializeIF::TPropertyListHandle list = static_cast<TUML::CDrawSerializeIF&>(model).SaveInstance();
    root->GetFirstChildElement()->m_childList.PushBack(list->GetDataRoot());
  }
  return Source(*root);
}

inline std::unique_ptr<TUML::CDrawClass> Shape(const char* id, int left = 0, const char* parent = "") {
  auto shape = apptest::ClassShape(id, id, left);
  shape->hierarchyParentID_ = parent;
  return shape;
}

inline std::unique_ptr<TUML::CDrawPackage> Package(const char* id, int left = 0) {
  auto package = apptest::Figure<TUML::CDrawPackage>(id, left);
  package->SetWidth(30000);
  package->SetHeight(20000);
  return package;
}

// The application object, whose class shapes find no class model, failing
// on request the object numbered FailAddAt (from 1) it is asked to add.
class CClipboardApp : public apptest::CWindowsTestApp {
 public:
  using CWindowsTestApp::CWindowsTestApp;
  bool UpdateUmlData(const TUML::CPrjDataID& id, AnsiString objectID, TUML::CUmlData& data, int zOrder,
                     bool rebuild) override {
    // Both overrides advance the same counter, so the number covers data and objects together.
    // With FailAddAt = 2 the first add goes through, the second returns false without reaching the
    // base class, and the third goes through again.
    if (++Added == FailAddAt) return false;
    return CWindowsTestApp::UpdateUmlData(id, objectID, data, zOrder, rebuild);
  }
  bool UpdateUmlObject(const TUML::CPrjDataID& id, std::unique_ptr<TUML::CDrawUMLBase>& object, int zOrder,
                       bool rebuild) override {
    if (++Added == FailAddAt) return false;
    return CWindowsTestApp::UpdateUmlObject(id, object, zOrder, rebuild);
  }
  // Zero fails nothing, because Added is already 1 when the first comparison is made.
  int FailAddAt = 0;
  // Nothing here sets this back, so FailAddAt counts from the creation of the application object
  // unless a test resets it.
  int Added = 0;
};

// Real diagram windows over that application object.
class CClipboardWorld : public dgmtest::CDgmWindowWorldOf<CClipboardApp> {
 public:
  // A project "P" with class diagrams of these figures, named in order.
  void OpenDiagrams(const std::vector<std::pair<const char*, std::vector<const TUML::CDrawUMLBase*>>>& diagrams) {
    std::vector<TUML::CUmlClassDgm> made;
    made.reserve(diagrams.size());
    for (const auto& [name, figures] : diagrams) {
      apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder(name);
      for (const TUML::CDrawUMLBase* figure : figures) builder.Add(*figure);
      made.push_back(builder.diagram);
    }
    // The pointers are collected only after the last push_back, as a growing vector could move the
    // diagrams and leave them dangling.
    std::vector<const TUML::CUmlObject*> documents;
    for (const auto& diagram : made) documents.push_back(&diagram);
    Open(apptest::MakeProject("P", documents));
  }
  TfrmChildDgm* Show(const char* name) { return CDgmWindowWorldOf::Show(apptest::ClassDiagram(name)); }
  TZelUmlScreen& Screen(const char* name) { return *Show(name)->umsScreen; }
  std::wstring Document(const char* name) { return dgmtest::DocumentText(*this, apptest::ClassDiagram(name)); }

  // Replaces the selection instead of adding to it. An unknown ID records a fatal failure and
  // leaves this method only: the IDs before it stay selected and the calling test runs on.
  void Select(const char* name, const Texts& ids) {
    TZelUmlScreen& screen = Screen(name);
    for (int i = 0; i < screen.GetDrawObjectCount(); ++i) screen.GetDrawObject(i)->selected_ = false;
    for (const std::string& id : ids) {
      TUML::CDrawObject* object = screen.FindDrawObject(id.c_str());
      ASSERT_NE(nullptr, object) << id;
      object->selected_ = true;
    }
  }
  // The writer's payload of the diagram, as a reader accepts it.
  std::unique_ptr<zx::CXmlElement> Copy(const char* name) {
    Clipbrd::HGLOBAL block;
    EXPECT_TRUE(app.CreateCBDataFromDiagram(apptest::ClassDiagram(name), block));
    // An empty block gives null, so a failed copy shows up both as a failed expectation and as a
    // null result.
    return block ? TUML::ReadClipboardData(*block) : nullptr;
  }
  void Paste(const char* name, const std::wstring& xml) {
    const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(*Block(xml));
    PasteToChildWindow_ChildDgm(Show(name), *root);
  }
  Texts IDs(const char* name) { return apptest::ScreenIDs(Screen(name)); }
  Texts Selected(const char* name) {
    Texts ids;
    for (TUML::CDrawObject* object : Screen(name).GetSelectedList()) ids.push_back(Bytes(object->ID()));
    return ids;
  }
  // The ID has to be on the diagram, as the object found is used directly.
  std::string Parent(const char* name, const char* id) {
    return Bytes(Screen(name).FindDrawObject(id)->hierarchyParentID_);
  }
  // Both ends of a connecting line joined by "-", such as "A 2#0-B 1#0". A missing object and one
  // that is not a line both give "no line", because the cast of a null pointer is null too.
  std::string Ends(const char* name, const char* id) {
    const auto* line = dynamic_cast<const TUML::CDrawCnctLine*>(Screen(name).FindDrawObject(id));
    return line ? dgmtest::EndText(*line, 0) + "-" + dgmtest::EndText(*line, 1) : "no line";
  }
};

// The IDs of the payload's objects in its order.
inline Texts PayloadIDs(const zx::CXmlElement& root) {
  Texts ids;
  const zx::CXmlElement* list = root.GetFirstChildElement(L"UmlObjList");
  // A one-entry answer instead of an empty one, so that a payload without the list cannot pass for
  // one with an empty list.
  if (!list) return {"no list"};
  for (const zx::CXmlElement* e = list->GetFirstChildElement(); e; e = e->GetNextElement()) {
    TUML::CUmlData data;
    // Restoring works on a heap copy, because the handle takes a non-const element and the payload
    // is const here.
    EXPECT_TRUE(data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(*e))));
    ids.push_back(Bytes(data.GetName()));
  }
  return ids;
}

}  // namespace cbtest
