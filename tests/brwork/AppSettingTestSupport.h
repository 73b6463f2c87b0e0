#pragma once
// What the construction and settings tests share: the undo size the object
// applied, and settings files made from the shipped defaults.
#include <gtest/gtest.h>

#include <string>

#include "CommandTestSupport.h"
#include "AppFolder.h"

namespace apptest {

// How many undo steps the object keeps: it records more than any size
// allowed and counts what stays. The steps outlive the call in the
// object's list, so their journal lives for the run.
inline int UndoSize(TUML::CUmlApp& app) {
  static cmdtest::CJournal journal;
  for (int i = 0; i < 120; ++i) app.UndoRedoList().AddCommand(cmdtest::CStep(journal, "u"), cmdtest::CStep(journal, "r"));
  return app.UndoRedoList().GetStepCount();
}

// The shipped defaults' text.
inline std::string Defaults(const CAppFolder& folder) {
  return logtest::ReadFile(folder.SettingFolder() + "init_application.xml");
}

// The text with its first from replaced.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The entry of the undo size in the defaults.
inline const std::string kUndoEntry =
    "<gpdProperty Name=\"最大回数\">\r\n        <dpdData Data=\"20\"/>\r\n      </gpdProperty>";

}  // namespace apptest
