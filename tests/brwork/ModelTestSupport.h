#pragma once
// What the model tests share: a plain model object, an owner that holds a
// container of them, a facade double, the modal hook answering as a user,
// and byte views of texts; temporary folders and the log in a file come from
// the base library's test support.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "system/AnsiString.h"
#include "dialogs/ModalHook.h"
#include "app/core/IUIFacade.h"
#include "model/PrjDataID.h"
#include "model/UmlObject.h"
#include "model/UmlObjectContainer.h"
#include "tests/base/LogTestSupport.h"

namespace modeltest {

using logtest::LogToTempFile;
using logtest::ReadFile;
using logtest::TempFolder;
using logtest::WriteFile;

inline std::string Bytes(const AnsiString& text) { return std::string(text.c_str(), text.Length()); }

// The declaration the model's stored documents begin with.
inline const std::string kDocumentHead = "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>";

// A named item of the given class; no document of its own.
class CItem : public TUML::CUmlObject {
 public:
  explicit CItem(const AnsiString& name = AnsiString(), const AnsiString& className = "CItem")
      : m_ClassName(className) {
    _name = name;
  }
  bool SaveToFile(const AnsiString&, AnsiString&, bool) override { return false; }
  bool LoadFromFile(const AnsiString&, AnsiString&) override { return false; }
  void ClearFileName() override { _fileName = AnsiString(); }
  bool SaveToXML(zelstr::CZelStrW&, AnsiString&) override { return false; }
  bool LoadFromXML(const zelstr::CZelStrW&, AnsiString&) override { return false; }
  void ClearAllData(const TUML::CPrjDataID&) override {}
  void DoAddAllData(const TUML::CPrjDataID&) override {}
  CItem* Clone() const override { return new CItem(*this); }
  AnsiString GetClassName() const override { return m_ClassName; }

  AnsiString FileName() const { return _fileName; }

 private:
  AnsiString m_ClassName;
};

// A document or project that keeps items in a container of its own.
class COwner : public CItem {
 public:
  explicit COwner(const AnsiString& name = "P") : CItem(name, "COwner"), Items(this, "CItem") {}
  TUML::CUmlObjectContainer Items;
};

// The application core as the model sees it; only the close question's
// save and the updaters are expected.
class CFacadeDouble : public TUML::IUIFacade {
 public:
  bool SaveProjectToFile(AnsiString, AnsiString) override { return Unexpected(); }
  bool LoadProjectDataFromFile(AnsiString, AnsiString, AnsiString&, AnsiString&) override { return Unexpected(); }
  bool SaveProjectDataToFile(AnsiString, TUML::CPrjDataID) override { return Unexpected(); }
  bool SaveProjectDataToFileEx(AnsiString filePath, TUML::CPrjDataID id) override {
    SavedPaths.push_back(Bytes(filePath));
    SavedIDs.push_back(id);
    return OnSaveEx ? OnSaveEx() : false;
  }
  bool SaveAsProjectDataToFile(TUML::CPrjDataID) override { return Unexpected(); }
  TUML::ScreenUpdaterCollection* GetUpdaters() override { return Updaters; }
  bool GetActiveMDIChildPrjDataID(TUML::CPrjDataID*) override { return Unexpected(); }

  std::function<bool()> OnSaveEx;
  TUML::ScreenUpdaterCollection* Updaters = nullptr;
  std::vector<std::string> SavedPaths;
  std::vector<TUML::CPrjDataID> SavedIDs;

 private:
  static bool Unexpected() {
    ADD_FAILURE() << "unexpected facade call";
    return false;
  }
};

// Answers every modal request while it lives: message boxes whose buttons
// include `answer` get it, others their first button. Keeps what was asked.
class CUserDouble {
 public:
  explicit CUserDouble(int answer) : m_Answer(answer) {
    m_Previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      Requests.push_back(request);
      for (int button : request.Buttons)
        if (button == m_Answer) return m_Answer;
      return request.Buttons.empty() ? 0 : request.Buttons.front();
    });
  }
  ~CUserDouble() { Vcl::SetModalHook(m_Previous); }
  CUserDouble(const CUserDouble&) = delete;
  CUserDouble& operator=(const CUserDouble&) = delete;

  std::vector<Vcl::TModalRequest> Requests;

 private:
  int m_Answer;
  Vcl::TModalHook m_Previous;
};

// Runs call and expects it to throw E with the text.
template <class E, class F>
void ExpectThrow(F call, const char* text) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const E& e) {
    EXPECT_STREQ(text, e.what());
  }
}

}  // namespace modeltest
