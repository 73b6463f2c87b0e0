#pragma once
// The object view's half of the updater dump: each diagram of an open
// project shown in a window of its own, made the active one, and the object
// view's tree written beside the diagram's file, as "<file>.objects".
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>

#include "AppWindowsTestSupport.h"
#include "TreeDump.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "base/string/OsPath.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlClassDgm.h"
#include "model/UmlProject.h"
#include "model/UmlUseCaseDgm.h"

namespace apptest {

inline void WriteObjectViews(TUML::CUmlApp& app, cmdtest::CMainWindowDouble& main, const AnsiString& projectName) {
  TUML::CUmlProject* project = app.Project(projectName);
  ASSERT_NE(nullptr, project);
  for (const AnsiString& type : {TUML::g_UmlUseCaseDgmClassName, TUML::g_UmlClassDgmClassName,
                                 TUML::g_UmlActivityDgmClassName}) {
    const TUML::CUmlObjectContainer* diagrams = project->GetContainer(type);
    std::deque<AnsiString> names;
    if (diagrams) diagrams->GetNameList(names);
    for (const AnsiString& name : names) {
      const TUML::CPrjDataID id(projectName, name, type);
      ASSERT_TRUE(app.ShowChildWindow(id)) << name.c_str();
      app.GetUpdaters()->OnActiveDgmWnd(id);
      std::string path;
      ASSERT_TRUE(zel::ToOsPath(diagrams->Find(name)->GetFileName().c_str(), path)) << name.c_str();
      std::ofstream out(path + ".objects", std::ios::binary);
      out << DumpTree(main.ObjectTree);
      ASSERT_TRUE(out.good()) << path;
    }
  }
}

}  // namespace apptest
