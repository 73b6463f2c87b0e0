// libFuzzer target of the XML parser: every input is parsed from memory and
// from a file with the files it brings (see XmlFuzzHarness.h).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/log/FileLogger.h"
#include "fuzz/XmlFuzzHarness.h"

namespace {

xmlfuzz::CFuzzFolder* g_pFolder = nullptr;

void RemoveFolder() {
  delete g_pFolder;
  g_pFolder = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_pFolder = new xmlfuzz::CFuzzFolder;
  std::atexit(RemoveFolder);
  // The parser logs some refusals; one small log, started anew when full.
  FileLogger_SetLogFileName((g_pFolder->BaseFolder() + "/fuzz.log").c_str());
  FileLogger_SetLogFileSize(1024);
  FileLogger_SetGenerationNumber(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  xmlfuzz::RunInput(std::string(reinterpret_cast<const char*>(data), size), *g_pFolder);
  return 0;
}
