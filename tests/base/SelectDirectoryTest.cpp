// The folder chooser, answered through the VCL layer's modal hook.
#include <gtest/gtest.h>

#include <string>

#include "base/file/SelectDirectory.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"

namespace {

// What the chooser was asked, for comparison after the call. The owner is compared by address
// only.
struct Asked {
  void* owner = nullptr;
  std::string title, initial;
};

// Answers the chooser: confirmed with `folder`, or cancelled.
class FolderAnswer {
 public:
  // The hook keeps a reference to asked and the bare folder pointer, so both must outlive this
  // object.
  FolderAnswer(bool confirm, const char* folder, Asked& asked)
      : m_Previous(Vcl::SetModalHook([confirm, folder, &asked](Vcl::TModalRequest& request) {
          // Replaces the whole record, so it describes the latest request only.
          asked = Asked{request.Owner, request.Caption.c_str(), request.Text.c_str()};
          // Filled in even for a cancel, so that the cancel test proves the folder is then
          // ignored.
          request.Files = {AnsiString(folder)};
          return confirm ? Controls::mrOk : Controls::mrCancel;
        })) {}
  // Puts the earlier hook back, so that one test's answer does not reach the next.
  ~FolderAnswer() { Vcl::SetModalHook(m_Previous); }

 private:
  Vcl::TModalHook m_Previous;
};

TEST(CSelectDirectory, ConfirmedChoiceIsTheSelectedFolder) {
  Asked asked;
  FolderAnswer answer(true, "/src/表", asked);
  int owner = 0;
  CSelectDirectory picker;
  EXPECT_TRUE(picker.Open(&owner, "インクルードパスの選択", "/src"));
  EXPECT_STREQ("/src/表", picker.GetSelectedFolder().c_str());
  EXPECT_EQ(&owner, asked.owner);
  EXPECT_EQ("インクルードパスの選択", asked.title);
  EXPECT_EQ("/src", asked.initial);
  EXPECT_STREQ("/src/表", CSelectDirectory::DirectOpen(nullptr, "t", nullptr).c_str());
  // The earlier "/src" is gone: a null start folder reaches the dialog as empty text.
  EXPECT_EQ("", asked.initial);
}

TEST(CSelectDirectory, CancelLeavesNothingSelected) {
  Asked asked;
  FolderAnswer answer(false, "/ignored", asked);
  CSelectDirectory picker;
  EXPECT_FALSE(picker.Open(nullptr, "t", "/src"));
  EXPECT_STREQ("", picker.GetSelectedFolder().c_str());
  EXPECT_STREQ("", CSelectDirectory::DirectOpen(nullptr, "t", "/src").c_str());
}

TEST(CSelectDirectory, ChoiceWithoutAPathIsConfirmedButEmpty) {
  Asked asked;
  FolderAnswer answer(true, "", asked);
  CSelectDirectory picker;
  // True means confirmed, not that a folder exists; callers must check the folder too.
  EXPECT_TRUE(picker.Open(nullptr, "t", nullptr));
  EXPECT_STREQ("", picker.GetSelectedFolder().c_str());
}

}  // namespace
