/*
 * Checks FetchQueue when a perform callback asks for more fetches while one is running. Each
 * request waits and runs after the current fetch, in the order asked, and a kind already waiting
 * runs only once. An exception thrown by a fetch reaches the caller only after the waiting fetches
 * have run, and the queue is then idle and takes new fetches.
 */
#include "app/fetch/FetchState.h"
#include "jvdata/Error.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

TEST(FetchQueueTest, AFetchAskedWhileOneRunsWaitsAndRunsOnceInTheOrderAsked) {
    FetchQueue queue;
    std::vector<FetchKind> ran;
    std::function<void(FetchKind)> perform = [&](FetchKind kind) {
        ran.push_back(kind);
        if (kind == FetchKind::LatestOdds) {
            queue.run(FetchKind::Results, perform);
            queue.run(FetchKind::Changes, perform);
            // Results is already waiting, so it still runs only once.
            queue.run(FetchKind::Results, perform);
            EXPECT_EQ(ran.size(), 1u); // nothing ran on top of the running fetch
        }
    };
    queue.run(FetchKind::LatestOdds, perform);
    EXPECT_EQ(ran, (std::vector<FetchKind>{FetchKind::LatestOdds, FetchKind::Results, FetchKind::Changes}));
    EXPECT_FALSE(queue.running());
    EXPECT_TRUE(queue.waiting().empty());
}

TEST(FetchQueueTest, AnErrorGoesOnAfterTheWaitingFetchesRan) {
    FetchQueue queue;
    std::vector<FetchKind> ran;
    std::function<void(FetchKind)> perform = [&](FetchKind kind) {
        ran.push_back(kind);
        if (kind == FetchKind::Results) {
            queue.run(FetchKind::Changes, perform);
            // Changes was queued before the throw, and it still runs before the error leaves
            // run().
            throw Error("読めません");
        }
    };
    EXPECT_THROW(queue.run(FetchKind::Results, perform), Error);
    EXPECT_EQ(ran, (std::vector<FetchKind>{FetchKind::Results, FetchKind::Changes}));
    EXPECT_FALSE(queue.running());
    queue.run(FetchKind::LatestOdds, perform); // the queue works on
    EXPECT_EQ(ran.back(), FetchKind::LatestOdds);
}

} // namespace
} // namespace zefa
