/*
 * Turns the test program into its own child process. A constructor function runs before main, and
 * when the first argument is the mark it writes the bytes of the requested mode to descriptors 1
 * and 2, then leaves through _exit, so no test runs in the child. A start without the mark falls
 * through to main. RelayChildArguments builds the matching command line, so the mark and the
 * argument order must agree in both places.
 */
#include "ReRelayChild.h"

#include <cstring>
#include <string>

#include <unistd.h>

#include "base/file/ZelPath.h"

namespace {

constexpr const char* kRelayChildMark = "--zel-relay-child";

void WriteWhole(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Long enough for the reader to take the first write on its own.
void Pause() { ::usleep(200 * 1000); }

std::string Megabyte(char letter) {
  std::string line(63, letter);
  line += '\n';
  std::string text;
  // 16384 lines of 64 bytes, line end included, make 1048576 bytes.
  for (int i = 0; i < 16384; ++i) text += line;
  return text;
}

__attribute__((constructor)) void RunAsRelayChild(int argc, char** argv, char**) {
  if (argc < 3 || std::strcmp(argv[1], kRelayChildMark) != 0) return;
  const std::string mode = argv[2];
  if (mode == "split") {
    WriteWhole(1, "first\r");
    WriteWhole(2, "warning one\r\n\r\nwarning");
    Pause();
    // A zero byte inside a line carries nothing.
    const char rest[] = "\nsecond\r\n\r\nthird\rstill\0 third\r\nunended";
    // The explicit length carries the zero byte along; the subtraction drops only the literal's
    // terminator.
    WriteWhole(1, std::string(rest, sizeof rest - 1));
    WriteWhole(2, " two\r\nlast error");
  } else if (mode == "mega") {
    WriteWhole(1, Megabyte('o'));
    WriteWhole(2, Megabyte('e'));
  } else if (mode == "early") {
    WriteWhole(1, "closing\n");
    ::close(1);
    ::close(2);
    ::usleep(300 * 1000);
  } else if (mode == "forever") {
    WriteWhole(1, "started\n");
    for (;;) ::pause();
  }
  ::_exit(0);
}

}  // namespace

namespace retest {

std::vector<zelstr::CZelStr> RelayChildArguments(const char* mode) {
  return {zel::GetAppPath(), kRelayChildMark, mode};
}

}  // namespace retest
