#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Dialogs.h"
#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace TUML {

namespace {

const char* const kLoadSettingFunction = "CUmlApp::LoadSetting";

// A file the store refuses, by result or by exception, is unreadable.
bool LoadStore(CAppSetting& setting, const AnsiString& path) {
  CAppSetting loaded;
  try {
    if (!loaded.LoadFromFile(path)) return false;
  } catch (const std::exception&) {
    return false;
  }
  setting = loaded;
  return true;
}

// The data of a settings file as written, before any default fills it: a
// key the file lacks must be told from one it holds. Empty when the file
// does not parse.
TZelPropertyDataList RawData(const AnsiString& path) {
  TZelPropertyDataList list;
  std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile(zelstr::CZelStr(path.c_str())));
  if (pDoc && pDoc->GetErrList().GetCount() == 0)
    list.Reset(TZelPropertyDataList::TElementHandle(new zx::CXmlElement(pDoc->m_root)));
  return list;
}

AnsiString NameOf(const zx::CXmlElement& property) {
  return zel::proptext::ToAnsi(property.GetAttValue(zel::propxml::kName));
}

// The key's values in the raw data; false when the file lacks the key.
// Walked by position: looking each value up by its index would cost the
// square of a long list.
bool RawValues(const TZelPropertyDataList& raw, const AnsiString& group, const AnsiString& key,
               std::vector<AnsiString>& values) {
  const zx::CXmlElement* pGroupData = raw.FindPropDataElement(group);
  const zx::CXmlElement* pKey = pGroupData ? raw.FindPropElement(key, pGroupData) : nullptr;
  if (!pKey) return false;
  const zelstr::CZelStrW& value = zel::proptree::TreeNames().value;
  for (const zx::CXmlBaseObject* pNode : pKey->m_childList.m_list) {
    if (pNode->GetClassType() != zx::xctElement) continue;
    const auto& element = static_cast<const zx::CXmlElement&>(*pNode);
    if (element.m_name == value) values.push_back(zel::proptext::ToAnsi(element.GetAttValue(zel::propxml::kData)));
  }
  return true;
}

// Whether the schema of the defaults takes the values for the key.
bool Accepts(const CAppSetting& defaults, const AnsiString& group, const AnsiString& key,
             const std::vector<AnsiString>& values) {
  try {
    const zx::CXmlElement* pDef = defaults.Schema(group, key);
    const int count = static_cast<int>(values.size());
    // The store writes an array's entries at indices 0 to MaxCount, so a
    // list it took is read back whole.
    const int most = TZelPropertyDataList::GetArrayMax(pDef) + (pDef->IsExistAtt(zel::propxml::kMaxCount) ? 1 : 0);
    if (count < TZelPropertyDataList::GetArrayMin(pDef) || count > most) return false;
    for (const AnsiString& value : values) defaults.Validate(value, group, key, -1);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Written over the entries in place, so the file keeps its layout.
void Replace(CAppSetting& setting, const AnsiString& group, const AnsiString& key,
             const std::vector<AnsiString>& values) {
  const int count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i) setting.SetValueStrNoCheck(values[static_cast<std::size_t>(i)], group, key, i);
  while (setting.ValueCount(group, key) > count) setting.EraseValue(group, key, count);
}

// A key of the defaults file with the user's values; usable when the
// user's file holds the key and the schema takes its values.
struct TUserKey {
  AnsiString group, key;
  std::vector<AnsiString> values;
  bool usable;
};

// Every key of the defaults file, in its order; the keys that keep their
// defaults are logged by section and key.
std::vector<TUserKey> UserKeys(const AnsiString& userPath, const AnsiString& defaultsPath,
                               const CAppSetting& defaults) {
  const TZelPropertyDataList user = RawData(userPath);
  const TZelPropertyDataList shipped = RawData(defaultsPath);
  const zelstr::CZelStrW property(zel::propxml::kProperty), value(zel::propxml::kValue);
  std::vector<TUserKey> keys;
  for (const zx::CXmlElement* pGroup = shipped.GetDataRoot().GetFirstChildElement(property); pGroup;
       pGroup = pGroup->GetNextElement(property)) {
    const zx::CXmlElement* pGroupData = pGroup->GetFirstChildElement(value);
    if (!pGroupData) continue;
    const AnsiString group = NameOf(*pGroup);
    for (const zx::CXmlElement* pKey = pGroupData->GetFirstChildElement(property); pKey;
         pKey = pKey->GetNextElement(property)) {
      TUserKey entry{group, NameOf(*pKey), {}, false};
      if (!RawValues(user, group, entry.key, entry.values)) {
        zel::PutLogEntry(__FILE__, __LINE__, kLoadSettingFunction, "設定がないため既定値を使用 : %s / %s", group.c_str(),
                         entry.key.c_str());
      } else if (!Accepts(defaults, group, entry.key, entry.values)) {
        zel::PutLogEntry(__FILE__, __LINE__, kLoadSettingFunction, "設定が不正なため既定値を使用 : %s / %s", group.c_str(),
                         entry.key.c_str());
      } else {
        entry.usable = true;
      }
      keys.push_back(entry);
    }
  }
  return keys;
}

// The user's settings as read, each unusable key set to the defaults'
// values where it stands; the keys the defaults lack stay too. False when
// the store as read lacks such a key (an empty list or a section that the
// schema does not fill in) or holds too long a list for it: then only the
// defaults' layout can give them.
bool MendUserValues(const std::vector<TUserKey>& keys, const CAppSetting& defaults, CAppSetting& setting) {
  try {
    for (const TUserKey& entry : keys) {
      if (entry.usable) continue;
      // A list longer than the store takes goes whole with the defaults'
      // layout: shortening it value by value costs the square of its length.
      if (static_cast<int>(entry.values.size()) > TZelPropertyDataList::GetArrayMax(defaults.Schema(entry.group, entry.key)) + 1)
        return false;
      // A key without values counts none whether it is there or not: only
      // an entry written to it tells.
      setting.InsertValueStrNoCheck("", entry.group, entry.key, 0);
      setting.EraseValue(entry.group, entry.key, 0);
      std::vector<AnsiString> values;
      for (int i = 0; i < defaults.ValueCount(entry.group, entry.key); ++i)
        values.push_back(defaults.ValueStr(entry.group, entry.key, i));
      Replace(setting, entry.group, entry.key, values);
    }
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

bool Exists(const AnsiString& path) {
  zelstr::CZelStr real;
  return zel::GetRealPath(zelstr::CZelStr(path.c_str()), real);
}

}  // namespace

bool CUmlApp::LoadSetting() {
  const AnsiString userPath = SettingFilePath();
  const AnsiString defaultsPath = _programFolder + "Setting/init_application.xml";
  CAppSetting defaults;
  const bool haveDefaults = LoadStore(defaults, defaultsPath);
  if (LoadStore(_setting, userPath)) {
    if (!haveDefaults) return true;
    const std::vector<TUserKey> keys = UserKeys(userPath, defaultsPath, defaults);
    CAppSetting mended = _setting;
    if (MendUserValues(keys, defaults, mended)) {
      _setting = mended;
      return true;
    }
    for (const TUserKey& entry : keys)
      if (entry.usable) Replace(defaults, entry.group, entry.key, entry.values);
    _setting = defaults;
    return true;
  }
  if (Exists(userPath))
    zel::PutLogEntry(__FILE__, __LINE__, kLoadSettingFunction, "環境設定ファイルの読み込み失敗 : %s", userPath.c_str());
  if (!haveDefaults) {
    Dialogs::ShowMessage(AnsiString("デフォルトの環境設定の読み込み失敗\n\n") + defaultsPath);
    return false;
  }
  _setting = defaults;
  return true;
}

}  // namespace TUML
