/** 図の抽象クラス */
public abstract class Figure implements Drawable {
  /** 大きさ */
  abstract int size();
  /** 番号 */
  final synchronized int id() { return 0; }
  /** 数 */
  final int count = 0;
  /** 一時的な値 */
  transient int cache;
  public void draw() {}
}
