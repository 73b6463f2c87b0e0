#pragma once
#include "graphics/TColor.h"
#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace zx {
class CXmlElement;
}

// The values of the figures' property lists, each the "Data" of a value
// element: integers as decimal text read with base detection ("0x"
// hexadecimal, a leading "0" octal), flags "true" or "false", colours
// "0x%08X" read as unsigned 32-bit numbers so that system colours and
// 0xFFFFFFFF come back unchanged.
namespace TUML::PropertyValue {

AnsiString Text(const zx::CXmlElement* value);
// Beyond the signed 32-bit range: the nearest limit.
int Int(const zx::CXmlElement* value);
// True only for exactly "true".
bool Bool(const zx::CXmlElement* value);
// As a 32-bit strtoul reads it: "-n" wraps around, a number beyond the
// range gives 0xFFFFFFFF, text without a number 0.
Graphics::TColor Color(const zx::CXmlElement* value);

// Each sets the "Data" of the key's first value below parent (null: the
// top level), creating the property and its value when missing.
void SetText(TZelPropertyDataList* list, const char* key, const AnsiString& value,
             zx::CXmlElement* parent = nullptr);
// The same for a constant text (a kind), converted once per thread.
void SetText(TZelPropertyDataList* list, const char* key, const char* value, zx::CXmlElement* parent = nullptr);
void SetInt(TZelPropertyDataList* list, const char* key, int value, zx::CXmlElement* parent = nullptr);
void SetBool(TZelPropertyDataList* list, const char* key, bool value, zx::CXmlElement* parent = nullptr);
void SetColor(TZelPropertyDataList* list, const char* key, Graphics::TColor value,
              zx::CXmlElement* parent = nullptr);

// What Text reads of a value that SetText stored the text in: the text as
// the tree's wide code gives it back.
AnsiString StoredText(const AnsiString& value);

}  // namespace TUML::PropertyValue
