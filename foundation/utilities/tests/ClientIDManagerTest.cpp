/*
 * Checks how client ids are handed out, freed and tied to keys, and in which order a creator calls
 * its components. The recording classes write each call into one list shared by reference, so the
 * order across different objects can be compared as a whole.
 */
#include "foundation/utilities/ClientIDManager.h"

#include "foundation/utilities/ClientCreator.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zavediduver {
namespace {

TEST(ClientIDManager, ReusesFreedIdsEarliestFreedFirst) {
    ClientIDManager ids;
    EXPECT_EQ(ids.Next(), 0u);
    EXPECT_EQ(ids.Next(), 1u);
    EXPECT_EQ(ids.Next(), 2u);
    ids.Free(1);
    ids.Free(0);
    ids.Free(7); // never handed out
    ids.Free(1); // already free
    // Of the ids 0, 1 and 2 only 2 is still in use; the last two calls to Free changed nothing.
    EXPECT_EQ(ids.GetCount(), 1u);
    EXPECT_FALSE(ids.HasClientID(1));
    // 1 was freed before 0, so it comes back first although it is larger.
    EXPECT_EQ(ids.Next(), 1u);
    EXPECT_EQ(ids.Next(), 0u);
    // A new id here shows that the second Free(1) did not put 1 up for reuse twice.
    EXPECT_EQ(ids.Next(), 3u);
    EXPECT_EQ(ids.GetCount(), 4u);
    EXPECT_TRUE(ids.HasClientID(0));
}

TEST(ClientIDManager, KeepsKeysOnlyForIdsInUse) {
    ClientIDManager ids;
    const unsigned int keyed = ids.NextWithKey(900);
    EXPECT_EQ(ids.GetKey(keyed), 900u);

    const unsigned int plain = ids.Next();
    try {
        ids.GetKey(plain);
        FAIL() << "no key expected";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "this clientID does not have a key (externalID)");
    }
    ids.SetKey(plain, 5);
    EXPECT_EQ(ids.GetKey(plain), 5u);

    // Setting a key on an unused id is ignored without an error, and does not bring the id into
    // use.
    ids.SetKey(40, 1); // not in use
    EXPECT_THROW(ids.GetKey(40), std::runtime_error);

    ids.Free(keyed);
    EXPECT_THROW(ids.GetKey(keyed), std::runtime_error);
    // The freed id is the only one waiting for reuse, so Next must return it.
    EXPECT_EQ(ids.Next(), keyed);
    EXPECT_THROW(ids.GetKey(keyed), std::runtime_error); // a reused id starts without a key
}

// Notes its calls under a name, which tells several components apart in the shared list.
class RecordingCreator : public MultiClientCreator {
public:
    RecordingCreator(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name)), m_calls(calls) {}
    void Create(unsigned int id) override {
        m_calls.push_back("create " + m_name + " " + std::to_string(id));
    }
    void Remove(unsigned int id) override {
        m_calls.push_back("remove " + m_name + " " + std::to_string(id));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

class RecordingClientCreator : public ClientCreator {
public:
    explicit RecordingClientCreator(std::vector<std::string>& calls) : m_calls(calls) {}

protected:
    void DoCreate(unsigned int id) override {
        m_calls.push_back("own create " + std::to_string(id));
    }
    void DoRemove(unsigned int id) override {
        m_calls.push_back("own remove " + std::to_string(id));
    }

private:
    std::vector<std::string>& m_calls;
};

TEST(ClientCreator, CallsComponentsInRegistrationOrderThenItsOwnStep) {
    std::vector<std::string> calls;
    RecordingCreator units("units", calls);
    RecordingCreator commands("commands", calls);
    RecordingClientCreator creator(calls);
    creator.AppendMultiClientCreator(&units);
    creator.AppendMultiClientCreator(&commands);
    // The same component is registered twice and is called twice; registrations are not merged.
    creator.AppendMultiClientCreator(&units);

    creator.Create(3);
    // Removal runs in the same order as creation, not in reverse, and the creator's own step comes
    // last again.
    creator.Remove(3);
    const std::vector<std::string> expected = {
        "create units 3", "create commands 3", "create units 3", "own create 3",
        "remove units 3", "remove commands 3", "remove units 3", "own remove 3",
    };
    EXPECT_EQ(calls, expected);
}

} // namespace
} // namespace Zavediduver
