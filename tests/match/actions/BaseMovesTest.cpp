/*
 * Checks that looking up a base record by number, or stepping to a record's neighbour, gives null
 * beyond the ends of its table instead of a pointer outside it.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionWorld.h"

namespace bex::test {
namespace {

TEST(BaseMoves, NoneOutsideTheirTable) {
    ActionWorld w;
    const MotionHeaders& headers = *w.Slot(0).motionHeaders;
    const int count = static_cast<int>(headers.records[0].size());
    EXPECT_EQ(w.Base(count - 1), &headers.records[0].back());
    EXPECT_EQ(w.Base(count), nullptr);
    EXPECT_EQ(w.Base(-1), nullptr);

    const DescB* firstStrike = &headers.records[1].front();
    const DescB* lastStrike = &headers.records[1].back();
    struct Case {
        const DescB* record;
        int step;
        const DescB* expected;
    };
    // A step stays inside the record's own table: the last base record does not run on into the
    // strikes, nor the first strike back into the base moves. A null record gives null too.
    const Case cases[] = {
        {w.Base(5), 1, w.Base(6)},  {w.Base(5), -1, w.Base(4)},
        {w.Base(0), -1, nullptr},   {w.Base(count - 1), 1, nullptr},
        {firstStrike, -1, nullptr}, {firstStrike, 1, firstStrike + 1},
        {lastStrike, 1, nullptr},   {nullptr, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.record ? c.record->name : "none") << " " << c.step);
        EXPECT_EQ(headers.Neighbour(c.record, c.step), c.expected);
    }
}

}  // namespace
}  // namespace bex::test
