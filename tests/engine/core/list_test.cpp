/*
 * Checks that CList keeps pointers in insertion order, accepts nulls and duplicates, and deletes
 * objects only when DeleteAll is called. Lists of plain int pointers cover order and lookup, and
 * Counted objects cover ids and deletion.
 */
#include "engine/core/list.h"

#include <gtest/gtest.h>

#include "engine/core/base.h"

namespace OrvEngine {
namespace {

// Adds one to an outside counter when destroyed. The counter must outlive the object.
struct Counted : CBase {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

std::vector<int*> Items(CList<int>& list) {
    std::vector<int*> items;
    for (i32 i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetAt(i));
    return items;
}

TEST(CList, EmptyListHasNoElements) {
    CList<int> list;
    int a = 0;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.IndexOf(&a), -1);
}

TEST(CList, RemoveErasesOnlyTheFirstOccurrenceAndKeepsOrder) {
    int a = 0, b = 0, c = 0;
    CList<int> list;
    for (int* p : {&a, &b, &a, &c})
        list.PushBack(p);
    // From a, b, a, c this leaves b, a, c, so the remaining a moves from index 2 to index 1.
    list.Remove(&a);
    EXPECT_EQ(Items(list), (std::vector<int*>{&b, &a, &c}));
    EXPECT_EQ(list.IndexOf(&a), 1);
}

TEST(CList, RemoveOfAnAbsentItemChangesNothing) {
    int a = 0, b = 0, absent = 0;
    CList<int> list;
    list.PushBack(&a);
    list.PushBack(nullptr);
    list.PushBack(&b);
    list.Remove(&absent);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, nullptr, &b}));
}

TEST(CList, FindByIdReturnsTheFirstMatchOrNull) {
    int deaths = 0;
    Counted a(&deaths), b(&deaths);
    CList<Counted> list;
    list.PushBack(&a);
    list.PushBack(&b);
    list.PushBack(&b);
    EXPECT_EQ(list.FindById(b.GetId()), &b);
    // An id beyond those of the two listed objects.
    EXPECT_EQ(list.FindById(b.GetId() + 1000), nullptr);
}

TEST(CList, DeleteAllDeletesEachObjectOnceSkipsNullsAndEmptiesTheList) {
    int deaths = 0;
    CList<Counted> list;
    list.PushBack(new Counted(&deaths));
    list.PushBack(nullptr);
    list.PushBack(new Counted(&deaths));
    list.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(list.GetCount(), 0);
}

// The object is on the stack, so a delete by the list would be invalid as well as miscounted.
TEST(CList, ClearNeverDeletes) {
    int deaths = 0;
    Counted a(&deaths);
    CList<Counted> list;
    list.PushBack(&a);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(deaths, 0);
}

} // namespace
} // namespace OrvEngine
