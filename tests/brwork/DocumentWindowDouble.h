#pragma once
// A document window as the application object sees it: a form that shows
// one document of a project. A diagram window owns a real diagram screen
// with its mediator and loads and stores it through g_UmlApp as the diagram
// window does. Shown, it joins the main window double's children (and
// becomes the active one); it leaves them when it is destroyed. Under the
// real main window it is an MDI child of it instead. Closing
// frees it, unless a test makes it refuse. When the main window double asks
// for it, the window registers its own MDIChildUpdater while it lives, as
// a document window does.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowDouble.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/MDIChildUpdater.h"
#include "app/core/UmlApp.h"
#include "drawing/ChangeModelIF.h"
#include "drawing/DrawSerializeIF.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/TForm.h"
#include "model/classes/UmlClassModel.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace apptest {

class CDocumentWindowDouble : public Forms::TForm, public TUML::IDocumentWindow {
 public:
  // A diagram window for every kind but the type list and the two
  // dictionaries.
  CDocumentWindowDouble(Classes::TComponent* owner, const TUML::CPrjDataID& id, cmdtest::CMainWindowDouble& main)
      : CDocumentWindowDouble(owner, id, &main) {}
  // An MDI child of the real main window.
  CDocumentWindowDouble(Classes::TComponent* owner, const TUML::CPrjDataID& id)
      : CDocumentWindowDouble(owner, id, nullptr) {
    SetFormStyle(Forms::fsMDIChild);
  }
  ~CDocumentWindowDouble() override {
    if (m_Updater) g_UmlApp->RemoveScreenUpdater(m_Updater.get());
    // The screen's objects go while the form is whole, then the mediator.
    BeforeDestruction();
    if (m_Main) m_Main->RemoveChild(this);
  }
  CDocumentWindowDouble(const CDocumentWindowDouble&) = delete;
  CDocumentWindowDouble& operator=(const CDocumentWindowDouble&) = delete;

 private:
  CDocumentWindowDouble(Classes::TComponent* owner, const TUML::CPrjDataID& id, cmdtest::CMainWindowDouble* main)
      : Forms::TForm(owner), m_ID(id), m_Main(main) {
    if (IsDiagramType(id.GetDataType())) {
      m_Screen = new TZelUmlScreen(this);
      m_Screen->SetParent(this);
      m_Screen->Mediator = &m_Mediator;
    }
    SetBounds(0, 0, 400, 300);
    if (main) OnShow = [this](System::TObject*) { Join(); };
    OnCloseQuery = [this](System::TObject*, bool& canClose) { canClose = !RefuseClose; };
    OnClose = [this](System::TObject*, Forms::TCloseAction& action) { FormClose(action); };
    if (main && main->WindowUpdaters) {
      m_Updater = std::make_unique<TUML::MDIChildUpdater>(this);
      g_UmlApp->AddScreenUpdater(m_Updater.get());
    }
  }

 public:

  static bool IsDiagramType(const AnsiString& type) {
    return type != "CUmlAttTypeList" && type != "CUmlAssociationDictionary" && type != "CUmlClassDictionary";
  }

  const TUML::CPrjDataID& PrjDataID() const override { return m_ID; }
  // A diagram window loads its diagram onto the screen; the others only
  // count the call.
  bool LoadData(bool creating) override {
    Loads.push_back(creating);
    if (!m_Screen) return true;
    const bool loaded = g_UmlApp->LoadUmlDgm(m_ID, creating);
    if (!loaded) ++LoadErrors;
    return loaded;
  }
  void BeginUpdate() override { Note("BeginUpdate"); }
  void EndUpdate() override { Note("EndUpdate"); }
  bool SetScreenSize(int width, int height) override {
    if (!m_Screen) return false;
    m_Screen->SetVirtualRect(TRect(0, 0, width, height));
    return true;
  }
  TZelUmlScreen* GetScreen() override { return m_Screen; }
  // As the diagram window: the saved list of the one selected object.
  bool GetSelectedPropertyList(TZelPropertyDataList& list) override {
    auto* object = dynamic_cast<TUML::CDrawSerializeIF*>(m_Screen ? m_Screen->GetSelected() : nullptr);
    if (!object) return false;
    TUML::CDrawSerializeIF::TPropertyListHandle saved = object->SaveInstance();
    if (!saved.Get()) return false;
    list = *saved.Get();
    return true;
  }
  // As the diagram window: the model of the one selected class box, from
  // any class dictionary of the project.
  bool GetSelectedClassModel(TUML::CUmlClassModel& model) override {
    auto* box = dynamic_cast<TUML::CDrawClass*>(m_Screen ? m_Screen->GetSelected() : nullptr);
    if (!box) return false;
    const TUML::CUmlClassModel* found =
        g_UmlApp->GetClassModel(TUML::CPrjDataNameID(m_ID.GetProjectName(), ""), box->FullName());
    if (!found) return false;
    model = *found;
    return true;
  }
  // Noted, and handed on to every object of the screen that follows models,
  // as the diagram window does.
  void OnChangeModel(const TUML::CPrjDataID& dictionary, const AnsiString& modelName, bool deleted) override {
    ModelChanges.push_back(std::string(modelName.c_str(), modelName.Length()) + (deleted ? " deleted" : ""));
    for (int i = 0; m_Screen && i < m_Screen->GetDrawObjectCount(); ++i)
      if (auto* follower = dynamic_cast<TUML::CChangeModelIF*>(m_Screen->GetDrawObject(i)))
        follower->OnChangeModel(&dictionary, modelName, deleted);
  }

  // A user who cancels saving keeps the window open.
  bool RefuseClose = false;
  // The creating flag of every LoadData call.
  std::vector<bool> Loads;
  int LoadErrors = 0;
  int SaveErrors = 0;
  // "<model>[ deleted]" for every OnChangeModel.
  std::vector<std::string> ModelChanges;
  // When set, "<call> <data name>" for every bracket call.
  std::vector<std::string>* Journal = nullptr;

 protected:
  void Dismantle() override {
    // All go, so none needs to follow another: the relations go first, and
    // the objects from the back, so that a large diagram goes in time
    // proportional to it.
    if (m_Screen) {
      m_Mediator.ClearRelationship();
      while (m_Screen->GetDrawObjectCount() > 0) m_Screen->RemoveDrawObject(m_Screen->GetDrawObjectCount() - 1);
    }
    Forms::TForm::Dismantle();
  }

 private:
  void Join() {
    if (std::find(m_Main->Children.begin(), m_Main->Children.end(), this) == m_Main->Children.end())
      m_Main->AddChild(this);
    m_Main->Active = this;
  }
  // As the diagram window closes: freed in any case, the selection cleared
  // and the screen stored into the diagram.
  void FormClose(Forms::TCloseAction& action) {
    action = Forms::caFree;
    if (!m_Screen) return;
    m_Screen->SetSelected(nullptr);
    if (!g_UmlApp->SaveUmlDgm(m_ID)) ++SaveErrors;
  }
  void Note(const char* call) {
    if (Journal) Journal->push_back(std::string(call) + " " + m_ID.GetDataName().c_str());
  }

  TUML::CPrjDataID m_ID;
  cmdtest::CMainWindowDouble* m_Main;
  TUML::CDrawMediator m_Mediator;
  TZelUmlScreen* m_Screen = nullptr;
  std::unique_ptr<TUML::MDIChildUpdater> m_Updater;
};

// Lets the main window double's four creators open window doubles: each is
// shown, then loads its document, as a new document window does.
inline void UseDocumentWindowDoubles(cmdtest::CMainWindowDouble& main) {
  auto open = [&main](Classes::TComponent* owner, const TUML::CPrjDataID& id) -> Forms::TForm* {
    auto* window = new CDocumentWindowDouble(owner, id, main);
    window->Show();
    window->LoadData(true);
    return window;
  };
  main.OnCreateDgm = open;
  main.OnCreateDocument = [open](Classes::TComponent* owner, AnsiString type, AnsiString project, AnsiString name) {
    return open(owner, TUML::CPrjDataID(project, name, type));
  };
}

}  // namespace apptest
