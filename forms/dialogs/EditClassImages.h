#pragma once
// The pictures of the class members and their actions (iglEditClass): 0
// operation, 1 attribute, 2 typedef, 3 to 6 the groups "public",
// "protected", "private", "package", 7 delete, 8 modify, 9 clone, 10 down,
// 11 up. The class info window owns the list; the class edit dialog shows
// its pictures through EditClassImages and none while there is no list.

namespace Classes {
class TComponent;
}
namespace Imglist {
class TCustomImageList;
class TImageList;
}  // namespace Imglist

namespace TUML {

// A new list of the twelve 16 x 16 pictures.
Imglist::TImageList* CreateEditClassImages(Classes::TComponent* owner);

// The list the class info window keeps; null while there is none.
Imglist::TCustomImageList* EditClassImages();
// Set by the owner when it makes the list and cleared before it frees it.
void SetEditClassImages(Imglist::TCustomImageList* images);

}  // namespace TUML
