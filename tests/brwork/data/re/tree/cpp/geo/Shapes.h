#ifndef GEO_SHAPES_H
#define GEO_SHAPES_H
#include <map>

/// 点を表す構造体
struct Point {
  int x;  ///< 横の位置
  int y;  ///< 縦の位置
};

/// 固定長の入れ物
/**
 * 要素を N 個まで持つ。
 * @param T 要素の型
 */
template <class T, int N = 3>
class Container {
 public:
  /// 要素の数
  int Size() const;
 protected:
  T m_Items[N];  ///< 要素
};

namespace geo {

/// 形状の基底
/**
 * すべての図形の元になるクラス。<br>
 * 面積を持つ。
 */
class Shape {
 public:
  explicit Shape(int id);
  virtual ~Shape();
  /// 面積を求める
  /** @return 面積（平方メートル） */
  virtual double Area() const = 0;
  /// 図形の数
  static int Count();
  /// 動かす
  /** @param dx 横の移動量
      @param dy 縦の移動量 */
  void Move(int dx, int dy = 0) throw(int);
  volatile int Flag() volatile;

 protected:
  mutable int m_Cache;             ///< 計算済みの値
  volatile int m_Volatile = 1;     ///< 割り込みで変わる
  static const int kMax = 10;      ///< 最大数

 private:
  /// 番号から名前への表
  typedef std::map<int, const char*> Table;
  /// 内側のクラス
  class Inner {
   public:
    int value;
  };
};

/// 円
class Circle : public Shape, private Container<Point, 4> {
 public:
  explicit Circle(double r);
  virtual double Area() const;

 private:
  double m_Radius;  ///< 半径
};

/// 値の共用体
union Value {
  int i;
  double d;
};

}  // namespace geo

/// 外側のクラス
class Outer {
 public:
  /// 入れ子のクラス
  class Nested {
   public:
    Nested* next;
  };
};

#endif
