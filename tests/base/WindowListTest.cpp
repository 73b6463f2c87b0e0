/*
 * Checks which Qt widgets GetWindowList reports for a given thread id. The application object must
 * exist before any QWidget is made, so the tests that create windows call EnsureQtApplication
 * first. Results are appended to the caller's vector, and a thread without windows still counts as
 * success.
 */
#include "base/process/WindowList.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bridge/QtApplication.h"

namespace {

bool Contains(const std::vector<QWidget*>& list, const QWidget* window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

TEST(WindowListTest, ListsTheTopLevelWindowsOfTheGuiThread) {
  Vcl::EnsureQtApplication();
  auto window = std::make_unique<QWidget>();
  auto* child = new QWidget(window.get());
  auto hidden = std::make_unique<QWidget>();
  window->show();
  // The list is added to, not replaced.
  std::vector<QWidget*> list{nullptr};
  EXPECT_TRUE(zel::GetWindowList(gettid(), &list));
  EXPECT_EQ(list.front(), nullptr);
  EXPECT_TRUE(Contains(list, window.get()));
  // A top-level widget is listed even if it was never shown.
  EXPECT_TRUE(Contains(list, hidden.get()));
  EXPECT_FALSE(Contains(list, child));
}

TEST(WindowListTest, OtherThreadsHaveNoWindows) {
  Vcl::EnsureQtApplication();
  QWidget window;
  std::vector<QWidget*> list;
  pid_t other = 0;
  bool answer = false;
  std::thread worker([&] {
    other = gettid();
    // Asked from another thread, even for the GUI thread's id.
    answer = zel::GetWindowList(getpid(), &list);
  });
  // Joining first makes other, answer and list, which the worker writes by reference, readable
  // here without a race.
  worker.join();
  EXPECT_TRUE(answer);
  EXPECT_TRUE(zel::GetWindowList(other, &list));
  EXPECT_TRUE(list.empty());
}

TEST(WindowListTest, ANullListIsRefused) {
  try {
    zel::GetWindowList(gettid(), nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "GetWindowList : list==NULL");
  }
}

}  // namespace
