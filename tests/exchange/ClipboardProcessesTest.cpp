// Two running instances share the clipboard under X: what one places, the
// other pastes. The test runs itself under xvfb-run as the copying
// instance, which starts a second one to paste; it is skipped where
// xvfb-run is not installed.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "tests/support/KeepPicture.h"

extern char** environ;

namespace cbtest {
namespace {

const char kRole[] = "ZEL_CLIPBOARD_ROLE";
const char kTest[] = "--gtest_filter=ClipboardProcesses.WhatOneInstancePlacesAnotherPastes";

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string file = folders.substr(start, end - start) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts the program with the role set; the pid, or -1.
pid_t Start(std::vector<std::string> args, const char* role) {
  setenv(kRole, role, 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Under the address sanitizer: the X keyboard library copies a bounded,
  // unterminated name with strndup, which the strict string check takes
  // for a read past its end.
  if (const char* asan = std::getenv("ASAN_OPTIONS"); asan && !std::strstr(asan, "strict_string_checks=0"))
    setenv("ASAN_OPTIONS", (std::string(asan) + ":strict_string_checks=0").c_str(), 1);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid = -1;
  return pid;
}

// Its exit status, keeping the clipboard served while it runs; -1 after
// the time is up (it is killed then) or when it did not exit normally.
int WaitServing(pid_t pid, int seconds) {
  QElapsedTimer timer;
  timer.start();
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (timer.elapsed() > seconds * 1000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    Application->ProcessMessages();
    QThread::msleep(20);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Self() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void CopyingInstance() {
  auto a = Shape("A", 2000), b = Shape("B", 16000);
  a->SetTop(2000);
  b->SetTop(12000);
  auto line = apptest::Line("L", "A", "B");
  CClipboardWorld w;
  w.OpenDiagrams({{"Class", {a.get(), b.get(), line.get()}}});
  w.Select("Class", {"A", "B"});
  Clipbrd::HGLOBAL block;
  ASSERT_TRUE(w.app.CreateCBDataFromDiagram(apptest::ClassDiagram("Class"), block));
  Clipboard()->Clear();
  Clipboard()->Open();
  Clipboard()->SetAsHandle(TUML::CUmlApp::CBFormatUMLObjects(), std::move(block));
  Clipboard()->Close();
  const pid_t paster = Start({Self(), kTest}, "paste");
  ASSERT_NE(-1, paster);
  EXPECT_EQ(0, WaitServing(paster, 120));
}

void PastingInstance() {
  auto memo = Shape("A", 30000);
  memo->SetTop(2000);
  CClipboardWorld w;
  w.OpenDiagrams({{"Target", {memo.get()}}});
  TfrmChildDgm* window = w.Show("Target");
  const unsigned format = TUML::CUmlApp::CBFormatUMLObjects();
  QElapsedTimer timer;
  timer.start();
  while (!Clipboard()->HasFormat(format) && timer.elapsed() < 30000) {
    Application->ProcessMessages();
    QThread::msleep(20);
  }
  ASSERT_TRUE(Clipboard()->HasFormat(format));
  for (int i = 0; i < 2; ++i) {
    const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardFormat(format);
    ASSERT_NE(nullptr, root);
    PasteToChildWindow_ChildDgm(window, *root);
  }
  EXPECT_EQ(Texts({"A 2", "B 1", "L 1", "A 1", "B", "L", "A"}), w.IDs("Target"));
  EXPECT_EQ("A 2#0-B 1#0", w.Ends("Target", "L 1"));
  window->SetWindowState(wsMaximized);
  Application->ProcessMessages();
  const QImage image = w.frame->Widget()->grab().toImage();
  if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
    const QString folder = QDir(QString::fromUtf8(out)).filePath(QStringLiteral("clipboard"));
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(QStringLiteral("pasted-twice.png")));
  }
  testsupport::KeepPicture(image, "zelmo-clipboard-pictures", "pasted-twice.png");
}

TEST(ClipboardProcesses, WhatOneInstancePlacesAnotherPastes) {
  const char* role = std::getenv(kRole);
  if (role && std::string(role) == "copy") return CopyingInstance();
  if (role && std::string(role) == "paste") return PastingInstance();
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const pid_t copier = Start({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", Self(), kTest}, "copy");
  unsetenv(kRole);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ASSERT_NE(-1, copier);
  EXPECT_EQ(0, WaitServing(copier, 180));
}

}  // namespace
}  // namespace cbtest
