/*
 * Checks that a project list starts empty, selects its current project by name and passes the
 * forgetting of file names on to its projects.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/UmlProject.h"
#include "model/UmlProjectList.h"

using namespace modeltest;

namespace {

TEST(UmlProjectList, ANewListHasNoProjects) {
  TUML::CUmlProjectList list;
  EXPECT_EQ(nullptr, list._currentProject);
  EXPECT_EQ(0, list._projects.Count());
  EXPECT_EQ("CUmlProjectList", Bytes(list.GetClassName()));
  EXPECT_EQ("CUmlProject", Bytes(list._projects.GetClassName()));
}

TEST(UmlProjectList, SetCurrentProject) {
  TUML::CUmlProjectList list;
  for (const char* name : {"A", "B"}) {
    TUML::CUmlProject project;
    project.SetName(name);
    list._projects.Add(project);
  }
  auto* pA = static_cast<TUML::CUmlProject*>(list._projects.Find("A"));
  auto* pB = static_cast<TUML::CUmlProject*>(list._projects.Find("B"));
  // The steps build on each other. An unknown name returns false and keeps the current project,
  // and "a" does not match "A". An empty name succeeds and clears the selection, so the last
  // failure leaves it null.
  const struct {
    const char* name;
    bool result;
    TUML::CUmlProject* current;
  } steps[] = {
      {"A", true, pA}, {"C", false, pA}, {"a", false, pA}, {"B", true, pB}, {"", true, nullptr}, {"C", false, nullptr},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(step.result, list.SetCurrentProject(step.name));
    EXPECT_EQ(step.current, list._currentProject);
  }
}

TEST(UmlProjectList, ForgettingFilesReachesEveryProject) {
  TUML::CUmlProjectList list;
  TUML::CUmlProject project;
  project.SetName("A");
  list._projects.Add(project);
  // Both flags are cleared first, so that the true values below can only come from ClearFileName.
  list.SetModified(false);
  list._projects.Find("A")->SetModified(false);
  list.ClearFileName();
  EXPECT_TRUE(list.IsModified());
  EXPECT_TRUE(list._projects.Find("A")->IsModified());
}

}  // namespace
