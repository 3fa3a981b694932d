/*
 * Tests CopySlot, which gives each live copy on one folder the smallest index no other live copy
 * holds, reuses an index once its holder is gone, even when the holder was a forked child killed
 * with SIGKILL, and gives 0 when the folder cannot be used.
 */
#include "platform/linux/copy_slot.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

// Copies alive at once hold different places; an ended copy frees its own, also one killed
// without a chance to clean up.
TEST(CopySlot, RunningCopiesHoldDifferentPlacesUntilTheyEnd) {
    TempDir dir;
    auto first = std::make_unique<CopySlot>(dir.path());
    CopySlot second(dir.path());
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(second.index(), 1);
    first.reset();
    EXPECT_EQ(CopySlot(dir.path()).index(), 0);

    // The pipe makes the parent wait until the child has taken its slot, so the parent's checks
    // run while that slot is surely held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CopySlot held(dir.path());
        const char index = static_cast<char>(held.index());
        if (write(ready[1], &index, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char childIndex = -1;
    ASSERT_EQ(read(ready[0], &childIndex, 1), 1);
    EXPECT_EQ(childIndex, 0);
    EXPECT_EQ(CopySlot(dir.path()).index(), 2) << "the child holds 0, `second` holds 1";
    // SIGKILL lets no destructor run in the child, and waitpid makes sure it is gone before the
    // next CopySlot looks for a free index.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(CopySlot(dir.path()).index(), 0);
    close(ready[0]);
    close(ready[1]);
}

TEST(CopySlot, AFolderThatCannotBeUsedCountsAsTheFirstCopy) {
    TempDir dir;
    EXPECT_EQ(CopySlot(dir.file("missing")).index(), 0);
    EXPECT_EQ(CopySlot("").index(), 0);
}

}  // namespace
}  // namespace kalamo::test
