#pragma once
// Object data and recording updaters for the diagram tests.
#include <memory>
#include <string>
#include <vector>

#include "DiagramFileText.h"
#include "ModelTestSupport.h"
#include "app/core/IScreenUpdater.h"
#include "model/UmlData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace dgmtest {

// The root element of an XML text given in Shift-JIS.
inline zel::CZelRefCnt<zx::CXmlElement*> Element(const std::string& text) {
  std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForBuf(zelstr::CZelStrW(zelstr::CZelStr(text.c_str()))));
  return zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(pDoc->m_root));
}

// The data of an initial node called id.
inline TUML::CUmlData Data(const std::string& id, const std::string& kind = "CDrawStart") {
  TUML::CUmlData data;
  EXPECT_TRUE(data.RestoreInstance(Element(dgmtext::Object(kind, id))));
  return data;
}

// Writes down every notification with the number of objects the diagram
// then holds (-1 when no diagram is watched).
class CRecordingUpdater : public TUML::IScreenUpdater {
 public:
  explicit CRecordingUpdater(const TUML::CUmlObjectContainer* objects = nullptr) : m_pObjects(objects) {}
  void BeginUpdate() override { Add("Begin"); }
  void EndUpdate() override { Add("End"); }
  void OnAddDgmData(const TUML::CPrjDataID& id, AnsiString name) override { Add("Add", id, name); }
  void OnDeleteDgmData(const TUML::CPrjDataID& id, AnsiString name) override { Add("Delete", id, name); }
  void OnRefresh() override { Add("Refresh"); }
  void OnAddDicData(const TUML::CPrjDataID& id, AnsiString name) override { Add("Add", id, name); }
  void OnDeleteDicData(const TUML::CPrjDataID& id, AnsiString name) override { Add("Delete", id, name); }

  std::vector<std::string> Events;

 private:
  void Add(const std::string& what, const TUML::CPrjDataID& id = TUML::CPrjDataID(), const AnsiString& name = "") {
    std::string event = what;
    if (!name.IsEmpty())
      event += " " + modeltest::Bytes(id.GetDataName()) + "/" + modeltest::Bytes(name);
    if (m_pObjects) event += " #" + std::to_string(m_pObjects->Count());
    Events.push_back(event);
  }
  const TUML::CUmlObjectContainer* m_pObjects;
};

}  // namespace dgmtest
