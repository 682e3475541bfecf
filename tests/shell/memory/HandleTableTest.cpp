/*
 * Checks a table that finds nodes by id or by name through 256 buckets. A node added by value sits
 * in the bucket of its id modulo 256, and a node added by name sits in its name's bucket, though
 * its id must find it too. Ids come from a counter that several tables may share, starting at 1.
 * Lookups leave their result in LastFound, which a miss, a removal of that node or a clear must
 * reset.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/memory/HandleTable.h"

namespace bex {
namespace {

// Lists ids as ForEach meets them: buckets in ascending order, and within a bucket the oldest node
// first.
std::vector<uint32_t> VisitOrder(HandleTable& table) {
    std::vector<uint32_t> ids;
    table.ForEach([&](HandleNode& node) { ids.push_back(node.id); });
    return ids;
}

TEST(HandleTable, IdsShareBucketsInInsertionOrder) {
    HandleIdCounter ids;
    HandleTable table(ids);
    // Ids run from 1 to 513 while the values run from 0 to 512, so each node's value is its id
    // minus 1. Going past 512 gives bucket 1 a third node, which puts 257 in the middle of a
    // chain.
    for (int i = 0; i < 513; ++i)
        table.Add(static_cast<uintptr_t>(i), 0);
    const std::vector<uint32_t> order = VisitOrder(table);
    ASSERT_EQ(order.size(), 513u);
    // Bucket 0 holds 256 and 512; bucket 1 then holds 1, 257 and 513 in that order.
    EXPECT_EQ((std::vector<uint32_t>(order.begin(), order.begin() + 5)),
              (std::vector<uint32_t>{256, 512, 1, 257, 513}));
    for (uint32_t id : {1u, 257u, 513u}) {
        HandleNode* node = table.FindById(id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value, id - 1);
        EXPECT_EQ(table.LastFound(), node);
    }
}

TEST(HandleTable, TheIdCounterIsSharedByTables) {
    HandleIdCounter ids;
    HandleTable textures(ids), vertexBuffers(ids);
    const uint32_t first = textures.AddByName("tex")->id;
    EXPECT_EQ(vertexBuffers.Add(0, 16)->id, first + 1);
    EXPECT_EQ(first, 1u);
    // The first id belongs to the other table; sharing the counter makes ids distinct but does not
    // share the nodes.
    EXPECT_EQ(vertexBuffers.FindById(first), nullptr);
}

TEST(HandleTable, NamesAreCaseSensitiveAndMissesClearTheCache) {
    HandleIdCounter ids;
    HandleTable table(ids);
    HandleNode* abc = table.AddByName("abc");
    HandleNode* other = table.Add(7, 4);
    EXPECT_EQ(table.FindByName("abc"), abc);
    EXPECT_STREQ(abc->Name(), "abc");
    EXPECT_EQ(other->data.size(), 4u);
    EXPECT_EQ(other->Name(), nullptr);

    EXPECT_EQ(table.FindByName("ABC"), nullptr);
    EXPECT_EQ(table.LastFound(), nullptr);
    // This hit fills the cache again, so the next check shows that a miss by id clears it just as
    // a miss by name does.
    EXPECT_EQ(table.FindById(other->id), other);
    EXPECT_EQ(table.FindById(999), nullptr);
    EXPECT_EQ(table.LastFound(), nullptr);
    // A node added by name is found by its id too, so it can be released through it.
    EXPECT_EQ(table.FindById(abc->id), abc);
}

TEST(HandleTable, RemovingNameNodesKeepsEveryBucketWalkable) {
    // Name nodes live in their name's bucket; their ids point at other buckets, which also hold
    // nodes. Removal must unlink from the right one wherever the node sits.
    const std::vector<std::string> names = {"n1", "n2", "n3"};
    // Each round builds a new table and removes a different name node. The name nodes get ids 2, 5
    // and 8; with the filler there are 265 nodes, 264 after the removal and 266 after the two late
    // additions.
    for (size_t victim = 0; victim < names.size(); ++victim) {
        SCOPED_TRACE(victim);
        HandleIdCounter ids;
        HandleTable table(ids);
        std::set<uint32_t> expected;
        std::vector<HandleNode*> named;
        for (const std::string& name : names) {
            expected.insert(table.Add(0, 0)->id);  // shares the id bucket of the next name node
            named.push_back(table.AddByName(name.c_str()));
            expected.insert(named.back()->id);
            expected.insert(table.Add(0, 0)->id);
        }
        for (int i = 0; i < 256; ++i)
            expected.insert(table.Add(0, 0)->id);  // fill every bucket

        expected.erase(named[victim]->id);
        // The middle victim goes by name and the others by pointer, so both ways of removal are
        // covered.
        EXPECT_TRUE(victim == 1 ? table.RemoveByName(names[victim].c_str())
                                : table.Remove(named[victim]));
        EXPECT_EQ(table.Count(), expected.size());

        const std::vector<uint32_t> order = VisitOrder(table);
        EXPECT_EQ(std::set<uint32_t>(order.begin(), order.end()), expected);
        // The set comparison would hide a node visited twice; comparing the lengths catches it.
        EXPECT_EQ(order.size(), expected.size());
        for (uint32_t id : expected)
            EXPECT_NE(table.FindById(id), nullptr) << id;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(table.FindByName(names[i].c_str()) != nullptr, i != victim);
        }
        // Walk the touched buckets again after appending to them.
        table.AddByName("n9");
        table.Add(0, 0);
        EXPECT_EQ(VisitOrder(table).size(), expected.size() + 2);
    }
}

TEST(HandleTable, RemoveRefusesWhatItDoesNotHold) {
    HandleIdCounter ids;
    HandleTable table(ids), other(ids);
    HandleNode* foreign = other.Add(0, 0);
    EXPECT_FALSE(table.Remove(nullptr));
    EXPECT_FALSE(table.Remove(foreign));
    EXPECT_FALSE(table.RemoveByName("missing"));
    EXPECT_EQ(other.Count(), 1u);
    HandleNode* node = table.Add(0, 0);
    // Puts the node in the cache, so that LastFound would still point at it if Remove did not
    // reset the cache.
    table.FindById(node->id);
    EXPECT_TRUE(table.Remove(node));
    EXPECT_EQ(table.LastFound(), nullptr);
}

// The callback can still read each node's id when it is called. The lookup of id 3 beforehand
// fills the cache, so the test also shows that Clear resets it.
TEST(HandleTable, ClearVisitsEveryNodeInBucketOrder) {
    HandleIdCounter ids;
    HandleTable table(ids);
    table.Add(0, 0);          // id 1, bucket 1
    table.AddByName("\x01");  // id 2, bucket 1 after id 1
    table.Add(0, 0);          // id 3
    table.FindById(3);
    std::vector<uint32_t> seen;
    table.Clear([&](HandleNode& node) { seen.push_back(node.id); });
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.LastFound(), nullptr);
    EXPECT_EQ(table.FindById(1), nullptr);
    EXPECT_TRUE(VisitOrder(table).empty());
}

}  // namespace
}  // namespace bex
