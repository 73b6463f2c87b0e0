// Throughput of the XML reader and writer on a diagram-like Shift_JIS
// document of about 20 MB, next to libxml2 on the same bytes in the same
// run. Prints MB/s (of the Shift_JIS bytes, per CPU second) for each and our share of
// libxml2's throughput; the best of a few runs counts. Then the memory that
// holding the parsed document takes on both sides, and whether the written
// file still has the bytes the writer has always given it. Not part of the
// tests.
//
//   xml_parse [megabytes]
//   xml_parse --memory ours|libxml2 file   (what the run above starts)
#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "platform/cclib/ZelmoCCLIB.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace {

const int kRuns = 3;
const double kDefaultMegabytes = 20.0;
// FNV-1a of the file that the writer made of the default document before
// the reader and writer were made faster: the bytes must not change.
const std::uint64_t kWrittenHash = 0xc7c6561ed70dbc05ULL;

// One block of property data as a diagram file holds it for each object.
void AppendBlock(std::wstring& s, int i) {
  const std::wstring n = std::to_wstring(i);
  s += L"  <GeneralPropertyData Type=\"ClassModel\" ID=\"obj" + n + L"\">\r\n";
  s += L"   <Property Name=\"名前\" Data=\"顧客管理クラス" + n + L"\"/>\r\n";
  s += L"   <Property Name=\"ステレオタイプ\" Data=\"&lt;&lt;エンティティ&gt;&gt;\"/>\r\n";
  s += L"   <Property Name=\"位置\" Data=\"" + std::to_wstring(i * 37 % 5000) + L"," +
       std::to_wstring(i * 53 % 4000) + L"\"/>\r\n";
  s += L"   <Property Name=\"サイズ\" Data=\"12000,8000\"/>\r\n";
  s += L"   <Property Name=\"説明\" Data=\"顧客の情報を管理するクラスです。&#13;&#10;"
       L"住所、電話番号、メールアドレスを保持します。&#13;&#10;番号 " + n + L"\"/>\r\n";
  s += L"   <Property Name=\"背景色\" Data=\"16777215\"/>\r\n";
  s += L"   <Property Name=\"表示\" Data=\"true\"/>\r\n";
  s += L"   <Attributes>\r\n";
  for (int a = 0; a < 4; ++a) {
    s += L"    <Attribute Name=\"属性" + std::to_wstring(a) + L"\" Type=\"文字列\" Visibility=\"private\" "
         L"Initial=\"&quot;初期値&quot; &amp; 値\"/>\r\n";
  }
  s += L"   </Attributes>\r\n";
  s += L"   <Operations>\r\n";
  s += L"    <Operation Name=\"登録する\" Return=\"bool\"><Argument Name=\"顧客\" Type=\"Customer&amp;\"/></Operation>\r\n";
  s += L"    <Operation Name=\"検索する\" Return=\"std::vector&lt;Customer&gt;\"/>\r\n";
  s += L"   </Operations>\r\n";
  s += L"   <Note>日本語のメモ書きです。クラス図の説明として表示されます。\r\n"
       L"二行目には記号 &lt;tag&gt; と &amp; を含みます。</Note>\r\n";
  s += L"  </GeneralPropertyData>\r\n";
}

std::string Encode(const std::wstring& text, zcc::eCodeType type) {
  const std::size_t srcBytes = text.size() * sizeof(wchar_t);
  std::size_t size = 0;
  if (!GetBufSizeByByte(&size, srcBytes, zcc::ctUcs4, type)) throw std::runtime_error("GetBufSizeByByte");
  std::string out(size, '\0');
  std::size_t converted = size;
  if (!ConvertTo(text.data(), srcBytes, zcc::ctUcs4, &out[0], &converted, type)) throw std::runtime_error("ConvertTo");
  out.resize(converted);
  return out;
}

// CPU seconds (user and system) that this process has used; other load
// on a shared machine changes them far less than wall time.
double CpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Best CPU time in seconds of kRuns runs.
double Best(const std::function<void()>& run) {
  double best = 1e30;
  for (int i = 0; i < kRuns; ++i) {
    const double start = CpuSeconds();
    run();
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

void Report(const char* what, double bytes, double ours, double theirs) {
  const double mb = bytes / (1024.0 * 1024.0);
  std::printf("%-20s %7.1f MB/s %7.3f s   libxml2 %7.1f MB/s %7.3f s   ratio %5.2f\n", what, mb / ours, ours,
              mb / theirs, theirs, theirs / ours);
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "failed: %s\n", what);
    std::exit(1);
  }
}

std::uint64_t FileHash(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
    hash ^= static_cast<unsigned char>(*it);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, std::strlen(field), field) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

// Resident memory that holding the document read from path adds, and the
// peak on the way there, in MB. Runs in a fresh process (see main), so that
// no earlier phase's freed memory is reused.
int MeasureMemory(const std::string& side, const char* path) {
  const long before = StatusKb("VmRSS:");
  void* held = nullptr;
  if (side == "ours")
    held = zx::CParse::ParseForFile(path);
  else
    held = xmlReadFile(path, nullptr, XML_PARSE_HUGE);
  Check(held != nullptr, "reading for the memory figure");
  const long holding = StatusKb("VmRSS:"), peak = StatusKb("VmHWM:");
  std::printf("memory, %-12s holding %7.1f MB   peak %7.1f MB\n", side.c_str(), (holding - before) / 1024.0,
              (peak - before) / 1024.0);
  return 0;
}

void ReportMemory(const char* side, const std::string& path) {
  std::fflush(stdout);
  const pid_t child = fork();
  Check(child >= 0, "fork");
  if (child == 0) {
    execl("/proc/self/exe", "xml_parse", "--memory", side, path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "memory figure");
}

// libxml2's save made as durable as ours: a new file beside the target,
// flushed to disk and renamed over it, and the folder flushed after.
bool SaveLibxml(xmlDocPtr doc, const std::string& path) {
  const std::string temp = path + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  xmlOutputBufferPtr out = xmlOutputBufferCreateFd(fd, xmlFindCharEncodingHandler("Shift_JIS"));
  const bool written = out && xmlSaveFileTo(out, doc, "Shift_JIS") > 0 && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  const std::string folder = path.substr(0, path.rfind('/'));
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--memory") == 0) return MeasureMemory(argv[2], argv[3]);
  const double megabytes = argc > 1 ? std::atof(argv[1]) : kDefaultMegabytes;
  std::wstring text = L"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<DgmSaveData Version=\"102\">\r\n"
                      L" <DrawObjectList>\r\n";
  // As many blocks as the size asks for, measured on one of them.
  std::wstring sample;
  AppendBlock(sample, 0);
  const double blockBytes = static_cast<double>(Encode(sample, zcc::ctShiftJIS).size());
  const int blocks = static_cast<int>(megabytes * 1024 * 1024 / blockBytes);
  for (int i = 0; i < blocks; ++i) AppendBlock(text, i);
  text += L" </DrawObjectList>\r\n</DgmSaveData>\r\n";
  const std::string bytes = Encode(text, zcc::ctShiftJIS);
  const double size = static_cast<double>(bytes.size());
  std::printf("document: %d blocks, %.1f MB Shift_JIS, %zu characters\n", blocks, size / (1024.0 * 1024.0),
              text.size());

  char folder[] = "/tmp/xml_parse_bench_XXXXXX";
  Check(mkdtemp(folder) != nullptr, "mkdtemp");
  const std::string input = std::string(folder) + "/input.xml";
  const std::string ours = std::string(folder) + "/ours.xml";
  const std::string theirs = std::string(folder) + "/libxml2.xml";
  std::ofstream(input, std::ios::binary) << bytes;

  // From memory: the Shift_JIS bytes turned into the reader's wide text,
  // then parsed; libxml2 decodes and parses the same bytes.
  const zelstr::CZelStrW wide(text.c_str(), static_cast<int>(text.size()));
  // The decoding alone, into a zeroed buffer made once: a fresh buffer of
  // this size costs its page faults on every run.
  std::size_t wideBytes = 0;
  Check(GetBufSizeByByte(&wideBytes, bytes.size(), zcc::ctShiftJIS, zcc::ctUcs4), "GetBufSizeByByte");
  std::string decoded(wideBytes, '\0');
  const double memoryConvert = Best([&] {
    std::size_t size = decoded.size();
    Check(ConvertTo(bytes.data(), bytes.size(), zcc::ctShiftJIS, &decoded[0], &size, zcc::ctUcs4), "ConvertTo");
  });
  decoded = std::string();
  const double memoryParse = Best([&] {
    std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForBuf(wide));
    Check(doc && doc->GetErrList().GetCount() == 0, "ParseForBuf");
  });
  const double memoryLibxml = Best([&] {
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "input.xml", nullptr, XML_PARSE_HUGE);
    Check(doc != nullptr, "xmlReadMemory");
    xmlFreeDoc(doc);
  });
  Report("parse from memory", size, memoryConvert + memoryParse, memoryLibxml);
  std::printf("  of which decoding %.3f s (%.1f MB/s), parsing the wide text %.3f s\n", memoryConvert,
              size / (1024.0 * 1024.0) / memoryConvert, memoryParse);

  const double fileParse = Best([&] {
    std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile(input.c_str()));
    Check(doc && doc->GetErrList().GetCount() == 0, "ParseForFile");
  });
  const double fileLibxml = Best([&] {
    xmlDocPtr doc = xmlReadFile(input.c_str(), nullptr, XML_PARSE_HUGE);
    Check(doc != nullptr, "xmlReadFile");
    xmlFreeDoc(doc);
  });
  Report("parse from file", size, fileParse, fileLibxml);

  std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile(input.c_str()));
  xmlDocPtr libDoc = xmlReadFile(input.c_str(), nullptr, XML_PARSE_HUGE);
  Check(doc && libDoc, "documents to write");
  const double save = Best([&] { Check(doc->SaveToFile(ours.c_str()), "SaveToFile"); });
  const double saveLibxml = Best([&] { Check(SaveLibxml(libDoc, theirs), "libxml2 save"); });
  Report("write to file", size, save, saveLibxml);
  xmlFreeDoc(libDoc);

  // What was written reads back to the same document.
  std::unique_ptr<zx::CXmlDocument> again(zx::CParse::ParseForFile(ours.c_str()));
  Check(again && again->GetErrList().GetCount() == 0, "reading the written file");
  Check(again->m_root.GetElementCount(L"DrawObjectList") == 1, "written document");
  again.reset();
  doc.reset();

  const std::uint64_t hash = FileHash(ours);
  if (megabytes != kDefaultMegabytes) {
    std::printf("written file: hash %016llx (compared only for the default size)\n",
                static_cast<unsigned long long>(hash));
  } else {
    std::printf("written file: hash %016llx, %s\n", static_cast<unsigned long long>(hash),
                hash == kWrittenHash ? "the same bytes as before" : "CHANGED");
    Check(hash == kWrittenHash, "the written bytes changed");
  }

  ReportMemory("ours", input);
  ReportMemory("libxml2", input);

  std::remove(input.c_str());
  std::remove(ours.c_str());
  std::remove(theirs.c_str());
  rmdir(folder);
  xmlCleanupParser();
  return 0;
}
