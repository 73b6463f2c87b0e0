// Reference-counted handles, the intrusive count and the interface bases.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/refcnt/BaseRefCnt.h"
#include "base/refcnt/Cloneable.h"
#include "base/refcnt/ZelRefCnt.h"
#include "base/string/ZelStr.h"

using zel::CZelRefCnt;

namespace {

// The counter lives outside the object, so it can still be read after the object is gone, and a
// second deletion would show as 2.
struct Counted {
  explicit Counted(int* deletions) : m_Deletions(deletions) {}
  virtual ~Counted() { ++*m_Deletions; }
  int* m_Deletions;
};

class Command : public zel::CCloneable {
 public:
  Command(int value, int* deletions) : m_Value(value), m_Deletions(deletions) {}
  ~Command() override { ++*m_Deletions; }
  // The copy takes over the m_Deletions pointer too, so original and clone add to the same
  // counter.
  Command* Clone() const override { return new Command(*this); }
  int m_Value;
  int* m_Deletions;
};

}  // namespace

TEST(ZelRefCnt, NullHandlesCopyAndDie) {
  CZelRefCnt<Counted*> a(nullptr);
  CZelRefCnt<Counted*> b(a);
  b = a;
  EXPECT_EQ(nullptr, b.Get());
}

TEST(ZelRefCnt, TheLastHandleDeletesTheObjectOnce) {
  int deletions = 0;
  {
    CZelRefCnt<Counted*> a(new Counted(&deletions));
    {
      CZelRefCnt<Counted*> b(a);
      CZelRefCnt<Counted*> c(b);
      // Self-assignment must not drop the count to zero on the way; the object has to survive it,
      // as must the assignment below between handles that already share it.
      c = c;
      b = a;
      EXPECT_EQ(a.Get(), c.Get());
    }
    // b and c are gone, but a still refers to the object.
    EXPECT_EQ(0, deletions);
    EXPECT_EQ(&deletions, a->m_Deletions);
  }
  EXPECT_EQ(1, deletions);
}

TEST(ZelRefCnt, AssigningOverTheLastHandleDeletesItsObject) {
  int deletionsA = 0, deletionsB = 0;
  CZelRefCnt<Counted*> a(new Counted(&deletionsA));
  {
    CZelRefCnt<Counted*> b(new Counted(&deletionsB));
    // a was the only handle to its first object, so that object dies during the assignment, not at
    // the end of a scope.
    a = b;
    EXPECT_EQ(1, deletionsA);
  }
  EXPECT_EQ(0, deletionsB);  // a keeps b's object
  a = CZelRefCnt<Counted*>(nullptr);
  EXPECT_EQ(1, deletionsB);
}

TEST(ZelRefCnt, DetachHandsTheObjectBackOnlyFromTheLastHandle) {
  int deletions = 0;
  // This object is on the stack, so no handle may delete it. The Detach below has to succeed
  // before a goes out of scope.
  Counted lent(&deletions);
  {
    CZelRefCnt<Counted*> a(&lent);
    {
      CZelRefCnt<Counted*> b(a);
      try {
        a.Detach();
        ADD_FAILURE() << "detached while shared";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ("参照カウンタが1ではない", e.what());
      }
      EXPECT_EQ(&lent, b.Get());
    }
    // b has ended, so a is the last handle. That this returns the object also shows that the
    // refused Detach left a unchanged.
    EXPECT_EQ(&lent, a.Detach());
    EXPECT_EQ(nullptr, a.Get());
  }
  EXPECT_EQ(0, deletions);
  CZelRefCnt<Counted*> empty;
  EXPECT_EQ(nullptr, empty.Detach());
}

TEST(ZelRefCnt, StringHandlesOfTheBaseLibrary) {
  CZelRefCnt<zelstr::CZelStr*> s(new zelstr::CZelStr("text"));
  CZelRefCnt<zelstr::CZelStr*> t(s);
  EXPECT_STREQ("text", t->c_str());
}

TEST(BaseRefCnt, ABufferDestroyedWhileReferencedThrows) {
  auto* buffer = zelstr::CZelStrRefCntTC<char>::Create("x", 1, 1);
  // Create hands out a buffer whose count is already 1, so a plain delete meets a live reference
  // and throws.
  EXPECT_THROW(delete buffer, std::runtime_error);
  auto* released = zelstr::CZelStrRefCntTC<char>::Create("x", 1, 1);
  released->AddRef();
  released->Release();
  EXPECT_EQ(1, released->RefCount());
  // Takes the count from 1 to 0.
  released->Release();  // deletes without complaint
}

TEST(Cloneable, CloneIsIndependentAndDeletesThroughTheBase) {
  int deletions = 0;
  zel::CCloneable* original = new Command(5, &deletions);
  zel::CCloneable* copy = original->Clone();
  static_cast<Command*>(copy)->m_Value = 6;
  EXPECT_EQ(5, static_cast<Command*>(original)->m_Value);
  delete original;
  delete copy;
  // Both deletes go through CCloneable pointers; a count of 2 shows that Command's destructor ran
  // for each object.
  EXPECT_EQ(2, deletions);
}
