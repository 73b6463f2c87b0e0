/*
 * Stands in for the screen in tests and turns the notifications it receives into plain text. Each
 * override hands its own name and arguments to Record, which converts every argument through the
 * matching Text overload and appends one finished line to Lines. Nothing is forwarded or answered,
 * so a test sees just what the code under test announced and in which order. Lines is never
 * emptied here; a test interested in a later step has to clear it first.
 */
#pragma once
// An updater that writes down every notification it hears, one line each:
// the name, then the arguments separated by blanks, a document as
// "project/type/name" ("OnAddDgmData P/CUmlClassDgm/D/Class 1").
#include <string>
#include <vector>

#include "app/core/IScreenUpdater.h"

namespace apptest {

class CRecordingUpdater : public TUML::IScreenUpdater {
 public:
  void OnRefresh() override { Record("OnRefresh"); }
  // Begin and end are written down like the rest and not counted, so a test can see which
  // notifications lie between them.
  void BeginUpdate() override { Record("BeginUpdate"); }
  void EndUpdate() override { Record("EndUpdate"); }
  void OnAddProject(const TUML::CPrjID& project) override { Record("OnAddProject", project); }
  void OnUpdateProject(const TUML::CPrjID& project) override { Record("OnUpdateProject", project); }
  void OnDeleteProject(const TUML::CPrjID& project) override { Record("OnDeleteProject", project); }
  void OnAddProjectData(const TUML::CPrjDataID& document) override { Record("OnAddProjectData", document); }
  void OnUpdateProjectData(const TUML::CPrjDataID& document) override { Record("OnUpdateProjectData", document); }
  void OnDeleteProjectData(const TUML::CPrjDataID& document) override { Record("OnDeleteProjectData", document); }
  void OnAddDicData(const TUML::CPrjDataID& dictionary, AnsiString name) override {
    Record("OnAddDicData", dictionary, name);
  }
  void OnUpdateDicData(const TUML::CPrjDataID& dictionary, AnsiString name) override {
    Record("OnUpdateDicData", dictionary, name);
  }
  void OnDeleteDicData(const TUML::CPrjDataID& dictionary, AnsiString name) override {
    Record("OnDeleteDicData", dictionary, name);
  }
  void OnSelectedDicData(const TUML::CPrjDataID& dictionary, AnsiString name) override {
    Record("OnSelectedDicData", dictionary, name);
  }
  void OnActiveDgmWnd(const TUML::CPrjDataID& document) override { Record("OnActiveDgmWnd", document); }
  void OnDeactiveDgmWnd(const TUML::CPrjDataID& document) override { Record("OnDeactiveDgmWnd", document); }
  void OnAddDgmData(const TUML::CPrjDataID& diagram, AnsiString objectID) override {
    Record("OnAddDgmData", diagram, objectID);
  }
  void OnUpdateDgmData(const TUML::CPrjDataID& diagram, AnsiString objectID) override {
    Record("OnUpdateDgmData", diagram, objectID);
  }
  void OnDeleteDgmData(const TUML::CPrjDataID& diagram, AnsiString objectID) override {
    Record("OnDeleteDgmData", diagram, objectID);
  }
  void OnSelectedDgmData(const TUML::CPrjDataID& diagram, AnsiString objectID) override {
    Record("OnSelectedDgmData", diagram, objectID);
  }
  // Records the value as it arrives and leaves it unchanged, so this updater never vetoes closing.
  void OnCloseQuery(bool* canClose) override {
    // The std::string is needed: a bare const char* converts equally well to AnsiString and to
    // std::string, which would leave the call of Text ambiguous.
    Record("OnCloseQuery", std::string(canClose ? (*canClose ? "true" : "false") : "null"));
  }

  // The lines heard so far, oldest first (texts in Shift-JIS).
  std::vector<std::string> Lines;

 private:
  // Copies by length, so a NUL inside the text does not cut it short.
  static std::string Text(const AnsiString& text) { return std::string(text.c_str(), text.Length()); }
  static std::string Text(const TUML::CPrjID& project) { return Text(project.GetProjectName()); }
  static std::string Text(const TUML::CPrjDataID& id) {
    return Text(id.GetProjectName()) + "/" + Text(id.GetDataType()) + "/" + Text(id.GetDataName());
  }
  static std::string Text(const std::string& text) { return text; }

  template <class... Args>
  void Record(const char* name, const Args&... args) {
    // The arguments are added from left to right, each after one blank. Without arguments the line
    // is the bare name; an empty argument still leaves its blank at the end.
    std::string line(name);
    ((line += " " + Text(args)), ...);
    Lines.push_back(line);
  }
};

}  // namespace apptest
