#pragma once
#include "graphics/TColor.h"
#include "system/AnsiString.h"

namespace TUML {

// A small typed value: a type name ("String", "int" or "Color") and the
// value as text. Tagged values sort by type name, then by value text, both
// compared byte-wise.
class CTaggedValue {
 public:
  CTaggedValue();
  CTaggedValue(const CTaggedValue& other);
  CTaggedValue& operator=(const CTaggedValue& other);

  // std::invalid_argument for any name but the three, the type then kept.
  void SetType(const AnsiString& type);
  // Stores the text as it is; the readers below read what they can.
  void SetValue(const AnsiString& value);

  AnsiString ToString() const;
  // The value read as C atol does; std::runtime_error unless the type is
  // "int" (or "Color" for ToColor).
  int ToInt() const;
  Graphics::TColor ToColor() const;

  bool operator==(const CTaggedValue& other) const;
  bool operator>(const CTaggedValue& other) const;
  bool operator>=(const CTaggedValue& other) const;
  bool operator<(const CTaggedValue& other) const;
  bool operator<=(const CTaggedValue& other) const;

 private:
  // Made on first use, so that tagged values built during start-up see them.
  static const AnsiString& TypeString();
  static const AnsiString& TypeInt();
  static const AnsiString& TypeColor();

  AnsiString m_type;
  AnsiString m_value;
};

}  // namespace TUML
