#pragma once
// libxml2 reading a Shift-JIS file to a tree and writing that tree: the
// baseline the file benchmarks are measured against.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace benchbase {

// iconv's Shift_JIS lacks the code page 932 characters the files hold, so
// libxml2 is told the code page in place of the declared name.
inline const char kCodePage[] = "CP932";

inline void Libxml2ReadOnce(benchmark::State& state, const std::string& input) {
  xmlDocPtr doc = xmlReadFile(input.c_str(), kCodePage, XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC);
  if (!doc) state.SkipWithError("xmlReadFile failed");
  xmlFreeDoc(doc);
}

inline void Libxml2Read(benchmark::State& state, const std::string& input) {
  for (auto _ : state) Libxml2ReadOnce(state, input);
}

// Every file of the list, one after the other, in each iteration.
inline void Libxml2ReadAll(benchmark::State& state, const std::vector<std::string>& inputs) {
  for (auto _ : state)
    for (const std::string& input : inputs) Libxml2ReadOnce(state, input);
}

inline void Libxml2Write(benchmark::State& state, const std::string& input, const std::string& output) {
  xmlDocPtr doc = xmlReadFile(input.c_str(), kCodePage, XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC);
  for (auto _ : state)
    if (xmlSaveFileEnc(output.c_str(), doc, kCodePage) < 0) state.SkipWithError("xmlSaveFileEnc failed");
  xmlFreeDoc(doc);
}

}  // namespace benchbase
