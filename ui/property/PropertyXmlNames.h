/*
 * Spells the element and attribute names that the property data and schema trees are built from,
 * each set down once as a wide constant. MakeTreeNames turns nine of them into shared strings for
 * the tree walks, so a changed spelling here reaches both the lookups and the elements they
 * append. The text must match the stored documents exactly, as names are compared character by
 * character and case counts.
 */
#pragma once

// Element and attribute names of the property data and schema documents.
namespace zel::propxml {

inline constexpr const wchar_t* kDataRoot = L"GeneralPropertyData";
inline constexpr const wchar_t* kSchemaRoot = L"GeneralPropertySchema";
inline constexpr const wchar_t* kProperty = L"gpdProperty";
inline constexpr const wchar_t* kValue = L"dpdData";
inline constexpr const wchar_t* kDefinition = L"gpsDataType";

inline constexpr const wchar_t* kSchemaFile = L"SchemaFile";
inline constexpr const wchar_t* kName = L"Name";
inline constexpr const wchar_t* kData = L"Data";
inline constexpr const wchar_t* kDisplay = L"Display";
inline constexpr const wchar_t* kStatus = L"Status";
inline constexpr const wchar_t* kType = L"Type";
inline constexpr const wchar_t* kMinCount = L"MinCount";
inline constexpr const wchar_t* kMaxCount = L"MaxCount";
inline constexpr const wchar_t* kInitData = L"InitData";
inline constexpr const wchar_t* kMinData = L"MinData";
inline constexpr const wchar_t* kMaxData = L"MaxData";
inline constexpr const wchar_t* kNotNull = L"NotNull";
inline constexpr const wchar_t* kMaxLen = L"MaxLen";
inline constexpr const wchar_t* kCrLf = L"CrLf";
inline constexpr const wchar_t* kMbcs = L"MBCS";
inline constexpr const wchar_t* kRegularExpression = L"RegularExpression";

inline constexpr const wchar_t* kTypeStruct = L"struct";
inline constexpr const wchar_t* kTrue = L"true";

}  // namespace zel::propxml
