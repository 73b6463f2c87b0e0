#include "drawing/PropertyValue.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/string/ZelStr.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlElement.h"

namespace TUML::PropertyValue {

namespace {

// Read for every value of every restore: the tree's own name, not one made each time.
zx::CXmlAttribute Data(const zx::CXmlElement* value) { return value->GetAtt(zel::proptree::TreeNames().data); }

// The key goes to the list's name cache as it is, without a string made of
// it for each value stored.
void Set(TZelPropertyDataList* list, const char* key, const zelstr::CZelStrW& value, zx::CXmlElement* parent) {
  list->SetData(zel::proptext::PropertyName(key), zel::proptree::TreeNames().data, value, parent);
}

}  // namespace

AnsiString Text(const zx::CXmlElement* value) { return zelstr::CZelStr(Data(value).ToString()); }

int Int(const zx::CXmlElement* value) { return Data(value).ToInt(); }

bool Bool(const zx::CXmlElement* value) { return Data(value).ToBool(); }

Graphics::TColor Color(const zx::CXmlElement* value) {
  const zelstr::CZelStr text = Data(value).ToString();
  const char* p = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // strtoull would take a blank or a second sign here; strtoul does not.
  if (!std::isdigit(static_cast<unsigned char>(*p))) return Graphics::TColor(0);
  errno = 0;
  const unsigned long long magnitude = std::strtoull(p, nullptr, 0);
  std::uint32_t bits = UINT32_MAX;
  if (errno != ERANGE && magnitude <= UINT32_MAX) {
    bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
  }
  return Graphics::TColor(static_cast<std::int32_t>(bits));
}

void SetText(TZelPropertyDataList* list, const char* key, const AnsiString& value, zx::CXmlElement* parent) {
  // Converted straight from the text: no narrow copy first.
  Set(list, key, zelstr::CZelStrW::FromNarrow(value.c_str()), parent);
}

void SetText(TZelPropertyDataList* list, const char* key, const char* value, zx::CXmlElement* parent) {
  // A null text stores the empty one, as it did when it became a string.
  Set(list, key, value ? zel::proptext::ConstantText(value) : zelstr::CZelStrW(), parent);
}

void SetInt(TZelPropertyDataList* list, const char* key, int value, zx::CXmlElement* parent) {
  Set(list, key, zx::CXmlAttribute().FromInt(value).m_value, parent);
}

void SetBool(TZelPropertyDataList* list, const char* key, bool value, zx::CXmlElement* parent) {
  Set(list, key, zx::CXmlAttribute().FromBool(value).m_value, parent);
}

void SetColor(TZelPropertyDataList* list, const char* key, Graphics::TColor value, zx::CXmlElement* parent) {
  // The figures of a diagram share a few colours: each thread keeps the
  // texts of the last ones, so that a stored colour is neither formatted
  // nor converted again, and the trees share its text.
  struct CRecent {
    std::uint32_t bits = 0;
    zelstr::CZelStrW text;  // empty: not made yet
  };
  thread_local CRecent recent[16];
  const auto bits = static_cast<std::uint32_t>(value);
  CRecent& slot = recent[(bits * 2654435761u) >> 28];
  if (slot.text.Length() == 0 || slot.bits != bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(bits));
    slot.bits = bits;
    slot.text = zelstr::CZelStrW::FromNarrow(text);
  }
  Set(list, key, slot.text, parent);
}

AnsiString StoredText(const AnsiString& value) {
  // As SetText converts it into the tree and Text out of it again: up to the
  // first NUL, and text below 0x80 comes back as it went (a paste's check
  // asks this of every line end), so only other text is converted.
  const char* text = value.c_str();
  const std::size_t length = std::strlen(text);
  for (std::size_t i = 0; i < length; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80)
      return zelstr::CZelStr(zelstr::CZelStrW::FromNarrow(text));
  return length == static_cast<std::size_t>(value.Length()) ? value : AnsiString(text, static_cast<int>(length));
}

}  // namespace TUML::PropertyValue
