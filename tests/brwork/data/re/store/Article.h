#ifndef STORE_ARTICLE_H
#define STORE_ARTICLE_H

/// 品物の基底
/**
 * 倉庫に置けるものすべての元になるクラス。
 */
class Article {
 public:
  /// 品名を返す
  virtual const char* Name() const = 0;

 protected:
  int m_Code;  ///< 品番
};

/// 本
class Book : public Article {
 public:
  /// 品名を返す
  const char* Name() const;
  /// ページ数を返す
  int Pages() const;

 private:
  int m_Pages;  ///< ページ数
};

#endif
