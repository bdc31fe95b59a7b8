/*
 * Runs tasks that do little but leave a letter when they start and end, so that one string shows
 * the order of a whole pass. The clock is a variable that a starting task moves on by its cost,
 * which lets a pass run out of time without any waiting.
 */
#include "resources/assets/AssetTaskManager.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

double gNow = 0;
/// A capital for each start, a small letter for each end.
std::string gEvents;

struct LetterTask : AssetTask {
    explicit LetterTask(char letter) : Letter(letter) {}

    bool OnStart() override {
        gNow += Cost;
        if (CanStart)
            gEvents += Letter;
        return CanStart;
    }
    bool OnUpdate() override { return true; }
    void OnEnd() override { gEvents += static_cast<char>(std::tolower(Letter)); }

    char Letter;
    bool CanStart = true;
    double Cost = 0;
};

struct AssetTaskManagerTest : testing::Test {
    LetterTask& Add(char letter, bool isQueueFirst = false) {
        auto task = std::make_unique<LetterTask>(letter);
        LetterTask& added = *task;
        Tasks.AddTask(std::move(task), isQueueFirst);
        return added;
    }
    std::string Pass() {
        Tasks.Update();
        return std::exchange(gEvents, "");
    }

    AssetTaskManager Tasks{[] { return gNow; }};
};

TEST_F(AssetTaskManagerTest, FiveRunAtOnceAndAWaitingTaskTakesNoPlace) {
    Add('W').CanStart = false;
    for (const char letter : std::string("ABCDEF"))
        Add(letter);
    EXPECT_EQ(Pass(), "ABCDE");
    // The five end first and free their places, so F starts in the same pass. W and F are the two
    // tasks left.
    EXPECT_EQ(Pass(), "abcdeF");
    EXPECT_EQ(Tasks.GetTaskNum(), 2);

    AssetTask::SetMaxTaskNum(0);
    Add('G');
    EXPECT_EQ(Pass(), "f");
    AssetTask::SetMaxTaskNum(1);
    EXPECT_EQ(Pass(), "G");
}

TEST_F(AssetTaskManagerTest, QueueFirstGoesToTheFrontOrAfterWhereThePassRanOutOfTime) {
    Add('A');
    Add('B', true);
    Add('C', true);
    EXPECT_EQ(Pass(), "CBA");
    EXPECT_EQ(Pass(), "cba");

    Add('D').Cost = 0.004;
    Add('E');
    // D's 4 milliseconds use up the pass, so E has to wait for the next one.
    EXPECT_EQ(Pass(), "D");
    Add('F', true); // Takes the last spare node.
    Add('G', true);
    EXPECT_EQ(Pass(), "GdEF");
}

} // namespace
} // namespace vantor
