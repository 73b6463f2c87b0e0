#ifndef STORE_WAREHOUSE_H
#define STORE_WAREHOUSE_H
#include "Article.h"

/// 決まった数だけ置ける棚
/**
 * @param T 置くものの型
 * @param N 区画の数
 */
template <class T, int N = 8>
class Shelf {
 public:
  /// 空いた区画に置く
  /** @return 置けたとき true */
  bool Put(const T& item);

 protected:
  T m_Slots[N];  ///< 区画
};

/// 本の倉庫
class Warehouse : public Shelf<Book, 16> {
 public:
  /// 見本を入れ替える
  void SetSample(const Book& book);

 private:
  Book m_Sample;  ///< 見本の本
};

#endif
