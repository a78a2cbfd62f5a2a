#include "app/presenters/WorkQueue.h"

#include "SteppedScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavrix::app {
namespace {

// A queue whose every step, work and hand-on writes its name into one log, beside what it told
// of being busy.
struct LoggedQueue {
    LoggedQueue() {
        queue.onBusyChanged([this](bool busy) { log.push_back(busy ? "busy" : "idle"); });
    }

    // A step that notes its name.
    std::function<void()> step(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    // Starts a work that gives its name; its hand-on notes "done " and the name.
    void startWork(const std::string& name) {
        queue.start([name] { return name; },
                    [this](const std::string& result) { log.push_back("done " + result); });
    }

    testing::SteppedScheduler scheduler;
    WorkQueue queue{scheduler};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(WorkQueue, StepsWaitForTheRunningWorkAndRunInOrder) {
    LoggedQueue q;
    q.queue.post(q.step("click"));
    EXPECT_EQ(q.log, Log{"click"}); // nothing ran: at once
    q.startWork("build");
    q.queue.post(q.step("drop"));
    q.startWork("import");
    q.queue.post(q.step("second click"));
    EXPECT_TRUE(q.queue.busy());
    EXPECT_EQ(q.log, (Log{"click", "busy"}));

    ASSERT_TRUE(q.scheduler.finishWork());
    // The drop ran, then the import began; the last click waits for the import.
    EXPECT_EQ(q.log, (Log{"click", "busy", "done build", "drop"}));
    EXPECT_TRUE(q.queue.busy());
    q.scheduler.finishAllWork();
    EXPECT_EQ(q.log,
              (Log{"click", "busy", "done build", "drop", "done import", "second click", "idle"}));
    EXPECT_FALSE(q.queue.busy());
}

TEST(WorkQueue, AWorkStartedByAHandOnRunsBeforeTheStepsWaitingWithoutAWordOfIdle) {
    LoggedQueue q;
    q.queue.start([] { return 1; },
                  [&q](int) {
                      q.log.push_back("measured");
                      q.startWork("build");
                  });
    q.queue.post(q.step("click"));
    q.scheduler.finishWork();
    EXPECT_EQ(q.log, (Log{"busy", "measured"}));
    q.scheduler.finishWork();
    EXPECT_EQ(q.log, (Log{"busy", "measured", "done build", "click", "idle"}));
}

TEST(WorkQueue, APauseHoldsWhatIsPostedUntilTheAnswerComes) {
    LoggedQueue q;
    q.queue.post([&q] { q.queue.pause(); }); // an open dialog, from a click
    EXPECT_EQ(q.log, Log{"busy"});
    q.queue.post(q.step("drop"));
    q.startWork("add");
    EXPECT_TRUE(q.queue.asking());
    EXPECT_EQ(q.scheduler.worksWaiting(), 0u);
    q.queue.resume(q.step("chosen"));
    EXPECT_EQ(q.log, (Log{"busy", "chosen", "drop"}));
    q.scheduler.finishAllWork();
    EXPECT_EQ(q.log, (Log{"busy", "chosen", "drop", "done add", "idle"}));
}

TEST(WorkQueue, DroppedStepsNeverRunAndAGoneQueueHandsNothingOn) {
    LoggedQueue q;
    q.startWork("build");
    q.queue.post(q.step("drop"));
    q.queue.dropWaiting();
    q.scheduler.finishWork();
    EXPECT_EQ(q.log, (Log{"busy", "done build", "idle"}));

    testing::SteppedScheduler scheduler;
    bool handedOn = false;
    {
        WorkQueue gone(scheduler);
        gone.start([] { return 0; }, [&](int) { handedOn = true; });
    }
    EXPECT_TRUE(scheduler.finishWork());
    EXPECT_FALSE(handedOn);
}

} // namespace
} // namespace tavrix::app
