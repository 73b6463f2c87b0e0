// recoder: Shift-JIS on standard input, EUC-JP on standard output.
#include <unistd.h>

#include <csignal>

#include "filter/Recoder.h"

int main() {
  // A reader that went away is a write error to report, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  CRecoder recoder;
  return recoder.Run(STDIN_FILENO, STDOUT_FILENO);
}
