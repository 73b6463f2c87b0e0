#pragma once

// Attribute names that the model's stored documents spell alike.
namespace TUML::DocumentXml {

inline constexpr wchar_t kName[] = L"Name";
inline constexpr wchar_t kVer[] = L"Ver";

}  // namespace TUML::DocumentXml
