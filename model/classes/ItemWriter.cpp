#include "model/classes/ItemWriter.h"

namespace TUML::ClassItem {

void Write(IItemWriter& writer, const wchar_t* key, const AnsiString& value) {
  writer.Value(key, zelstr::CZelStrW::FromNarrow(value.c_str()));
}

void WriteIfAny(IItemWriter& writer, const wchar_t* key, const AnsiString& value) {
  if (!value.IsEmpty()) Write(writer, key, value);
}

void WriteFlag(IItemWriter& writer, const wchar_t* key, bool value) {
  // The two words are made once, not converted for every flag.
  static const zelstr::CZelStrW kTrue(L"true"), kFalse(L"false");
  writer.Value(key, value ? kTrue : kFalse);
}

}  // namespace TUML::ClassItem
