// New drawing objects: their default data, their names and their place on
// the screen of an open diagram window.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "app/core/IDocumentWindow.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "base/file/ZelPath.h"
#include "drawing/DrawUMLBase.h"
#include "forms/TForm.h"
#include "model/UmlData.h"
#include "model/UmlObjectContainer.h"
#include "model/XmlLoader.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

struct TInitDataFile {
  const char* kind;
  const char* file;
};

const TInitDataFile kInitDataFiles[] = {
    {"CDrawActor", "InitActor.xml"},         {"CDrawActivity", "InitActivity.xml"},
    {"CDrawActorBox", "InitActorBox.xml"},   {"CDrawDecision", "InitDecision.xml"},
    {"CDrawBoxStr", "InitBoxStr.xml"},       {"CDrawRecvSig", "InitRecvSig.xml"},
    {"CDrawCnctLine", "InitCnctLine.xml"},   {"CDrawSendSig", "InitSendSig.xml"},
    {"CDrawEllipse", "InitEllipse.xml"},     {"CDrawSyncBarH", "InitSyncBarH.xml"},
    {"CDrawMemo", "InitMemo.xml"},           {"CDrawSyncBarV", "InitSyncBarV.xml"},
    {"CDrawPolygon", "InitPolygon.xml"},     {"CDrawStart", "InitStart.xml"},
    {"CDrawRoundRect", "InitRoundRect.xml"}, {"CDrawEnd", "InitEnd.xml"},
    {"CDrawService", "InitService.xml"},     {"CDrawClassObject", "InitClassObject.xml"},
    {"CDrawClass", "InitClass.xml"},         {"CDrawTextArea", "InitTextArea.xml"},
    {"CDrawPackage", "InitPackage.xml"},     {"CDrawSwimlane", "InitSwimlane.xml"},
    {"CDrawLine", "InitLine.xml"},
};

// The default name of each kind asked for so far; kept for the whole run.
std::map<AnsiString, AnsiString>& DefaultNames() {
  static std::map<AnsiString, AnsiString> names;
  return names;
}

// base + " " + n for the first n from 1 that is not taken.
template <class Taken>
AnsiString FirstFreeNumbered(const AnsiString& base, const Taken& taken) {
  for (int n = 1;; ++n) {
    const AnsiString candidate = base + " " + std::to_string(n).c_str();
    if (!taken(candidate)) return candidate;
  }
}

// Each entry whose key is taken gets the first numbered value that is
// neither taken nor held by another entry.
template <class Taken>
void MakeNamesFree(std::map<AnsiString, AnsiString>& names, const Taken& taken) {
  // How many entries hold each value: a paste of thousands of objects
  // would otherwise compare every candidate with every entry. Counted once
  // a key is taken; room for the values it may add, so that it never grows.
  const auto text = [](const AnsiString& value) { return std::string(value.c_str(), value.Length()); };
  std::unordered_map<std::string, int> values;
  for (auto& entry : names) {
    if (!taken(entry.first)) continue;
    if (values.empty()) {
      values.reserve(2 * names.size());
      for (const auto& held : names) ++values[text(held.second)];
    }
    const AnsiString before = entry.second;
    entry.second = FirstFreeNumbered(entry.first, [&](const AnsiString& candidate) {
      if (taken(candidate)) return true;
      const auto held = values.find(text(candidate));
      return held != values.end() && held->second - (before == candidate ? 1 : 0) > 0;
    });
    --values[text(before)];
    ++values[text(entry.second)];
  }
}

}  // namespace

bool CUmlApp::InitUMLObjectData(AnsiString objectType, zel::CZelRefCnt<zx::CXmlElement*>& element) {
  for (const TInitDataFile& row : kInitDataFiles) {
    if (objectType != row.kind) continue;
    const AnsiString path =
        AnsiString(zel::ExtractFilePath(zel::GetAppPath()).c_str()) + "InitDataXml/" + row.file;
    return g_XmlLoader.LoadInitDataXmlFile(path, &element);
  }
  return false;
}

bool CUmlApp::RestoreDefaultData(AnsiString objectType, CUmlData& data) {
  zel::CZelRefCnt<zx::CXmlElement*> cached;
  if (!InitUMLObjectData(objectType, cached)) return false;
  // The loader hands every caller the same element: restore from a copy.
  zel::CZelRefCnt<zx::CXmlElement*> copy(new zx::CXmlElement(*cached.Get()));
  return data.RestoreInstance(copy);
}

bool CUmlApp::MakeUMLObjectName(const CPrjDataID& id, AnsiString objectType, AnsiString& objectName) {
  CUmlObjectContainer* container = GetUMLObjectContainer(id);
  if (!container) return false;
  AnsiString name = objectName;
  if (name.IsEmpty()) {
    std::map<AnsiString, AnsiString>& names = DefaultNames();
    auto cached = names.find(objectType);
    if (cached == names.end()) {
      CUmlData data;
      if (!RestoreDefaultData(objectType, data)) return false;
      cached = names.emplace(objectType, data.GetName()).first;
    }
    name = cached->second;
  }
  Forms::TForm* form = nullptr;
  auto* window = FindOrShowMDIChild(id, form) ? dynamic_cast<IDocumentWindow*>(form) : nullptr;
  TZelUmlScreen* screen = window ? window->GetScreen() : nullptr;
  if (screen)
    name = MakeUniqueScreenObjectName(screen, name);
  else if (container->IsExists(name))
    name = container->MakeUniqueName(name);
  objectName = name;
  return true;
}

bool CUmlApp::TestMakingUMLObjectName(TZelUmlScreen* screen, AnsiString objectType, AnsiString* objectName) {
  if (!objectName) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::TestMakingUMLObjectName", "sUMLObj==NULL");
    return false;
  }
  if (objectName->IsEmpty()) {
    CUmlData data;
    if (!RestoreDefaultData(objectType, data)) return false;
    *objectName = data.GetName();
  }
  if (screen->FindDrawObject(*objectName)) *objectName = MakeUniqueScreenObjectName(screen, *objectName);
  return true;
}

bool CUmlApp::MakeUniqueUMLObjectNames(const CPrjDataID& id, std::map<AnsiString, AnsiString>* names) {
  if (!SaveUmlDgm(id)) return false;
  const CUmlObjectContainer* container = GetUMLObjectContainer(id);
  if (!container) return false;
  MakeNamesFree(*names, [&](const AnsiString& name) { return container->IsExists(name); });
  return true;
}

bool CUmlApp::MakeUniquePastedNames(const CPrjDataID& id, std::map<AnsiString, AnsiString>* names) {
  TZelUmlScreen* screen = nullptr;
  CUmlDgmBase* diagram = nullptr;
  if (!StorableScreen(id, "CUmlApp::MakeUniquePastedNames", screen, diagram)) return false;
  const CUmlObjectContainer* container = GetUMLObjectContainer(id);
  if (!container) return false;
  if (!screen) {
    MakeNamesFree(*names, [&](const AnsiString& name) { return container->IsExists(name); });
    return true;
  }
  // The IDs storing the screen would give: those of its UML objects.
  MakeNamesFree(*names, [&](const AnsiString& name) {
    return dynamic_cast<const CDrawUMLBase*>(screen->FindDrawObject(name)) != nullptr;
  });
  return true;
}

bool CUmlApp::CreateUmlData(const CPrjDataID& id, AnsiString objectType, AnsiString& objectID) {
  static const char kFunction[] = "CUmlApp::CreateUmlData";
  IDocumentWindow* window = nullptr;
  // Without a window storing the screen stores nothing, and no window
  // appears: nothing is added.
  if (!FindChildDgm(id, window) && (!SaveUmlDgm(id) || !FindChildDgm(id, window))) return false;
  TZelUmlScreen* screen = window->GetScreen();
  CUmlData data;
  if (!RestoreDefaultData(objectType, data)) return false;
  std::unique_ptr<CDrawUMLBase> object = data.CreateDrawObject();
  if (!object) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "描画オブジェクトのインスタンス作成失敗");
    return false;
  }
  if (!TestMakingUMLObjectName(screen, objectType, &objectID)) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, kFunction, "名前の重複検査失敗");
    return false;
  }
  object->SetID(objectID);
  screen->AddDrawObject(object.release(), 0);
  GetUpdaters()->OnAddDgmData(id, objectID);
  return true;
}

}  // namespace TUML
