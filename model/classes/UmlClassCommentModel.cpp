#include "model/classes/UmlClassCommentModel.h"

#include <string>

#include "model/classes/ClassItemValue.h"

namespace TUML {

CUmlClassCommentModel::~CUmlClassCommentModel() = default;

bool CUmlClassCommentModel::ToXML(TZelPropertyDataList& list, zx::CXmlElement* pParent,
                                  const wchar_t* prefix) const {
  ClassItem::WriteIfAny(list, pParent, (std::wstring(prefix) + L"Comment").c_str(), _comment);
  ClassItem::WriteIfAny(list, pParent, (std::wstring(prefix) + L"MultiComment").c_str(), _multiComment);
  return true;
}

bool CUmlClassCommentModel::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* prefix) {
  _comment = ClassItem::Read(list, pParent, (std::string(prefix) + "Comment").c_str());
  _multiComment = ClassItem::Read(list, pParent, (std::string(prefix) + "MultiComment").c_str());
  return true;
}

}  // namespace TUML
