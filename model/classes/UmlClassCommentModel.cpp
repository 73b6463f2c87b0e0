/*
 * Stores and reloads a pair of comments under keys built from the caller's prefix, so one model
 * serves several kinds of item: "Attr" gives AttrComment and AttrMultiComment, an empty prefix the
 * bare names.
 */
#include "model/classes/UmlClassCommentModel.h"

#include <string>

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"

namespace TUML {

CUmlClassCommentModel::~CUmlClassCommentModel() = default;

bool CUmlClassCommentModel::ToXML(ClassItem::IItemWriter& writer, const wchar_t* prefix) const {
  ClassItem::WriteIfAny(writer, (std::wstring(prefix) + L"Comment").c_str(), _comment);
  ClassItem::WriteIfAny(writer, (std::wstring(prefix) + L"MultiComment").c_str(), _multiComment);
  return true;
}

bool CUmlClassCommentModel::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* prefix) {
  // The suffixes must match those in ToXML, which spells them as wide literals.
  _comment = ClassItem::Read(list, pParent, (std::string(prefix) + "Comment").c_str());
  _multiComment = ClassItem::Read(list, pParent, (std::string(prefix) + "MultiComment").c_str());
  return true;
}

}  // namespace TUML
